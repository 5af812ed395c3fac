// The analyzer's display, toolbar and settings window, on an imaginary screen, with 1024 points as in the equalizer
// and 4096 as in the analyzer.

#include "base/xml/YStoreContext.h"
#include "base/xml/YXMLItem.h"
#include "editors/analyzer/YAnalyzerView.h"
#include "editors/envelope/YEnvelopeGraph.h"
#include "editors/graphs/YGraphEditor.h"
#include "editors/presets/YPresetWindow.h"
#include "gui/controls/YCaptionBar.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/containers/YTabSet.h"
#include "gui/toolkit/menus/YMenu.h"
#include "gui/toolkit/tests/support/ControlRig.h"
#include "gui/toolkit/values/YTracker.h"
#include "gui/windowing/YClipboard.h"
#include "presets/YPresetManager.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

namespace {

// Feed makes its samples at this rate and ApplySettings is given the same one, so a sine fed at
// 1000 Hz is also read at 1000 Hz.
constexpr double kRate = 48000;
/// The analyzer's reading of a full-scale sine: its amplitude shared by the two halves of the spectrum.
constexpr double kFullScale = -6.02;

// The parameter is the analyzer's number of display points. Tolerances that depend on the width of
// a point are therefore worked out from the count, not written as fixed indices.
class AnalyzerView : public YTest::ControlRig, public testing::WithParamInterface<int> {
protected:
    // Deferred analysis makes Process queue its samples, and the view's Update brings the curves
    // up to date, so a test must call Update (or Peak) after Feed. Normalizing, slope and
    // smoothness are off because each would shift the levels that the tests compare with the
    // sine's own.
    AnalyzerView() : analyzer(GetParam()) {
        analyzer.SetDeferredAnalysis(true);
        analyzer.settings.normalize = false;
        analyzer.settings.slope = 0;
        analyzer.settings.smoothness = 0;
        analyzer.settings.resolutionDecibels = -90;
        analyzer.ApplySettings(kRate, true);
        Fix(editor, {600, 300});
        view = std::make_unique<YAnalyzerView>(editor, analyzer, YAnalyzerView::Options{});
        view->AddGraphs();
        view->AddToolbar(editor.AddLayout<YLayoutTop>());
        Show();
    }
    ~AnalyzerView() override {
        // The graphs must outlive the editor, which stores its state as its window closes.
        window.CloseWindow();
        // Left to themselves, the members would be destroyed before the base class and its window,
        // so the view would already be gone when the window closed. Hence the explicit order here.
        view.reset();
    }

    /// A sine of that frequency and peak amplitude on both channels, for that long.
    void Feed(double frequency, double amplitude, double seconds) {
        std::vector<float> left(512), right(512);
        // Only whole blocks are fed: one second is 93.75 blocks, so 93 of them or 47616 samples,
        // and 0.2 seconds gives 18 blocks.
        for (int block = 0; block < int(seconds * kRate / 512); ++block) {
            // The sample counter runs on across blocks and calls. Starting again at zero would put
            // a jump in the phase, and its click would spread over the whole spectrum.
            for (size_t i = 0; i < left.size(); ++i, ++sample_)
                left[i] = right[i] = float(amplitude * std::sin(2 * std::numbers::pi * frequency * sample_ / kRate));
            const float* channels[] = {left.data(), right.data()};
            analyzer.Process(channels, 2, 512);
        }
    }
    /// The display point of the loudest value, and that value in dB.
    std::pair<int, double> Peak() {
        // Without this the display would still hold the curves from before the last Feed.
        view->Update();
        const auto curve = view->GetDisplay().GetCurve(YSpectrumCombiner::Kind::Average, 0);
        const auto loudest = std::ranges::max_element(curve);
        // The curve holds linear magnitudes, so 0.25 comes out as -12.04 dB.
        return {int(loudest - curve.begin()), 20 * std::log10(*loudest)};
    }
    // The points divide the three decades from 20 Hz to 20 kHz evenly on a logarithmic scale, and
    // the half takes the middle of a point. Of 1024 points, number 579 lies at about 997 Hz and
    // 580 at about 1004 Hz.
    static double PointFrequency(int point, int count) { return 20 * std::pow(1000.0, (point + 0.5) / count); }

    // Declared before the view, which is built on it, so that it is destroyed after it.
    YSpectralAnalyzerAdvanced analyzer;
    YGraphEditor& editor = Add<YGraphEditor>("Graph");
    std::unique_ptr<YAnalyzerView> view;
    // Samples fed so far, which is the phase of the next Feed.
    int64_t sample_ = 0;
};

TEST_P(AnalyzerView, ShowsASineAtItsFrequencyAndLevel) {
    Feed(1000, 0.5, 1);
    const auto [point, level] = Peak();
    // One point is 3 / count decades wide, which is the tolerance below: with 1024 points about
    // 0.0029 decades, or 0.7 % in frequency.
    const int count = analyzer.GetPointCount();
    // Within one display point of 1 kHz, and at its level between bins too.
    EXPECT_LE(std::abs(std::log10(PointFrequency(point, count) / 1000)), 3.0 / count);
    // Half amplitude is another 6.02 dB down, so about -12.04 dB is expected.
    EXPECT_NEAR(level, kFullScale + 20 * std::log10(0.5), 0.5);
    // And so the curve graph draws it: highest at that column.
    const auto heights = view->GetCurveGraph(YSpectrumCombiner::Kind::Average, 0).GetHeights();
    // The two indices can be compared because the graph keeps one height for each point of the
    // display's curve.
    EXPECT_EQ(std::ranges::max_element(heights) - heights.begin(), point);
}

// The tone's amplitude of 1e-7 is -140 dB, read as about -146 dB. That is a real value above the
// curve's floor, yet far below the lowest height that can be drawn.
TEST_P(AnalyzerView, LevelsBelowTheResolutionAreDrawnAtTheBottomNeverAsNaN) {
    // A quiet tone lies between -200 dB, the floor of every curve, and the display's -90 dB.
    Feed(1000, 1e-7, 0.5);
    view->Update();
    const auto& graph = view->GetCurveGraph(YSpectrumCombiner::Kind::Average, 0);
    // An empty span means that the curve is off, and the heights read below would then prove
    // nothing.
    ASSERT_FALSE(graph.GetHeights().empty());
    // 0.566 is the tone's own place, log10(1000 / 20) / 3, while 0 and 1 are the two edges. The
    // second loop covers columns narrower than a point as well as columns spanning several.
    for (const double x : {0.0, 0.25, 0.5, 0.566, 0.75, 1.0})
        for (const double pointsPerPixel : {0.5, 2.0, 10.0}) {
            const float height = graph.GetHeightAt(x, pointsPerPixel);
            // Any comparison with NaN is false, so this one condition also catches NaN.
            EXPECT_TRUE(height >= 0 && height <= 1) << x << " " << height;
        }
}

TEST_P(AnalyzerView, TheAudioThreadNeverWaitsForTheDisplay) {
    // While the display reads the results it holds the analyzer's lock; the audio thread only queues its samples.
    std::atomic<bool> fed = false;
    {
        // Held by this thread for the whole block, and released before Peak updates the display.
        const YMutexLocker reading(analyzer.GetLock());
        std::thread audio([&] {
            Feed(1000, 0.5, 0.2);
            fed = true;
        });
        // Polls for at least two seconds, so a feed that is held up by the lock shows as the flag
        // still being false.
        for (int waited = 0; waited < 2000 && !fed; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // An ASSERT would return from the test here and destroy a thread that is still joinable,
        // which ends the program.
        EXPECT_TRUE(fed);
        // The join also orders the other thread's writes, such as the sample counter and the
        // queued samples, before what follows on this thread.
        audio.join();
    }
    // What was queued under the lock must still be analysed afterwards. The 10 Hz allowed are
    // about one and a half points of 1024, or six of 4096.
    EXPECT_NEAR(PointFrequency(Peak().first, analyzer.GetPointCount()), 1000, 10);
}

TEST_P(AnalyzerView, TheSonogramScrollsAsSpectraArrive) {
    // Alone, without the curve and its strip over it.
    view->GetSettings().settings.sonogramEnabled = true;
    view->GetSettings().settings.enabled = false;
    view->GetSettings().Apply(true);
    Advance(50); // sized at its first paint
    // Rows may have come in already, so the test counts from here.
    const int before = view->GetSonogramGraph().GetRowCount();
    Feed(1000, 0.5, 0.5);
    view->Update();
    const int rows = view->GetSonogramGraph().GetRowCount() - before;
    EXPECT_GT(rows, 10);
    // The newest row, at the bottom, is bright at 1 kHz and dark far from it.
    Advance(50);
    const YRect area = editor.GetGraphArea();
    // The inverse of PointFrequency as a normalised X: log10(50) / 3 is about 0.566.
    const double at = std::log10(1000.0 / 20) / 3;
    const int x = int(std::lround(editor.ToPixelX(at)));
    // The cold pixel lies three pixels from the left edge, close to 20 Hz and so more than five
    // octaves below the tone.
    const YColor hot = GetPixel(At(editor, {x, area.bottom})),
                 cold = GetPixel(At(editor, {area.left + 3, area.bottom}));
    // Sums of the three channels, 765 at most, keep the check independent of the hues in the
    // colour map.
    EXPECT_GT(hot.Red() + hot.Green() + hot.Blue(), cold.Red() + cold.Green() + cold.Blue() + 100);
}

TEST_P(AnalyzerView, TheToolbarSwitchesTheAnalyzer) {
    ASSERT_TRUE(view->FindToolbarButton("Analyzer"));
    // The analyzer starts switched on, so one click turns it off, both in its settings and in the
    // visibility of the curve.
    Click(*view->FindToolbarButton("Analyzer"));
    Advance(60);
    EXPECT_FALSE(analyzer.settings.enabled);
    EXPECT_FALSE(view->GetCurveGraph(YSpectrumCombiner::Kind::Average, 0).IsVisible());
    Click(*view->FindToolbarButton("Pre"));
    Advance(60);
    EXPECT_TRUE(analyzer.settings.pre);
    // Checks the analyzer's own answer too, not just the stored flag.
    EXPECT_TRUE(analyzer.IsBeforeEffect());
}

TEST_P(AnalyzerView, ACopiedSpectrumPastesAsTheComparison) {
    Feed(1000, 0.5, 1);
    view->Update();
    ASSERT_TRUE(view->GetSettings().CopyComparison());
    // A second analyzer that was never fed, so the 1 kHz peak can only have come through the
    // clipboard.
    YSpectralAnalyzerAdvanced other(GetParam());
    YAnalyzerSettingsCopy otherSettings(other);
    otherSettings.PasteComparison();
    EXPECT_TRUE(other.settings.comparison.enabled);
    const auto& pasted = other.settings.comparisonCurve;
    const auto loudest = std::ranges::max_element(pasted);
    // The position is taken relative to the pasted curve's own length. The tolerance is 1 %, or 10
    // Hz.
    EXPECT_NEAR(PointFrequency(int(loudest - pasted.begin()), int(pasted.size())), 1000, 1000 * 0.01);

    YClipboard::SetText(u"nothing"_y);
    // A copy and not a reference, since a reference would follow a change made by the failing
    // paste and the comparison would still hold.
    const std::vector<float> before = otherSettings.settings.comparisonCurve;
    EXPECT_THROW(otherSettings.PasteComparison(), YException);
    EXPECT_EQ(other.settings.comparisonCurve, before);
}

TEST_P(AnalyzerView, APresetOutsideTheRangesLoadsClamped) {
    YXMLItem preset;
    // All three values lie above their ranges, so each must load as its maximum.
    preset.LoadFromString(R"(<preset OverlapPow="40" FFTSizePow="99" ResolutiondB="5"/>)");
    view->GetSettings().LoadFromPreset(preset);
    EXPECT_EQ(analyzer.settings.overlapPow, YSpectralAnalyzerSettings::kOverlapPowRange.maximum);
    EXPECT_EQ(analyzer.settings.fftSizePow, YSpectralAnalyzerSettings::kFFTSizePowRange.maximum);
    EXPECT_EQ(analyzer.settings.resolutionDecibels, YSpectralAnalyzerSettings::kResolutionRange.maximum);
}

TEST_P(AnalyzerView, EverySettingOfTheWindowReachesTheAnalyzerAndItsState) {
    // Pairs the name of a tracker in the window with a test of whether its setting has left the
    // value it had at the start.
    struct Case {
        const char* id;
        std::function<bool(const YSpectralAnalyzerSettings&)> changed;
    };
    // Copied by value before anything moves. These are the values set by the fixture, such as a
    // slope of 0, not those of a new analyzer.
    const YSpectralAnalyzerSettings defaults = analyzer.settings;
    const Case cases[] = {
        {"Alpha", [&](const auto& s) { return s.alpha != defaults.alpha; }},
        {"Averaging", [&](const auto& s) { return s.averageLength != defaults.averageLength; }},
        {"Smoothness", [&](const auto& s) { return s.smoothness != defaults.smoothness; }},
        {"Slope", [&](const auto& s) { return s.slope != defaults.slope; }},
        {"Deharmonize", [&](const auto& s) { return s.deharmonize != defaults.deharmonize; }},
        {"Decay", [&](const auto& s) { return s.decay != defaults.decay; }},
        {"Gain", [&](const auto& s) { return s.gain != defaults.gain; }},
        {"Resolution", [&](const auto& s) { return s.resolutionDecibels != defaults.resolutionDecibels; }},
        {"TimeResolution", [&](const auto& s) { return s.timeResolution != defaults.timeResolution; }},
        {"PeakDetection", [&](const auto& s) { return s.peakDetection != defaults.peakDetection; }},
        {"PeakThreshold", [&](const auto& s) { return s.peakDetectionThreshold != defaults.peakDetectionThreshold; }},
        {"Overlap", [&](const auto& s) { return s.overlapPow != defaults.overlapPow; }},
        {"FFTSize", [&](const auto& s) { return s.fftSizePow != defaults.fftSizePow; }},
        {"SonogramAlpha", [&](const auto& s) { return s.sonogramAlpha != defaults.sonogramAlpha; }},
        {"Depth", [&](const auto& s) { return s.prefilteringDepth != defaults.prefilteringDepth; }},
    };
    // The changes pile up from round to round, which does no harm because each case looks at its
    // own setting alone.
    for (const Case& test : cases) {
        YAnalyzerSettingsWindow window(&this->window, view->GetSettings(), {.full = true});
        auto* tracker = window.Find<YTracker>(test.id);
        ASSERT_TRUE(tracker) << test.id;
        // Steps away from the nearer end: a tracker at its maximum could not go up, and the
        // setting would seem not to be connected.
        tracker->Step(tracker->GetValue()->GetPosition() > 0.5 ? -3 : 3);
        Advance(20);
        EXPECT_TRUE(test.changed(analyzer.settings)) << test.id;

        // Kept in the state, and read back.
        YXMLItem state("Analyzer");
        // The same StoreSettings writes or reads depending on the direction of its context, so
        // this round trip covers both.
        YStoreContext saving = YStoreContext::Storing(state);
        analyzer.StoreSettings(saving);
        YSpectralAnalyzerAdvanced reloaded(GetParam());
        YStoreContext loading = YStoreContext::Loading(state);
        reloaded.StoreSettings(loading);
        EXPECT_TRUE(test.changed(reloaded.settings)) << test.id;
    }
    // The boxes too, of the settings and of the first curve's group.
    struct Box {
        const char* id;
        std::function<bool(const YSpectralAnalyzerSettings&)> on;
    };
    const Box boxes[] = {
        {"SuperResolution", [](const auto& s) { return s.superResolution; }},
        {"MaximizedSmoothing", [](const auto& s) { return s.maximizedSmoothing; }},
        {"ShowColorValuesFill", [](const auto& s) { return s.graphs[0].showColorValuesFill; }},
        {"OverrideColor", [](const auto& s) { return s.graphs[0].overrideColor; }},
    };
    for (const Box& box : boxes) {
        YAnalyzerSettingsWindow window(&this->window, view->GetSettings(), {.full = true});
        auto* control = window.Find<YCheckBox>(box.id);
        ASSERT_TRUE(control) << box.id;
        // The box is flipped and then expected to be on, so a setting added to this list must
        // start switched off.
        control->SetChecked(!box.on(analyzer.settings));
        // Fired by hand, as no click is made here.
        control->FireChangeEvent();
        Advance(20);
        EXPECT_TRUE(box.on(analyzer.settings)) << box.id;
        YXMLItem state("Analyzer");
        YStoreContext saving = YStoreContext::Storing(state);
        analyzer.StoreSettings(saving);
        YSpectralAnalyzerAdvanced reloaded(GetParam());
        YStoreContext loading = YStoreContext::Loading(state);
        reloaded.StoreSettings(loading);
        EXPECT_TRUE(box.on(reloaded.settings)) << box.id;
    }
    // The look follows: the full strip of the first curve.
    EXPECT_TRUE(view->GetCurveGraph(YSpectrumCombiner::Kind::Average, 0).fullStrip);
}

TEST_P(AnalyzerView, TheDrawnPrefilteringCurveWeightsTheSpectrum) {
    Feed(1000, 0.5, 1);
    const double before = Peak().second;
    YAnalyzerSettingsWindow window(&this->window, view->GetSettings(), {.full = true});
    YEnvelopeGraph& curve = window.GetPrefilteringGraph();
    // With the same value at all points the curve is flat, so the result does not depend on the
    // tone's frequency. Positive values lower the level.
    for (YEnvelopePoint& point : curve.GetEnvelope().points)
        point.y = 12; // 12 dB less everywhere
    // The points were written directly into the envelope. This event is what carries them to the
    // analyzer, as the next line checks.
    curve.changeEvent.Call();
    EXPECT_EQ(analyzer.settings.prefiltering.points.front().y, 12);
    // New samples are needed, for the level must be read from spectra made with the new curve.
    Feed(1000, 0.5, 0.5);
    EXPECT_NEAR(Peak().second, before - 12, 0.5);
}

TEST_P(AnalyzerView, ComesWithPresetsThatChangeWhatItShows) {
    YAnalyzerSettingsWindow window(&this->window, view->GetSettings(), {.full = true});
    ASSERT_EQ(window.GetPresets().GetPresetCount(), 5);
    ASSERT_TRUE(window.GetPresets().LoadPresetAt(3)); // "Sonogram"
    Advance(20);
    EXPECT_TRUE(analyzer.settings.sonogramEnabled);
    EXPECT_TRUE(view->GetSonogramGraph().IsVisible());
}

TEST_P(AnalyzerView, ThePrefilteringComesWithTheEarsWeighting) {
    // At 1 kHz A-weighting is 0 dB and would change nothing, so the tone is at 100 Hz.
    Feed(100, 0.5, 1);
    const double before = Peak().second;
    YAnalyzerSettingsWindow window(&this->window, view->GetSettings(), {.full = true});
    ASSERT_EQ(window.GetPrefilteringPresets().GetPresetCount(), 2);
    ASSERT_TRUE(window.GetPrefilteringPresets().LoadPresetAt(1)); // A-weighting
    Feed(100, 0.5, 0.5);
    // 19.1 dB less at 100 Hz.
    EXPECT_NEAR(Peak().second, before - 19.1, 1);
}

/// The presets buttons of the prefiltering curve and of the sonogram's colours show a menu of their presets.
TEST_P(AnalyzerView, ThePrefilteringAndTheColorMapOfferTheirPresetsInAMenu) {
    YAnalyzerSettingsWindow settings(&this->window, view->GetSettings(), {.full = true});
    // The window has to be on the screen for its button to be clicked and its menu to be found.
    Open(settings);
    // The rows of the menu that the panel's presets button shows; none when it shows no menu.
    const auto menuRows = [&](int tab, const char* panel) {
        settings.Find<YTabSet>("Header")->SetSelected(tab, true);
        YEventProcessor::GetGlobal().ProcessEvents();
        settings.UpdateWindowNow();
        std::vector<YString> rows;
        auto* row = settings.Find<YPanel>(panel);
        // The button is reached through the panel's caption bar: the owned object called
        // "presetbutton" is looked up there, and the bar gives the control that stands for it. Any
        // missing link leaves the button null.
        YCaptionBar* bar = row ? YCaptionBar::Find(*row) : nullptr;
        YControl* button = nullptr;
        if (bar)
            for (const auto& record : row->GetOwnedObjects())
                if (record->name == "presetbutton")
                    button = bar->GetSpecialCaptionButton(*record);
        // ADD_FAILURE does not stop the test, so the empty list is returned and the caller's size
        // check fails as well.
        if (!button) {
            ADD_FAILURE() << "no presets button on " << panel;
            return rows;
        }
        // Queued before the click so that it runs once the menu is open, even if the click does
        // not return until the menu closes. It reads the rows first, then closes the menu.
        Queue([&] {
            if (auto* menu = dynamic_cast<YMenu*>(settings.FindTopOwnedWindow())) {
                for (int i = 0; i < menu->GetItemCount(); ++i)
                    rows.push_back(menu->GetItem(i).GetText());
                if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
                    Screenshot(*menu).SavePNG(YString(folder) + "/analyzer-menu-" + panel + ".png");
            }
            PressKey(YKey::Escape);
        });
        Click(*button);
        // The queued function writes to the local list by reference, so it must have run before
        // this lambda returns.
        for (int round = 0; round < 2; ++round)
            YEventProcessor::GetGlobal().ProcessEvents();
        // The button must offer a menu, not open the presets window.
        EXPECT_EQ(dynamic_cast<YPresetWindow*>(settings.FindTopOwnedWindow()), nullptr) << panel;
        return rows;
    };
    // The two curves, then Add, Edit and Close.
    EXPECT_EQ(menuRows(1, "DepthRow").size(), 5u);

    // A colour map kept as a preset comes back with its five colours.
    auto& colors = analyzer.settings.sonogramColors;
    YPresetManager& maps = settings.GetColorMapPresets();
    // Alpha comes first, then red, green and blue. Five different colours would also reveal a
    // wrong order.
    const std::array<std::uint32_t, 5> night{0xFF000000, 0xFF000040, 0xFF2020A0, 0xFF80C0FF, 0xFFFFFFFF};
    view->GetSettings().settings.sonogramColors = night;
    ASSERT_TRUE(maps.AddPreset([](const YString&) { return YString("Night"); }));
    // Overwritten with plain red, so only loading the preset can bring the night colours back.
    view->GetSettings().settings.sonogramColors.fill(0xFFFF0000);
    const auto builtIn = YAnalyzerSettingsWindow::GetBuiltInColorMaps();
    // The user's presets follow the built-in ones, so the first of them has the index
    // builtIn.size().
    ASSERT_TRUE(maps.LoadPresetAt(int(builtIn.size())));
    Advance(20);
    EXPECT_EQ(colors, night);
    // The built-in maps come first, each a gradient of its own, then the user's.
    for (size_t i = 0; i < builtIn.size(); ++i) {
        ASSERT_TRUE(maps.LoadPresetAt(int(i)));
        Advance(20);
        EXPECT_EQ(colors, builtIn[i].second) << builtIn[i].first.ToUTF8();
        // With j below i, each pair of maps is compared once.
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(builtIn[i].second, builtIn[j].second);
    }
    // The built-in maps, the one user preset added above, then Add, Edit and Close: hence 4 more.
    EXPECT_EQ(menuRows(0, "Sonogram").size(), builtIn.size() + 4);
    if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
        Screenshot(settings).SavePNG(YString(folder) + "/analyzer-settings-presets.png");
}

TEST_P(AnalyzerView, TheColorMapPreviewShowsDotsThroughWhatIsTransparent) {
    YBitmap picture({5, 4});
    YDrawerToYBitmap drawer(picture);
    // Null colours leave just the background. In 5 by 4 pixels the white dots are those where x
    // and y are both odd: 1 and 3 across, 1 and 3 down.
    YAnalyzerSettingsWindow::DrawColorMapPreview(drawer, nullptr, picture.GetRect(), picture.GetRect());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(picture.GetPixel({x, y}),
                      (x % 2 && y % 2 ? YColor::FromRGB(255, 255, 255) : YColor::FromRGB(0, 0, 0)))
                << x << "," << y;
    // Five equal colours make the map flat, so it does not matter which part of it the checked
    // pixel shows.
    const std::array<std::uint32_t, 5> colors{0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF};
    YAnalyzerSettingsWindow::DrawColorMapPreview(drawer, &colors, picture.GetRect(), picture.GetRect());
    // Opaque blue covers the dots, but for the map's own rounding of 255 to 254.
    EXPECT_GE(picture.GetPixel({1, 1}).Blue(), 250);
    // This pixel was a white dot with a red of 255, so a low red shows that the dot is covered.
    EXPECT_LE(picture.GetPixel({1, 1}).Red(), 5);
}

TEST_P(AnalyzerView, HidesTheGroupOfACurveThatIsOff) {
    YAnalyzerSettingsWindow window(&this->window, view->GetSettings(), {.full = true});
    EXPECT_TRUE(window.GetGraphGroup(0)->IsVisible());
    EXPECT_FALSE(window.GetGraphGroup(2)->IsVisible());
    // Writes the field alone; UpdateControlStates then makes the window show the group.
    view->GetSettings().settings.graphs[2].enabled = true;
    window.UpdateControlStates();
    EXPECT_TRUE(window.GetGraphGroup(2)->IsVisible());
}

INSTANTIATE_TEST_SUITE_P(InBothSizes, AnalyzerView, testing::Values(1024, 4096));

} // namespace
