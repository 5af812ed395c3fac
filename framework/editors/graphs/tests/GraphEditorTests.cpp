/*
 * Drives a graph editor as a user would, through a test desktop that sends mouse and key input and
 * reads pixels, and checks its margins, coordinate mapping, zoom, labels, stored state and the
 * graphs placed in it. The fixture holds one window with one editor; a test adds graphs, calls
 * Show to lay out and open the window, sends input or sets the view, and then reads the editor
 * back. Positions in the tests are mostly normalised, from 0 to 1 over an axis' whole range, and
 * turn into screen pixels only when input is sent or a pixel is read. Where a result depends on a
 * later paint or event, the test first advances the desktop's time or calls RepaintNow. The last
 * tests cover locking, threads, graph lifetime and default labels.
 */
#include "base/files/YPath.h"
#include "base/text/YFormatter.h"
#include "base/threads/YLock.h"
#include "base/xml/YXMLItem.h"
#include "dsp/audiofiles/YAudioData.h"
#include "editors/graphs/YAudioImageGraph.h"
#include "editors/graphs/YBarGraph.h"
#include "editors/graphs/YGraphCreators.h"
#include "editors/graphs/YGraphEditor.h"
#include "editors/graphs/YStaticAxis.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/graphics/YFont.h"
#include "gui/styles/tests/support/BuiltInStyle.h"
#include "gui/toolkit/scrolling/YZoomer.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

/// A curve over normalised X, in normalised Y.
class CurveGraph final : public YGraph {
public:
    explicit CurveGraph(std::function<double(double)> curve) : curve_(std::move(curve)) {}

    // Samples the curve once per pixel column, both edges included, so the line follows the
    // current view at any zoom. The points are kept in a member, so their memory is reused from
    // one paint to the next.
    void Draw(YGraphEditor& editor, YDrawer& drawer) override {
        const YRect& area = editor.GetGraphArea();
        points_.clear();
        for (int x = area.left; x <= area.right; ++x)
            points_.push_back({double(x), editor.ToPixelY(curve_(editor.PixelToX(x)))});
        drawer.PolyLineF(points_, GetColor(editor, drawer));
    }
    // Records the event before asking the handler, so a test sees what reached this graph whether
    // or not the graph took it.
    bool HandleMouse(YGraphEditor&, const YSystemEvent& event) override {
        events.push_back(event.kind);
        return handles(event);
    }
    // Counts the calls only. The editor attaches a graph again on some changes, so tests compare
    // this count before and after a step.
    void Attach(YGraphEditor&) override { ++attached; }
    bool Store(YXMLItem& item) const override {
        item.SetAttributeInt("value", value);
        return true;
    }
    void Load(const YXMLItem& item) override { value = item.GetAttributeInt("value"); }

    // By default the graph takes no event, which leaves the event to the graphs after it and to
    // the editor's own gestures. Tests replace this to claim chosen kinds.
    std::function<bool(const YSystemEvent&)> handles = [](const YSystemEvent&) { return false; };
    std::vector<YSystemEvent::Kind> events;
    int attached = 0, value = 0;

private:
    std::function<double(double)> curve_;
    std::vector<YPointF> points_;
};

/// A response of a few bands: a low shelf, a bell and a high cut, in dB over a log-frequency axis.
double Response(double normalised) {
    // Maps 0..1 to -5..5, so the middle of the axis is octave 0, where the bell is deepest.
    const double octaves = normalised * 10 - 5;
    const double shelf = 4 / (1 + std::exp(3 * (octaves + 3)));
    const double bell = -6 * std::exp(-octaves * octaves * 2);
    const double cut = -18 / (1 + std::exp(-4 * (octaves - 4)));
    // Maps -24..24 dB to 0..1. At 0.5 the shelf and the cut are almost 0 and the bell is -6, so
    // the result is (24 - 6) / 48 = 0.375. The three bands together stay well inside the range.
    return (shelf + bell + cut + 24) / 48;
}

// Members are built in the order of their declaration and destroyed in reverse, and the fixture
// relies on both: the window needs the desktop's style, and it must go before the graphs.
class GraphEditorTest : public ::testing::Test {
protected:
    // The size goes to the built-in style. The default lets plain tests run at size 1, while the
    // picture tests pass their parameter.
    explicit GraphEditorTest(double size = 1) : desktop(YTest::BuiltInStyle("Default", size)) {}

    /// An editor of that outer size, in its window.
    void Show(YSize size = {500, 300}) {
        // The size must be set before the window opens, since opening lays the editor out. Pixel
        // mapping and input in the tests come after this call; graphs and options may be set
        // before it.
        editor.minimumClientSize = size;
        editor.layoutRatio = {0, 0};
        desktop.Open(window);
    }
    YPoint At(YPoint inEditor) const { return editor.GetScreenPosition() + inEditor; }
    // Uses the view of the moment, so the same arguments give another pixel after a zoom or a
    // scroll. Rounding to whole pixels moves a point by up to half a pixel, about 0.002 of an axis
    // 250 pixels long, which is why tests that go through the mouse allow 0.005.
    YPoint AtNormalised(double x, double y) const {
        return At({int(std::lround(editor.ToPixelX(x))), int(std::lround(editor.ToPixelY(y)))});
    }
    // Writes a picture only when the environment variable names a folder; otherwise it does
    // nothing, and no test result depends on it.
    void Screenshot(const YString& name) {
        if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
            desktop.Screenshot(editor).SavePNG(CombinePath(folder, name + ".png"));
    }

    YTest::Desktop desktop;
    // Graphs outlive the window, which stores their state when it closes.
    CurveGraph curve{Response}, second{[](double) { return 0.5; }};
    YWindow window{nullptr, "Graphs"};
    // Both references point to controls inside the window, so they must be declared after it.
    YLayoutVertical& column = window.AddLayout<YLayoutVertical>();
    YGraphEditor& editor = column.Create<YGraphEditor>("editor");
};

TEST_F(GraphEditorTest, LaysOutTheGraphAreaInsideItsMargins) {
    Show();
    const YRect& client = editor.GetClientRect();
    const YRect& area = editor.GetGraphArea();
    // The left column is 41 pixels, or as wide as "100.0%" needs.
    const YGraphEditor::Margins margins = editor.GetMargins();
    // Expects the text width plus 4 pixels, but not less than 41, so the result holds for
    // whichever font the style gives.
    EXPECT_EQ(margins.left, std::max(41, editor.GetStyle().GetFont(YStdFont::Small).GetTextWidth("100.0%") + 4));
    EXPECT_EQ(margins, (YGraphEditor::Margins{margins.left, 5, 5, 17}));
    EXPECT_EQ(area, (YRect{client.left + margins.left, client.top + 5, client.right - 5, client.bottom - 17}));
    // The overlay area reaches 2 pixels past the graph area on the left and at the bottom, and up
    // to the client edge at the top and right.
    EXPECT_EQ(editor.GetOverlayArea(), (YRect{area.left - 2, client.top, client.right, area.bottom + 2}));
    // The zoomers lie along the bottom and the right, outside the client rectangle.
    EXPECT_GT(editor.GetZoomerX().GetRectInParent().top, client.bottom);
    EXPECT_GT(editor.GetZoomerY().GetRectInParent().left, client.right);

    editor.SetOption(YGraphEditorOption::LeftLabels, false);
    editor.SetOption(YGraphEditorOption::BottomLabels, false);
    // With no labels to make room for, the left and bottom margins shrink to the 5 pixels of the
    // other two sides.
    EXPECT_EQ(editor.GetMargins(), (YGraphEditor::Margins{5, 5, 5, 5}));
    editor.SetOption(YGraphEditorOption::ZoomX, false);
    EXPECT_FALSE(editor.GetZoomerX().IsVisible());
}

TEST_F(GraphEditorTest, MapsPixelsAndNormalisedValuesBothWays) {
    Show();
    const YRect& area = editor.GetGraphArea();
    EXPECT_DOUBLE_EQ(editor.PixelToX(area.left), 0);
    EXPECT_DOUBLE_EQ(editor.PixelToX(area.right), 1);
    // Pixels count downwards and values upwards, so the bottom edge is 0 and the top edge is 1.
    EXPECT_DOUBLE_EQ(editor.PixelToY(area.bottom), 0);
    EXPECT_DOUBLE_EQ(editor.PixelToY(area.top), 1);

    editor.SetVisible(YAxis::X, {0.25, 0.75});
    editor.SetVisible(YAxis::Y, {0.5, 1});
    EXPECT_DOUBLE_EQ(editor.GetVisibleX().start, 0.25);
    EXPECT_NEAR(editor.GetVisibleY().start, 0.5, 1e-12);
    // The values lie inside the X view of 0.25 to 0.75. With 0.25 added they become 0.55, 0.75 and
    // 0.95, inside the Y view of 0.5 to 1.
    for (double value : {0.3, 0.5, 0.7}) {
        EXPECT_NEAR(editor.PixelToX(editor.ToPixelX(value)), value, 1e-12);
        EXPECT_NEAR(editor.PixelToY(editor.ToPixelY(value + 0.25)), value + 0.25, 1e-12);
    }
    EXPECT_DOUBLE_EQ(editor.ToPixelX(0.25), area.left);
    EXPECT_DOUBLE_EQ(editor.ToPixelY(1), area.top);
    // Real values follow the whole range and not the visible part: 20 + 0.5 * 100 = 70, and (45 -
    // 20) / 100 = 0.25, although 0.25 is the left edge of the view here.
    editor.rangeX = {20, 120};
    EXPECT_DOUBLE_EQ(editor.ToRealX(0.5), 70);
    EXPECT_DOUBLE_EQ(editor.FromRealX(45), 0.25);
}

TEST_F(GraphEditorTest, AddingAGraphAttachesItAndMayTakeItsRanges) {
    struct Ranged final : YGraph {
        void GetRanges(double& x0, double& x1, double& y0, double& y1) const override {
            x0 = 1, x1 = 3, y0 = -24, y1 = 24;
        }
    };
    // The window takes ownership and hands back a reference, so the graph lives as long as the
    // window and the test can still reach it.
    auto& ranged = window.KeepAlive(std::make_unique<Ranged>());
    editor.AddGraph(ranged, true);
    EXPECT_EQ(editor.rangeX, (YGraphEditor::Range{1, 3}));
    EXPECT_EQ(editor.rangeY, (YGraphEditor::Range{-24, 24}));
    // This graph does not override GetRanges, so asking to take its ranges leaves those of the
    // graph before it in place.
    editor.AddGraph(curve, true);
    EXPECT_EQ(editor.rangeX, (YGraphEditor::Range{1, 3}));
    EXPECT_EQ(curve.attached, 1);

    Show();
    // Opening the window attaches the graph again, so the later checks start from the count
    // reached here instead of from 1.
    const int attached = curve.attached;
    EXPECT_GT(attached, 1);
    editor.Invalidate();
    EXPECT_EQ(curve.attached, attached) << "a plain repaint leaves the graphs be";
    // A zoom changes what each pixel stands for, and the graphs are told so by another Attach.
    editor.ZoomInAt(editor.GetGraphArea().Center());
    EXPECT_GT(curve.attached, attached);
}

/// A log-frequency axis with dB labels, as under an equalizer's response.
class GraphPictureTest : public GraphEditorTest, public ::testing::WithParamInterface<double> {
protected:
    GraphPictureTest() : GraphEditorTest(GetParam()) {
        // The X range is in powers of ten, from about 1.3 to 4.3, so equal distances on the axis
        // are equal frequency ratios. The formatter and the renderer below work on the same
        // logarithm.
        editor.rangeX = {std::log10(20.0), std::log10(20000.0)};
        editor.rangeY = {-24, 24};
        editor.SetFormatter(YGraphAxis::X, YGraphEditor::FormatLogFrequencyValue);
        editor.SetFormatter(YGraphAxis::Y, YGraphEditor::FormatDecibelValue);
        editor.SetAxisRenderer(YGraphAxis::X, &frequencies);
        editor.SetAxisRenderer(YGraphAxis::Y, &levels);
        editor.AddGraph(curve);
    }

    YAxisRendererFrequencyLog frequencies{std::log10(20.0), std::log10(20000.0)};
    YAxisRendererVolumedBValues levels{-24, 24, 6};
};

INSTANTIATE_TEST_SUITE_P(Sizes, GraphPictureTest, ::testing::Values(1.0, 2.0));

TEST_P(GraphPictureTest, KeepsEveryLabelInsideAndApartAtEveryZoomAndSize) {
    // Only names the pictures, 100 or 200, so the two sizes do not overwrite each other's files.
    const int percent = int(GetParam() * 100);
    Show();
    Screenshot(Format("grapheditor-{0}", percent));
    // Right labels too, of another range.
    YAxisRendererPercents share(0, 100, 10);
    editor.rangeRight = {0, 1};
    editor.SetAxisRenderer(YGraphAxis::Right, &share);
    editor.SetOption(YGraphEditorOption::RightLabels, true);

    struct Case {
        YSize size;
        YGraphEditor::View x, y;
    };
    // The cases join small, usual and large editors with full and narrow views. The last one
    // squeezes a thousandth of the X range into the smallest editor.
    const Case cases[] = {
        {{500, 300}, {0, 1}, {0, 1}},
        {{500, 300}, {0.3, 0.62}, {0.2, 0.5}},
        {{500, 300}, {0.05, 0.09}, {0.4, 0.45}},
        {{240, 120}, {0, 1}, {0, 1}},
        {{240, 120}, {0.5, 0.75}, {0, 0.3}},
        {{900, 520}, {0, 1}, {0, 1}},
        {{900, 520}, {0.7, 1}, {0.8, 1}},
        {{140, 80}, {0.001, 0.002}, {0, 1}},
    };
    for (const Case& test : cases) {
        // The sizes in the table are for size 1 and are scaled to the style's size, so both
        // parameters test the same layout in proportion.
        const YSize size{editor.ScaleX(test.size.width), editor.ScaleY(test.size.height)};
        editor.SetCurrentSize(size);
        // The layout has to settle before the view is set and time advances, so that the labels
        // read below belong to the new size and the new view.
        window.UpdateLayout();
        editor.SetVisible(YAxis::X, test.x);
        editor.SetVisible(YAxis::Y, test.y);
        desktop.Advance(20);
        // The distance from the start of the array is the index of the case, and only the first
        // three cases are worth a picture.
        if (&test - cases < 3)
            Screenshot(Format("grapheditor-{0}-case{1}", percent, int(&test - cases)));
        SCOPED_TRACE(Format("{0} x {1}, X from {2} to {3}", test.size.width, test.size.height, test.x.start, test.x.end)
                         .ToUTF8());
        const std::vector<YRect>& labels = editor.GetLabelRects();
        // Without this the loop below would pass on an editor that shows no labels at all.
        ASSERT_GE(labels.size(), 2u);
        for (size_t index = 0; index < labels.size(); ++index) {
            EXPECT_TRUE(editor.GetClientRect().Contains(labels[index])) << index;
            // Compares each label with the earlier ones only, so each pair is checked once and no
            // label is compared with itself.
            for (size_t other = 0; other < index; ++other)
                EXPECT_FALSE(labels[index].Intersects(labels[other])) << index << " and " << other;
        }
    }
    // The renderer is local to this test while the editor lives on in the fixture, so the editor
    // must let go of it before the test returns.
    editor.SetAxisRenderer(YGraphAxis::Right, nullptr);
}

TEST_F(GraphEditorTest, TheWheelZoomsAboutThePointerUnlessAGraphTakesIt) {
    editor.AddGraph(curve);
    Show();
    const YPoint point = AtNormalised(0.25, 0.75);
    desktop.Wheel(point, 1);
    // One notch keeps 0.8 of the width. About 0.25 the X view becomes 0.05 to 0.85, and about 0.75
    // the Y view becomes 0.15 to 0.95.
    EXPECT_NEAR(editor.GetVisibleX().Width(), 0.8, 1e-9);
    EXPECT_NEAR(editor.GetVisibleY().Width(), 0.8, 1e-9);
    // The value under the pointer stays there.
    const YPoint local = point - editor.GetScreenPosition();
    EXPECT_NEAR(editor.PixelToX(local.x), 0.25, 0.005);
    EXPECT_NEAR(editor.PixelToY(local.y), 0.75, 0.005);
    desktop.Wheel(point, -1);
    EXPECT_NEAR(editor.GetVisibleX().Width(), 1, 1e-9);

    // With one axis fixed, only the other zooms.
    editor.SetOption(YGraphEditorOption::ZoomX, false);
    desktop.Wheel(point, 2);
    EXPECT_NEAR(editor.GetVisibleX().Width(), 1, 1e-9);
    // Two notches multiply: 0.8 * 0.8 = 0.64.
    EXPECT_NEAR(editor.GetVisibleY().Width(), 0.64, 1e-9);

    curve.handles = [](const YSystemEvent& event) { return event.kind == YSystemEvent::MouseWheel; };
    // The graph now takes the wheel, so the editor must leave its view as it is.
    desktop.Wheel(point, 1);
    EXPECT_NEAR(editor.GetVisibleY().Width(), 0.64, 1e-9);
}

TEST_F(GraphEditorTest, DigitsZoomAboutTheCentreAndArrowsScroll) {
    Show();
    editor.SetFocus();
    editor.SetVisible(YAxis::X, {0.4, 0.6});
    desktop.PressKey('0');
    // The key 0 stands for nine steps of 0.75, a width of about 0.075, counted from the full
    // range: the X view was 0.2 wide before and still ends at the same width as Y.
    EXPECT_NEAR(editor.GetVisibleX().Width(), std::pow(0.75, 9), 1e-9);
    // The old view of 0.4 to 0.6 had its centre at 0.5. Start and end still add up to 1, so the
    // zoom kept that centre.
    EXPECT_NEAR(editor.GetVisibleX().start + editor.GetVisibleX().end, 1, 1e-9);
    EXPECT_NEAR(editor.GetVisibleY().Width(), std::pow(0.75, 9), 1e-9);

    const double start = editor.GetVisibleX().start, bottom = editor.GetVisibleY().start;
    desktop.PressKey(YKey::Right);
    desktop.PressKey(YKey::Up);
    // Gives the scrolling time to take effect before the view is read.
    desktop.Advance(20);
    EXPECT_GT(editor.GetVisibleX().start, start);
    EXPECT_GT(editor.GetVisibleY().start, bottom) << "up shows what lies above";

    desktop.PressKey('1');
    // The key 1 is no step at all and brings back the whole range.
    EXPECT_EQ(editor.GetVisibleX(), (YGraphEditor::View{0, 1}));
    EXPECT_NEAR(editor.GetVisibleY().Width(), 1, 1e-12);

    // The zoomers' own buttons move the view too.
    desktop.Click(*editor.GetZoomerX().Find("ZoomIn"));
    desktop.Click(*editor.GetZoomerY().Find("ZoomIn"));
    desktop.Advance(20);
    EXPECT_NEAR(editor.GetVisibleX().Width(), 0.8, 1e-9);
    EXPECT_NEAR(editor.GetVisibleY().Width(), 0.8, 1e-9);
    // The buttons zoom about the centre: a width of 0.8 leaves 0.1 on either side.
    EXPECT_NEAR(editor.GetVisibleY().start, 0.1, 1e-9);
}

TEST_F(GraphEditorTest, AltDragsZoomIntoARectangleAndAltCtrlDragsScroll) {
    editor.AddGraph(curve);
    Show();
    // The drag runs from the upper left to the lower right corner, so its first Y is the larger
    // one, and the view must come out with its start below its end.
    desktop.Drag(AtNormalised(0.2, 0.8), AtNormalised(0.6, 0.4), YTest::Desktop::Button::Left, YButtons::Alt);
    EXPECT_NEAR(editor.GetVisibleX().start, 0.2, 0.005);
    EXPECT_NEAR(editor.GetVisibleX().end, 0.6, 0.005);
    EXPECT_NEAR(editor.GetVisibleY().start, 0.4, 0.005);
    EXPECT_NEAR(editor.GetVisibleY().end, 0.8, 0.005);
    EXPECT_EQ(std::ranges::count(curve.events, YSystemEvent::LeftDown), 0) << "the graphs never saw the gesture";

    // Dragging the view to the left shows what lies to the right.
    const YGraphEditor::View before = editor.GetVisibleX();
    // The pointer moves by -0.1 and the view by +0.1, so the value that was grabbed stays under
    // the pointer. Both ends have the same Y, so nothing scrolls vertically.
    desktop.Drag(AtNormalised(0.5, 0.6), AtNormalised(0.4, 0.6), YTest::Desktop::Button::Left,
                 YButtons::Alt | YButtons::Ctrl);
    EXPECT_NEAR(editor.GetVisibleX().start, before.start + 0.1, 0.005);
    EXPECT_NEAR(editor.GetVisibleX().Width(), before.Width(), 1e-9);

    // Without zoom on both axes the Alt gestures are left to the graphs.
    editor.SetOption(YGraphEditorOption::ZoomX, false);
    const YGraphEditor::View fixed = editor.GetVisibleY();
    desktop.Drag(AtNormalised(0.3, 0.7), AtNormalised(0.5, 0.5), YTest::Desktop::Button::Left, YButtons::Alt);
    EXPECT_EQ(editor.GetVisibleY(), fixed);
    // The count was 0 after the earlier Alt drags, so this single press comes from the drag made
    // while zoom on X was off.
    EXPECT_EQ(std::ranges::count(curve.events, YSystemEvent::LeftDown), 1);
    editor.SetOption(YGraphEditorOption::ZoomX, true);

    // A rectangle without height zooms nowhere.
    const YGraphEditor::View now = editor.GetVisibleX();
    desktop.Drag(AtNormalised(0.3, 0.6), AtNormalised(0.5, 0.6), YTest::Desktop::Button::Left, YButtons::Alt);
    EXPECT_EQ(editor.GetVisibleX(), now);

    // Alt with a double click zooms out with the left button and in with the right.
    editor.SetVisible(YAxis::X, {0.25, 0.75});
    // The point is worked out after the view is set, because the conversion uses the current view.
    desktop.MoveMouse(AtNormalised(0.5, 0.5));
    desktop.System().SetModifiers(YButtons::Alt);
    desktop.System().Press(YTest::Desktop::Button::Right);
    desktop.System().Release(YTest::Desktop::Button::Right);
    // The second argument marks the press as the second of a double click. The plain press and
    // release before it complete the sequence a mouse would send.
    desktop.System().Press(YTest::Desktop::Button::Right, true);
    desktop.System().Release(YTest::Desktop::Button::Right);
    desktop.System().SetModifiers(0);
    // One step in from the width of 0.5: 0.5 * 0.8 = 0.4.
    EXPECT_NEAR(editor.GetVisibleX().Width(), 0.4, 1e-9);
}

TEST_F(GraphEditorTest, TheFirstGraphGetsTheMouseFirstAndIsPaintedOnTop) {
    std::vector<const YGraph*> painted;
    struct Recorder final : YGraph {
        explicit Recorder(std::vector<const YGraph*>& list) : list(list) {}
        void Draw(YGraphEditor&, YDrawer&) override { list.push_back(this); }
        std::vector<const YGraph*>& list;
    };
    auto& under = window.KeepAlive(std::make_unique<Recorder>(painted));
    auto& onTop = window.KeepAlive(std::make_unique<Recorder>(painted));
    onTop.flags.Set(YGraphFlag::OnTop);
    editor.AddGraph(onTop);
    editor.AddGraph(curve);
    editor.AddGraph(second);
    editor.AddGraph(under);
    Show();
    // Opening the window has painted already, so the list is emptied to hold just the one repaint
    // that follows.
    painted.clear();
    editor.RepaintNow();
    // Painting goes from the last added graph to the first, which leaves the first one on top. The
    // two curves between them do not record their painting.
    EXPECT_EQ(painted, (std::vector<const YGraph*>{&under, &onTop}));

    curve.handles = [](const YSystemEvent& event) { return event.kind == YSystemEvent::LeftDown; };
    desktop.Click(AtNormalised(0.5, 0.5));
    EXPECT_NE(std::ranges::find(curve.events, YSystemEvent::LeftDown), curve.events.end());
    EXPECT_EQ(std::ranges::find(second.events, YSystemEvent::LeftDown), second.events.end());
    // The first curve takes only the press, so the release passes on to the second. Taking a press
    // does not by itself claim the release here.
    EXPECT_NE(std::ranges::find(second.events, YSystemEvent::LeftUp), second.events.end());

    // A hidden or passive graph is not asked.
    curve.events.clear();
    curve.flags.Clear(YGraphFlag::Interactive);
    desktop.Click(AtNormalised(0.5, 0.5));
    EXPECT_TRUE(curve.events.empty());
}

TEST_F(GraphEditorTest, ShowsTheCursorOfTheGestureOrOfTheGraph) {
    struct Pointing final : YGraph {
        std::optional<YControl::Cursor> GetCursor(const YGraphEditor& editor, YPoint point) const override {
            if (point.x < editor.GetGraphArea().Center().x)
                return YControl::Cursor(YStdCursor::Pen);
            // An empty result leaves the choice to the editor, which shows its arrow.
            return {};
        }
    };
    editor.AddGraph(window.KeepAlive(std::make_unique<Pointing>()));
    Show();
    desktop.MoveMouse(AtNormalised(0.25, 0.5));
    EXPECT_TRUE(desktop.ShowsCursor(YStdCursor::Pen));
    desktop.MoveMouse(AtNormalised(0.75, 0.5));
    EXPECT_TRUE(desktop.ShowsCursor(YStdCursor::Arrow));

    desktop.System().SetModifiers(YButtons::Alt);
    // The pointer moves a little after each change of the modifiers, so that the editor gets a
    // mouse event to choose the cursor by. It stays in the right half, where the graph asks for no
    // cursor.
    desktop.MoveMouse(AtNormalised(0.76, 0.5));
    EXPECT_TRUE(desktop.ShowsCursor(YStdCursor::Cross));
    desktop.System().SetModifiers(YButtons::Alt | YButtons::Ctrl);
    desktop.MoveMouse(AtNormalised(0.77, 0.5));
    EXPECT_TRUE(desktop.ShowsCursor(YStdCursor::Move));
    desktop.System().SetModifiers(0);
}

TEST_F(GraphEditorTest, StoresItsGraphsAndViewAndBringsThemBack) {
    editor.AddGraph(curve);
    editor.AddGraph(second);
    Show();
    curve.value = 7;
    second.value = 9;
    editor.SetVisible(YAxis::X, {0.1, 0.3});
    editor.SetVisible(YAxis::Y, {0.5, 0.9});
    YXMLItem state;
    EXPECT_TRUE(editor.StoreState(state));
    // Graphs are stored by their position in the editor and not by a name, so a state fits only
    // graphs that are added in the same order.
    ASSERT_TRUE(state.HasSubItem("graph0") && state.HasSubItem("graph1"));
    EXPECT_EQ(state.FindSubItem("graph1")->GetAttributeInt("value"), 9);

    // Resets everything, so that the values checked below can only come from the stored state.
    curve.value = second.value = 0;
    editor.SetVisible(YAxis::X, {0, 1});
    editor.SetVisible(YAxis::Y, {0, 1});
    // Fewer stored graphs leave the others alone.
    state.RemoveSubItem(*state.FindSubItem("graph1"));
    editor.LoadState(state);
    EXPECT_EQ(curve.value, 7);
    EXPECT_EQ(second.value, 0);
    EXPECT_NEAR(editor.GetVisibleX().start, 0.1, 1e-9);
    EXPECT_NEAR(editor.GetVisibleX().end, 0.3, 1e-9);
    EXPECT_NEAR(editor.GetVisibleY().start, 0.5, 1e-9);
    EXPECT_NEAR(editor.GetVisibleY().end, 0.9, 1e-9);
}

TEST_F(GraphEditorTest, HelpDescribesOnlyTheGesturesThatWork) {
    // Builds the help anew on each call, so it reflects the options set just before, and looks for
    // the text both in the general info and in each item.
    const auto mentions = [&](const char* text) {
        YXMLItem help;
        editor.AppendHelp(help);
        const auto items = help.GetSubItems("controlitem");
        return help.GetAttribute("info").ToUTF8().find(text) != std::string::npos ||
               std::ranges::any_of(items, [&](const YXMLItem* item) {
                   return item->GetText().ToUTF8().find(text) != std::string::npos;
               });
    };
    YXMLItem help;
    editor.AppendHelp(help);
    EXPECT_EQ(help.GetAttribute("controlname"), "Graph editor");
    EXPECT_TRUE(mentions("holding Alt and Ctrl"));
    // The Alt gestures need zoom on both axes, while a zoomer stays as long as one axis can zoom.
    // So the first text goes now and the second only when X is fixed as well.
    editor.SetOption(YGraphEditorOption::ZoomY, false);
    EXPECT_TRUE(mentions("Zoomers"));
    EXPECT_FALSE(mentions("holding Alt and Ctrl"));
    editor.SetOption(YGraphEditorOption::ZoomX, false);
    EXPECT_FALSE(mentions("Zoomers"));
}

TEST_F(GraphEditorTest, StockFormattersGiveTheirTexts) {
    EXPECT_EQ(YGraphEditor::FormatPercentValue(editor, 0), "0.00%");
    EXPECT_EQ(YGraphEditor::FormatPercentValue(editor, 0.005), "0.50%");
    // The number of decimals falls as the value grows: two for 0.50%, one for 100.0%.
    EXPECT_EQ(YGraphEditor::FormatPercentValue(editor, 1), "100.0%");
    EXPECT_EQ(YGraphEditor::FormatDecibelValue(editor, 3), "+3.00 dB");
    // The value is a power of ten, so 3 reads as 1000 Hz.
    EXPECT_EQ(YGraphEditor::FormatLogFrequencyValue(editor, 3), "1000 Hz");
}

TEST_F(GraphEditorTest, IsMadeFromADescription) {
    // The element name in the description below has to be known before it is loaded.
    RegisterGraphCreators();
    YWindow described(nullptr, "Described");
    YTest::Desktop::Load(described, "<window><vertical><grapheditor id=\"response\"/></vertical></window>");
    EXPECT_NE(described.Find<YGraphEditor>("response"), nullptr);
}

TEST_F(GraphEditorTest, BarsArePaintedWithTheLeftButtonAndResetWithTheRight) {
    std::array<float, 256> values{};
    int count = 8;
    auto& bars = window.KeepAlive(std::make_unique<YBarGraph<YBarGraphArrayWithCountBase<float, 256>>>());
    bars.values = values.data();
    // The graph reads the count through this pointer, so a later change of the local variable
    // reaches it without another call.
    bars.count = &count;
    bars.minimum = -1;
    bars.base = 0;
    std::vector<int> edited;
    bars.itemEvent.Add(&window, [&](const YOnItemParams<int>& params) { edited.push_back(params.item); });
    editor.AddGraph(bars);
    Show();

    // Gives the middle of a bar as a normalised X: bar 2 of 8 is at 2.5 / 8 = 0.3125. It uses the
    // count of the moment.
    const auto barCentre = [&](int index) { return (index + 0.5) / count; };
    // Heights run from -1 to 1, so a click at 0.75 means -1 + 0.75 * 2 = 0.5, and the drag at 0.25
    // below means -0.5.
    desktop.Click(AtNormalised(barCentre(2), 0.75));
    desktop.Advance(10);
    EXPECT_NEAR(values[2], 0.5, 0.02);
    EXPECT_EQ(edited, std::vector<int>{2});

    // A left drag paints every bar that it crosses; a right drag resets them.
    desktop.Drag(AtNormalised(barCentre(3), 0.25), AtNormalised(barCentre(6), 0.25));
    for (int index = 3; index <= 6; ++index)
        EXPECT_NEAR(values[size_t(index)], -0.5, 0.02) << index;
    // The height of a right drag does not matter: each bar it crosses goes back to exactly 0.
    desktop.Drag(AtNormalised(barCentre(1), 0.9), AtNormalised(barCentre(7), 0.9), YTest::Desktop::Button::Right);
    for (int index = 1; index <= 7; ++index)
        EXPECT_EQ(values[size_t(index)], 0) << index;

    // A negative bar grows down from the base line.
    values[0] = -0.5;
    editor.RepaintNow();
    // At 0.6 the pixel lies above the base line, which is at 0.5, so it shows the background
    // beside a bar that reaches down to 0.25.
    const YColor background = desktop.GetPixel(AtNormalised(barCentre(0), 0.6));
    EXPECT_NE(desktop.GetPixel(AtNormalised(barCentre(0), 0.4)), background);
    EXPECT_EQ(desktop.GetPixel(AtNormalised(barCentre(4), 0.4)), desktop.GetPixel(AtNormalised(barCentre(4), 0.45)));

    // Bars narrower than two pixels are neither drawn nor edited.
    count = 256;
    values.fill(0.9f);
    editor.RepaintNow();
    EXPECT_EQ(desktop.GetPixel(AtNormalised(0.5, 0.8)), desktop.GetPixel(AtNormalised(0.5, 0.85)));
    desktop.Click(AtNormalised(0.5, 0.2));
    // A click at 0.5 falls on bar 128 and would have set it to -0.6. The comparison is exact
    // because the value must not be written at all.
    EXPECT_EQ(values[128], 0.9f);
}

TEST_F(GraphEditorTest, PaintingAStepGivesItTheSelectedShape) {
    YStepSequence sequence;
    auto& steps = window.KeepAlive(std::make_unique<YBarGraph<YStepSequencerGraphBase>>());
    steps.Bind(sequence);
    steps.minimum = -1;
    std::vector<int> shaped;
    steps.stepTypeChangeEvent.Add(&window, [&](const YOnItemParams<int>& params) { shaped.push_back(params.item); });
    editor.AddGraph(steps);
    Show();
    // The middle of the first step, whatever the number of steps in the sequence is.
    desktop.Click(AtNormalised(0.5 / sequence.count, 0.5));
    EXPECT_EQ(sequence.types[0], 0) << "no shape is selected";
    steps.selectedShape = 12;
    desktop.Click(AtNormalised(2.5 / sequence.count, 1));
    desktop.Advance(10);
    EXPECT_EQ(sequence.types[2], 12);
    EXPECT_NEAR(sequence.values[2], 1, 0.02);
    // Just the one step is reported: the first click changed a value but no shape, so it raised no
    // event here.
    EXPECT_EQ(shaped, std::vector<int>{2});
}

TEST_F(GraphEditorTest, AStaticAxisDrawsItsRendererAcrossOrDown) {
    YAxisRendererPercents percents(0, 100, 25);
    auto& axis = column.Create<YStaticAxis>("axis", &percents);
    axis.minimumClientSize = {40, 200};
    axis.layoutRatio = {0, 0};
    Show();
    // Ticks stand at the right, where every label is.
    const YRect rect = axis.GetContentRect();
    int ticks = 0;
    for (int y = rect.top; y <= rect.bottom; ++y)
        ticks += desktop.GetPixel(axis.GetScreenPosition() + YPoint{rect.right, y}) !=
                 desktop.GetPixel(axis.GetScreenPosition() + YPoint{rect.right - 3, y});
    // 0 to 100 in steps of 25 gives 0, 25, 50, 75 and 100, with both ends included.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(percents.GetLabels()[2]->rect.right, rect.right);
}

TEST_F(GraphEditorTest, AnAudioPictureFollowsTheEditorsSize) {
    YAudioData audio;
    audio.Allocate(2, 20000);
    // The second channel is shifted in phase, so the two channels do not look alike in the
    // picture.
    for (int channel = 0; channel < 2; ++channel)
        for (int index = 0; index < 20000; ++index)
            audio.GetChannel(channel)[size_t(index)] = float(std::sin(index * 0.01 + channel) * 0.8);
    auto& picture = window.KeepAlive(std::make_unique<YAudioImageGraph>());
    picture.SetAudio(&audio);
    editor.AddGraph(picture);
    Show();
    EXPECT_EQ(picture.GetPicture().GetSize(), editor.GetGraphArea().Size());
    Screenshot("audioimage");

    editor.SetCurrentSize({editor.GetSize().width + 60, editor.GetSize().height + 30});
    window.UpdateLayout();
    // The picture is made anew for the new size once time has passed, so its size is compared only
    // after that.
    desktop.Advance(20);
    EXPECT_EQ(picture.GetPicture().GetSize(), editor.GetGraphArea().Size());
    picture.SetAudio(nullptr);
    EXPECT_TRUE(picture.GetPicture().IsEmpty());
}

TEST_F(GraphEditorTest, AnOverlayGraphIsPaintedByItsOwnPainterAlone) {
    // Counts the draws of the plain graph, which stand for paints of the editor itself.
    int editorPaints = 0;
    struct Counting final : YGraph {
        explicit Counting(int& draws) : draws(draws) {}
        void Draw(YGraphEditor& editor, YDrawer& drawer) override {
            ++draws;
            const YRect& area = editor.GetGraphArea();
            drawer.FillRectangle({area.left, area.top, area.left + 9, area.top + 9}, YColor::FromRGB(255, 0, 0));
        }
        int& draws;
    };
    int overlayDraws = 0;
    auto& overlay = window.KeepAlive(std::make_unique<Counting>(overlayDraws));
    // The flag is set before the graph is added, and the editor then gives the graph a painter of
    // its own over the overlay area.
    overlay.flags.Set(YGraphFlag::Overlay);
    auto& plain = window.KeepAlive(std::make_unique<Counting>(editorPaints));
    editor.AddGraph(overlay);
    editor.AddGraph(plain);
    Show();
    ASSERT_NE(overlay.GetOverlayPainter(), nullptr);
    EXPECT_EQ(overlay.GetOverlayPainter()->GetRectInParent(), editor.GetOverlayArea());
    // It draws in the editor's coordinates.
    const YRect& area = editor.GetGraphArea();
    EXPECT_EQ(desktop.GetPixel(At(area.TopLeft() + YPoint{5, 5})), YColor::FromRGB(255, 0, 0));

    const int before = editorPaints;
    overlayDraws = 0;
    // Invalidates only the overlay's painter. The overlay must draw again while the plain graph's
    // count stays where it was.
    overlay.GetOverlayPainter()->GetInvalidator().InvalidateAll();
    desktop.Advance(50);
    EXPECT_GE(overlayDraws, 1);
    EXPECT_EQ(editorPaints, before) << "the grid and the other graphs stay as they are";

    // As an audio thread would, while the window paints.
    overlayDraws = 0;
    // This thread touches the two invalidators and nothing else. Drawing, and with it the draw
    // counters, stays on the main thread, so plain integers are enough.
    std::thread audio([&] {
        for (int block = 0; block < 200; ++block) {
            overlay.GetOverlayPainter()->GetInvalidator().InvalidateAll();
            editor.GetInvalidator().InvalidateAll();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    for (int frame = 0; frame < 20; ++frame)
        desktop.Advance(5);
    audio.join();
    // The last invalidation may come after the last frame of the loop, so time runs on past one
    // sweep to let it be painted.
    desktop.Advance(YInvalidator::SweepMilliseconds + 10);
    EXPECT_GE(overlayDraws, 1);
}

TEST_F(GraphEditorTest, ShowsTheValueUnderThePointerOrAGraphsHoverText) {
    struct Hovering final : YGraph {
        void Draw(YGraphEditor& editor, YDrawer&) override {
            // Hands the text over and empties it in one step, so it is set for a single paint.
            if (!text.IsEmpty())
                editor.SetHoverText(std::exchange(text, {}));
        }
        YString text;
    };
    auto& hovering = window.KeepAlive(std::make_unique<Hovering>());
    editor.AddGraph(hovering);
    editor.SetOption(YGraphEditorOption::CursorReadout, true);
    Show();
    const YPoint point = AtNormalised(0.3, 0.5);
    // A small patch to the right of the pointer, where the label is expected. Comparing it with
    // the same patch without a label avoids depending on the font or the exact text.
    const auto box = [&] { return desktop.Screenshot(YRect::FromSize(point + YPoint{22, -6}, {30, 12})); };
    desktop.MoveMouse(point + YPoint{1, 0});
    desktop.Advance(20);
    editor.RepaintNow();
    const YBitmap readout = box();
    editor.SetOption(YGraphEditorOption::CursorReadout, false);
    editor.RepaintNow();
    const YBitmap empty = box();
    EXPECT_FALSE(std::ranges::equal(readout.GetPixels(), empty.GetPixels())) << "a label beside the pointer";

    hovering.text = "Band 2";
    editor.RepaintNow();
    EXPECT_FALSE(std::ranges::equal(box().GetPixels(), empty.GetPixels()));
    editor.RepaintNow();
    EXPECT_TRUE(std::ranges::equal(box().GetPixels(), empty.GetPixels())) << "gone unless set again";
}

TEST_F(GraphEditorTest, HoldsTheDataLockWhileItRendersTheAxesAndSnapsToTheirGrid) {
    // Counts how deep the lock is held instead of locking, so the value is 1 during a single hold
    // and 0 once each Lock has had its Unlock.
    struct CountingLock final : YSynchronizer {
        YLockResult Lock(int) override {
            ++held;
            return YLockResult::Acquired;
        }
        void Unlock() override { --held; }
        int held = 0;
    } lock;
    struct Checked final : YAxisRendererPercents {
        // Refers to the lock's counter, so the lock must be declared before this renderer.
        Checked(const int& held) : YAxisRendererPercents(0, 100, 25), held(held) {}
        void Render(YDrawer& drawer, const YRect& strip, YAxisOrientation orientation, YAxisRenderResult& result,
                    const YAxisSettings& settings, double start, double end) override {
            // Once false it stays false, so a single render without the lock fails the test even
            // if later ones hold it.
            lockedWhileRendering = lockedWhileRendering && held == 1;
            YAxisRendererPercents::Render(drawer, strip, orientation, result, settings, start, end);
        }
        const int& held;
        bool lockedWhileRendering = true;
    } percents(lock.held);
    editor.SetDataLock(&lock);
    editor.SetAxisRenderer(YGraphAxis::X, &percents);
    Show();
    editor.RepaintNow();
    EXPECT_TRUE(percents.lockedWhileRendering);
    EXPECT_EQ(lock.held, 0);

    // Four intervals of four steps: lines every 1/16, which values snap to.
    EXPECT_EQ(editor.GetGridValues(YAxis::X).size(), 15u);
    EXPECT_DOUBLE_EQ(editor.SnapToGridX(0.26), 0.25);
    // The ends take part in snapping although they are not among the grid values, and 1.5 is held
    // to the end at 1.
    EXPECT_DOUBLE_EQ(editor.SnapToGridX(0.01), 0);
    EXPECT_DOUBLE_EQ(editor.SnapToGridX(1.5), 1);
    // Both fractions are exact in binary, so this is a true tie between 0.5 and 0.5625 and not the
    // result of rounding.
    EXPECT_DOUBLE_EQ(editor.SnapToGridX(0.5 + 1.0 / 32), 0.5 + 1.0 / 16) << "the upper one wins a tie";
    EXPECT_DOUBLE_EQ(editor.SnapToGridY(0.37), 0.37) << "the default labels have no grid to snap to";

    // Zoomed in to a tenth, the axis leaves its renderer for the default labels.
    editor.SetVisible(YAxis::X, {0.4, 0.49});
    editor.RepaintNow();
    EXPECT_TRUE(editor.GetGridValues(YAxis::X).empty());
    // A width of 0.2 is wide enough again, so the renderer comes back by itself after a view of
    // 0.09.
    editor.SetVisible(YAxis::X, {0.4, 0.6});
    editor.RepaintNow();
    EXPECT_FALSE(editor.GetGridValues(YAxis::X).empty());
}

TEST_F(GraphEditorTest, ItsViewAndGraphsComeBackWithTheWindow) {
    // Builds the same window with the same ids each time, so the second one can find what the
    // first one stored.
    const auto open = [&](CurveGraph& graph) {
        auto window = std::make_unique<YWindow>(nullptr, "Zoomed");
        auto& reopened = window->AddLayout<YLayoutVertical>().Create<YGraphEditor>("editor");
        reopened.AddGraph(graph);
        desktop.Open(*window);
        // Moving the pointer passes on the ownership but leaves the window where it is, so the
        // address of the editor stays valid.
        return std::pair{std::move(window), &reopened};
    };
    // Declared before the windows, so that both graphs are still there when a window closes and
    // stores them.
    CurveGraph first(Response), again(Response);
    {
        auto [window, zoomed] = open(first);
        zoomed->SetVisible(YAxis::X, {0.2, 0.4});
        zoomed->SetVisible(YAxis::Y, {0.6, 0.7});
        // Set just before closing, so the value found later shows that the state is written on
        // close and not earlier.
        first.value = 5;
        window->CloseWindow();
    }
    auto [window, restored] = open(again);
    EXPECT_NEAR(restored->GetVisibleX().start, 0.2, 1e-9);
    EXPECT_NEAR(restored->GetVisibleX().end, 0.4, 1e-9);
    EXPECT_NEAR(restored->GetVisibleY().start, 0.6, 1e-9);
    EXPECT_NEAR(restored->GetVisibleY().end, 0.7, 1e-9);
    // The value goes from one graph object to another, which shows that it came through the stored
    // state.
    EXPECT_EQ(again.value, 5);
    window->CloseWindow();
}

TEST_F(GraphEditorTest, AGraphDestroyedFirstLeavesTheEditor) {
    auto early = std::make_unique<CurveGraph>(Response);
    early->flags.Set(YGraphFlag::Overlay);
    editor.AddGraph(*early);
    editor.AddGraph(curve);
    Show();
    const size_t children = editor.GetChildren().size();
    // The graph goes while the window is open. It must take itself out of the editor, since the
    // repaint, the click and the storing below would otherwise reach a destroyed object.
    early.reset();
    EXPECT_EQ(editor.GetGraphs(), std::vector<YGraph*>{&curve});
    EXPECT_EQ(editor.GetChildren().size(), children - 1) << "its overlay painter went with it";
    editor.RepaintNow();
    desktop.Click(AtNormalised(0.5, 0.5));
    YXMLItem state;
    editor.StoreState(state);
    // The remaining graph moves up to the first place and is stored there.
    EXPECT_TRUE(state.HasSubItem("graph0"));
    EXPECT_FALSE(state.HasSubItem("graph1"));
}

TEST_F(GraphEditorTest, ByDefaultLabelsItsAxesInPercentsEverySixtyAndThirtyPixels) {
    std::vector<YString> texts;
    editor.SetFormatter(YGraphAxis::X, [&](const YGraphEditor& self, double value) {
        texts.push_back(YGraphEditor::FormatPercentValue(self, value));
        return texts.back();
    });
    Show();
    // Drops the texts of the paints made on opening, so the count below belongs to a single
    // repaint.
    texts.clear();
    editor.RepaintNow();
    const YRect& area = editor.GetGraphArea();
    ASSERT_GE(texts.size(), 2u);
    // The two ends are formatted first and the steps between them after.
    EXPECT_EQ(texts[0], "0.00%");
    EXPECT_EQ(texts[1], "100.0%");
    // A width of 454, for example, holds 454 / 60 = 7 whole steps, so there are 6 inner labels and
    // 8 with the ends. The Y axis counts the same way with 30 pixels.
    EXPECT_EQ(int(texts.size()), 2 + area.Width() / 60 - 1);
    // One label for each end and each inner step of both axes.
    EXPECT_EQ(int(editor.GetLabelRects().size()), int(texts.size()) + 2 + area.Height() / 30 - 1);
    EXPECT_TRUE(editor.GetGridValues(YAxis::X).empty()) << "the default labels leave nothing to snap to";
}

} // namespace
