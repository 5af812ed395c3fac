/*
 * Plays synthetic audio through the effect and checks what the displays then show. The fixture
 * holds the effect, a test desktop and a window with the meters; Play processes a sine and updates
 * the displays by hand, after which a test reads cells, the fitted ellipse, read-outs or pixels.
 * The expected values follow from the geometry and levels of the input. The last test takes
 * another path and opens the product's complete editor through the VST2 adapter.
 */
#include "base/files/YPath.h"
#include "editors/meters/YLevelMeterItem.h"
#include "editors/meters/YLoudnessMeterItem.h"
#include "editors/shell/YEditorModule.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/styles/tests/support/BuiltInStyle.h"
#include "gui/toolkit/menus/YMenu.h"
#include "gui/toolkit/values/YSelector.h"
#include "hosts/YModuleReference.h"
#include "hosts/YProductDescriptor.h"
#include "hosts/vst2/YAudioPluginVSTAdapter.h"
#include "plugin/tests/support/PluginRig.h"
#include "plugins/YStereoScope/editor/YPhaseScopeView.h"
#include "plugins/YStereoScope/editor/YStereoScopeEditor.h"
#include "plugins/YStereoScope/editor/YStereoScopeMeters.h"
#include "tests/support/Signals.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using Effect = YStereoScopeAudioEffectPlugin;
using Grid = YPhaseScopeGrid;

// Writes a file only when TAVOLIN_SCREENSHOTS names a folder. No check depends on it.
void Keep(const YBitmap& picture, const YString& name) {
    if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
        picture.SavePNG(CombinePath(folder, name + ".png"));
}

// Runs the meters in a plain window, without the editor shell, on a desktop with the built-in
// style at the given size.
class StereoScopeEditor : public testing::Test {
protected:
    explicit StereoScopeEditor(double size = 1) : desktop(YTest::BuiltInStyle("Default", size)) {
        effect.BlockState().displaysActive = true;
        window.SetClientLayoutControl(&editor);
        desktop.Open(window);
    }
    // Both channels carry the same sine, so the two factors alone set the direction of the figure:
    // (1, 0) is the left side alone, (0.5, 0.5) is mono and (0.5, -0.5) is pure side. The default
    // half second is 24000 samples. Audio goes first and the updates follow, since the tests read
    // the displays right after this call.
    void Play(double left, double right, double seconds = 0.5) {
        const YTest::Signal sine = YTest::Sine(997, 1, int(48000 * seconds));
        YTest::Audio audio(2, sine);
        for (size_t i = 0; i < sine.size(); ++i)
            audio[0][i] *= float(left), audio[1][i] *= float(right);
        rig.Process(audio);
        editor.GetScope().Update();
        editor.Update();
    }
    /// The lit cells, as (column, row) from the centre, rows counting down.
    std::vector<std::pair<int, int>> LitCells() const {
        // The cells lie row by row in a square. Subtracting the centre makes columns to the left
        // and rows above it negative. Cells that have faded to 0.5 or less are left out.
        std::vector<std::pair<int, int>> lit;
        const Grid::Cells& cells = editor.GetScope().GetCells();
        for (int row = 0; row < Grid::kSize; ++row)
            for (int column = 0; column < Grid::kSize; ++column)
                if (cells[row * Grid::kSize + column] > 0.5f)
                    lit.emplace_back(column - Grid::kCentre, row - Grid::kCentre);
        return lit;
    }

    // The order of these members matters: the effect comes out of the rig, and the editor is
    // created in the window from the effect. Destruction runs backwards, so the window goes before
    // the desktop and the effect.
    YTest::PluginRig rig{YEffectInterface<Effect>};
    Effect& effect = rig.GetEffect<Effect>();
    YTest::Desktop desktop;
    YWindow window{nullptr, "StereoScope", "YStereoScope"};
    YStereoScopeMeters& editor = window.Create<YStereoScopeMeters>(effect);
};

// The expected angles run from pure side at 0 over the left side at 45 degrees and mono at 90 to
// the right side at 135.
TEST_F(StereoScopeEditor, TheScopeDrawsEachSideOnItsDiagonalAndMonoUpright) {
    const struct {
        double left, right, angle;
        int column, row; ///< Of a lit cell in the upper half, per step upwards.
    } cases[] = {{1, 0, std::numbers::pi / 4, -1, -1},
                 {0, 1, 3 * std::numbers::pi / 4, 1, -1},
                 {0.5, 0.5, std::numbers::pi / 2, 0, -1},
                 {0.5, -0.5, 0, 1, 0}};
    for (const auto& [left, right, angle, column, row] : cases) {
        Play(left, right, 1);
        const auto lit = LitCells();
        ASSERT_GT(lit.size(), 50u) << left << " " << right;
        // The cross product of a cell and the line's direction is 0 on the line and grows with the
        // distance from it. For the left side, with direction (-1, -1), the cell (-40, -41) gives
        // 40 - 41 = -1, which is within the limit of 2.
        for (const auto& [x, y] : lit)
            EXPECT_LE(std::abs(x * row - y * column), 2) << left << " " << right << ": " << x << ", " << y;
        ASSERT_TRUE(editor.GetScope().GetEllipse());
        const double fitted = editor.GetScope().GetEllipse()->angle;
        // A line has no direction, so a flat one may be fitted just above 0 or just below pi;
        // folding both at pi / 2 makes them equal. This also folds 45 and 135 degrees together,
        // and it is the check of the cells that tells left from right.
        EXPECT_NEAR(std::min(fitted, std::numbers::pi - fitted), std::min(angle, std::numbers::pi - angle), 0.05);
        if (left == 1)
            Keep(desktop.Screenshot(window), "stereo-scope-left-100");
        // The release at 0% lets the next picture start clean.
        effect.meters.Get()->scope.release = 0;
        Play(0, 0, 0.5);
        effect.meters.Get()->scope.release = 0.5;
    }
}

TEST_F(StereoScopeEditor, TheMidSideMeterReadsTheMidAndTheSide) {
    Play(0.5, 0.5);
    YLevelMeterItem& midSide = editor.GetMidSide();
    EXPECT_EQ(midSide.GetShownBars(), 2);
    EXPECT_EQ(midSide.GetValueText(), YLevelMeterItem::FormatLevel(effect.meters.Get()->midSide.GetMaximum()));
    // The mid is (0.5 + 0.5) / 2 = 0.5, and 20 * log10(0.5) is -6.02 dB. The sample peak of either
    // channel is 0.5 too, hence the same text below.
    EXPECT_EQ(midSide.GetValueText(), "-6.02");
    EXPECT_NEAR(midSide.GetLevelRange(0).to.Get(), effect.meters.Get()->midSide.GetLevelPosition(0), 1e-3);
    EXPECT_EQ(midSide.GetLevelRange(1).to.Get(), 0) << "no side";
    EXPECT_EQ(editor.GetPeaks().GetValueText(), "-6.02");

    // With the right channel inverted, the mid cancels out and the side becomes (0.5 + 0.5) / 2 =
    // 0.5.
    Play(0.5, -0.5);
    EXPECT_NEAR(midSide.GetLevelRange(1).to.Get(), effect.meters.Get()->midSide.GetLevelPosition(1), 1e-3);
    EXPECT_GT(midSide.GetLevelRange(1).to.Get(), 0.6);
}

TEST_F(StereoScopeEditor, TheLoudnessMenuChoosesTheMode) {
    // A full second, because momentary loudness is measured over 400 ms and must have a value by
    // the last check.
    Play(0.5, 0.5, 1);
    desktop.Click(editor.GetLoudness().GetBar(0), YTest::Screen::Button::Right);
    ASSERT_TRUE(editor.GetLoudness().GetMenu());
    // The right click only proves that the menu opens; the entry is chosen by a direct call.
    editor.GetLoudness().Choose(YLoudnessMeterItem::kMomentary);
    EXPECT_EQ(effect.meters.Get()->loudness.GetMode(), YLoudnessMeter::Mode::Momentary);
    EXPECT_NE(editor.GetLoudness().GetValueText(), "silence");
}

// A stored recording is pictured whole: every frame a dot, zoomed to the recording's peak.
TEST_F(StereoScopeEditor, ARecordingIsPicturedWholeInPlaceOfWhatPlays) {
    // With 257 cells a side, the centre is 128 and kNear is 127, so the outermost dots lie one
    // pixel inside the edge.
    constexpr int kCentre = Grid::kSize / 2, kNear = Grid::kSize / 2 - 1;
    const YColor ink = YColor::FromRGB(10, 20, 30);
    YBitmap picture;
    EXPECT_FALSE(YPhaseScopeView::RenderRecording(picture, {}, ink)) << "nothing to picture";
    EXPECT_TRUE(picture.IsEmpty());

    const YTest::Signal sine = YTest::Sine(997, 0.25, 9600);
    const YTest::Signal silence(sine.size());
    // The left side alone, then the right side alone.
    YTest::Signal leftThenRight = sine, rightAfterLeft = silence;
    // Silence is appended to one side and put before the other, so both stay equally long and only
    // one sounds at a time.
    leftThenRight.insert(leftThenRight.end(), silence.begin(), silence.end());
    rightAfterLeft.insert(rightAfterLeft.end(), sine.begin(), sine.end());
    // The picture's background is transparent, so any alpha above zero counts as drawn.
    const auto lit = [&](int x, int y) { return picture.GetPixel({x, y}).Alpha() > 0; };
    const struct {
        const YTest::Signal &left, &right;
        bool meanDirection;
        /// Of each lit pixel (x, y) from the centre, rows counting down.
        bool (*onLine)(int x, int y);
        YPoint lit, dark;
    } cases[] = {
        // Mono upright, and the peak at the top and the bottom whatever the level.
        {sine, sine, false, [](int x, int) { return x == 0; }, {kCentre, 1}, {kCentre + 20, kCentre}},
        // The left side alone on the diagonal from the upper left.
        {sine,
         silence,
         false,
         [](int x, int y) { return std::abs(x - y) <= 1; },
         {kCentre - 60, kCentre - 60},
         {kCentre + 60, kCentre - 60}},
        // Both diagonals, at 45 and 135 degrees below the centre, whose mean direction stands upright.
        {leftThenRight,
         rightAfterLeft,
         true,
         [](int x, int y) { return std::abs(std::abs(x) - std::abs(y)) <= 1; },
         {kCentre, kCentre - kNear + 10},
         {}},
    };
    for (const auto& [left, right, meanDirection, onLine, on, off] : cases) {
        // The 1 << 30 lies far beyond the 9600 or 19200 frames given, and the recording must still
        // be pictured.
        ASSERT_TRUE(YPhaseScopeView::RenderRecording(picture, {left, right, 0, 1 << 30, meanDirection}, ink));
        ASSERT_EQ(picture.GetSize(), (YSize{Grid::kSize, Grid::kSize}));
        // Where the mean direction is drawn, its upright line fills the centre column. Those
        // pixels belong to neither diagonal and are left out of the count and the checks.
        int dots = 0;
        for (int y = 0; y < Grid::kSize; ++y)
            for (int x = 0; x < Grid::kSize; ++x)
                if (lit(x, y) && !(meanDirection && x == kCentre)) {
                    ++dots;
                    EXPECT_TRUE(onLine(x - kCentre, y - kCentre)) << x << ", " << y;
                    // Dots that fall on one another blend in whole numbers.
                    EXPECT_NEAR(picture.GetPixel({x, y}).Blue(), ink.Blue(), 2);
                }
        // The checks above run only for lit pixels, so an empty picture would pass them without
        // this count.
        EXPECT_GT(dots, 100);
        EXPECT_TRUE(lit(on.x, on.y)) << on.x << ", " << on.y;
        // The case with the mean direction names no dark pixel.
        if (!meanDirection) {
            EXPECT_FALSE(lit(off.x, off.y)) << off.x << ", " << off.y;
        }
    }

    // In the editor it stands in place of what plays, until it is taken away.
    editor.GetScope().SetRecording(YPhaseScopeView::Recording{sine, silence});
    // Mono audio runs while a recording of the left side alone is set, so the two figures can be
    // told apart.
    Play(0.5, 0.5);
    const YRect rect = editor.GetScope().GetPictureRect();
    const YBitmap shown = desktop.Screenshot(editor.GetScope());
    Keep(desktop.Screenshot(window), "stereo-scope-recording-100");
    // Takes fractions of the picture's rectangle, so the check does not depend on the size at
    // which the scope is shown.
    const auto shownAt = [&](double x, double y) {
        return shown.GetPixel({rect.left + int(x * rect.Width()), rect.top + int(y * rect.Height())});
    };
    // The left side's diagonal passes through a quarter of the width and height but not through
    // its mirror point. The mono line at half the width would touch neither point.
    EXPECT_NE(shownAt(0.25, 0.25), shownAt(0.75, 0.25)) << "the left diagonal, not the mono line that plays";
    // The audio played meanwhile must have reached the cells, although the recording was on show.
    editor.GetScope().SetRecording(std::nullopt);
    editor.GetScope().Update();
    EXPECT_FALSE(LitCells().empty());
}

// The same fixture with the style at twice its size.
class StereoScopeEditorEnlarged : public StereoScopeEditor {
protected:
    StereoScopeEditorEnlarged() : StereoScopeEditor(2) {}
};

TEST_F(StereoScopeEditorEnlarged, GrowsWithTheStyle) {
    // A wide stereo recording: mostly mid, some side.
    const YTest::Signal mid = YTest::Noise(0.3, 48000), side = YTest::Noise(0.1, 48000, 7);
    YTest::Audio audio(2, mid);
    // Left is mid + side and right is mid - side, which (left + right) / 2 and (left - right) / 2
    // turn back into the two noises.
    for (size_t i = 0; i < mid.size(); ++i)
        audio[0][i] += side[i], audio[1][i] -= side[i];
    rig.Process(audio);
    editor.GetScope().Update();
    editor.Update();
    Keep(desktop.Screenshot(window), "stereo-scope-200");
    // With 257 cells a side, twice the grid less 20 asks for at least 494 pixels.
    EXPECT_GE(editor.GetScope().GetPictureRect().Width(), 2 * Grid::kSize - 20);
}

TEST(StereoScopeProduct, ItsEditorHoldsTheDisplaysAndEveryPlaybackMode) {
    // The product's own descriptor lies in the library that this one builds on.
    static constexpr YProductDescriptor kProduct{.name = "YStereoScope",
                                                 .tag = "YSts",
                                                 .category = "Fx|Stereo",
                                                 .effect = YEffectInterface<Effect>,
                                                 .editorSize = {410, 100},
                                                 .editor = CreateYStereoScopeEditor};
    YDeleteModuleInstance();
    // The editor support is global. It is set before the adapter creates the plugin and cleared
    // after the inner block, by which time the desktop is gone.
    YEditorSupport::Set(&YEditorModule::kSupport);
    {
        YTest::Desktop desktop{nullptr};
        // The host's callback answers 1 to whatever the plugin asks.
        Vst2::Effect* plugin = Vst2::YAudioPluginVSTAdapter::Create(kProduct, [](auto...) -> intptr_t { return 1; });
        void* const parent = &desktop;
        ASSERT_TRUE(plugin->dispatch(plugin, Vst2::Request::OpenEditor, 0, 0, parent, 0));
        // Keeps the first editor window among the open windows; the cast yields null for windows
        // of other types, and the search goes on.
        YEditorWindow* window = nullptr;
        for (YControl* open : YControl::GetWindows())
            window = window ? window : dynamic_cast<YEditorWindow*>(open);
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->Find<YStereoScopeMeters>("Meters"));
        auto* mode = window->Find<YSelector>("Mode");
        ASSERT_TRUE(mode);
        // The five modes are Default, Left, Right, Mid and Side, so the last has index 4.
        EXPECT_EQ(mode->GetValue()->GetCount(), 5);
        EXPECT_EQ(mode->GetValue()->GetTextOfIndex(4), "Side");
        // Closing mirrors opening: the editor goes first, then the plugin, and both before the
        // desktop that served as the parent.
        plugin->dispatch(plugin, Vst2::Request::CloseEditor, 0, 0, nullptr, 0);
        plugin->dispatch(plugin, Vst2::Request::Close, 0, 0, nullptr, 0);
    }
    YEditorSupport::Set(nullptr);
}

} // namespace
