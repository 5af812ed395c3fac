/*
 * Tests the envelope graph, its context menu and the envelope editors through simulated mouse,
 * wheel and key input. The fixture shares one envelope and its lock between test and graph, so a
 * test can replace points as a host thread would. A menu or dialog blocks in its modal loop, so
 * what should happen inside it is queued before the click that opens it. Changes are posted, hence
 * the short `Advance` before they are counted.
 */
#include "base/YRandom.h"
#include "base/xml/YXMLItem.h"
#include "editors/envelope/YEnvelopeEditor.h"
#include "editors/envelope/YEnvelopeGraph.h"
#include "editors/envelope/YEnvelopeGraphMenu.h"
#include "editors/graphs/YGraphEditor.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/tests/support/ControlRig.h"

#include <cmath>

namespace {

using Point = YEnvelopePoint;

/// A graph editor of 400 x 300 with a graph on an envelope that another thread could read under `lock`.
class EnvelopeGraphs : public YTest::ControlRig {
protected:
    // `editor` is a member initialised by `Add`, so it already exists when this body connects the
    // graph to it.
    EnvelopeGraphs() {
        envelope.points.resize(3);
        envelope.points[0].Set(0, 0.2);
        envelope.points[1].Set(0.5, 0.9, 0.5);
        envelope.points[2].Set(1, 0.4);
        // The ends are fixed in x, which also protects them from deletion; several tests count on
        // two points being left.
        envelope.points[0].SetFlag(Point::FixedX);
        envelope.points[2].SetFlag(Point::FixedX);
        graph.SetLock(&lock);
        graph.SetEnvelope(&envelope);
        editor.AddGraph(graph, true);
        Fix(editor, {400, 300});
        changes = &Count(graph.parameterChangeEvent);
    }
    /// The window stores its graphs' state as it closes, while they are still there.
    ~EnvelopeGraphs() override { window.CloseWindow(); }

    /// The screen point of an envelope value.
    YPoint At(double x, double y) const {
        // The graph's pixels are relative to the editor, so the editor's screen position is added.
        return editor.GetScreenPosition() +
               YPoint{int(std::lround(graph.ToPixelX(x))), int(std::lround(graph.ToPixelY(y)))};
    }
    void Settle() { Advance(20); }

    // Members are destroyed in reverse order, so the envelope and the lock, declared before the
    // graph that points to them, outlive it.
    YEnvelope envelope;
    YLock lock;
    YEnvelopeGraph graph;
    YGraphEditor& editor = Add<YGraphEditor>("graph");
    const int* changes = nullptr;
};

TEST_F(EnvelopeGraphs, TheDrawnCurveIsTheCurveThatTheAudioReads) {
    // Two different curve types and a smoothed point make sure that more than straight lines is
    // compared.
    envelope.points[0].type = YCurveType::Exponential;
    envelope.points[0].c = -0.7;
    envelope.points[1].type = YCurveType::Sines;
    envelope.points[1].smoothX1 = 0.6;
    Show();
    const std::vector<double>& drawn = graph.GetDrawnCurve();
    ASSERT_EQ(int(drawn.size()), editor.GetGraphArea().Width());
    YEnvelopeComputer audio(envelope);
    for (size_t column = 0; column < drawn.size(); ++column) {
        const double x = graph.GetDrawnStart() + double(column) * graph.GetDrawnStep();
        ASSERT_NEAR(drawn[column], audio.ValueAt(x), 1e-12) << x;
    }
    // The last column lies exactly on x = 1, so the step is the range divided by the number of
    // columns less one.
    EXPECT_NEAR(graph.GetDrawnStart() + double(drawn.size() - 1) * graph.GetDrawnStep(), 1.0, 1e-9);
}

TEST_F(EnvelopeGraphs, ADoubleClickInsertsAPointThatADragThenMoves) {
    Show();
    DoubleClick(At(0.25, 0.5));
    Settle();
    ASSERT_EQ(envelope.GetCount(), 4);
    // The tolerance of 0.01 covers the rounding to whole pixels in `At`.
    EXPECT_NEAR(envelope.points[1].x, 0.25, 0.01);
    EXPECT_NEAR(envelope.points[1].y, 0.5, 0.01);
    EXPECT_EQ(envelope.points[1].type, envelope.points[0].type) << "it takes the curve of the point before it";
    EXPECT_GE(*changes, 1);

    Drag(At(0.25, 0.5), At(0.3, 0.7));
    Settle();
    EXPECT_NEAR(envelope.points[1].x, 0.3, 0.01);
    EXPECT_NEAR(envelope.points[1].y, 0.7, 0.01);
    EXPECT_FALSE(graph.IsActionRunning());

    DoubleClick(At(0.3, 0.7));
    EXPECT_EQ(envelope.GetCount(), 3) << "a double click on a point deletes it";
    DoubleClick(At(0, 0.2));
    EXPECT_EQ(envelope.GetCount(), 3) << "but not a point that is fixed";
}

TEST_F(EnvelopeGraphs, KeysSelectAndDelete) {
    Show();
    editor.SetFocus();
    // Ctrl+A takes all three points, including the fixed ends, so the deletion itself has to spare
    // them.
    PressKey('A', YButtons::Ctrl);
    EXPECT_EQ(envelope.CountSelected(), 3);
    PressKey(YKey::Delete);
    Settle();
    EXPECT_EQ(envelope.GetCount(), 2) << "the fixed ends stay";
    EXPECT_GE(*changes, 1);
}

TEST_F(EnvelopeGraphs, ACurvatureDragLevelWithItsSegmentKeepsItsCurvature) {
    envelope.points[1].Set(0.5, 0.4);
    envelope.points[1].type = YCurveType::Bezier;
    envelope.points[1].c = 0.3;
    envelope.points[1].cx = 0.2;
    envelope.points[2].y = 0.4; // level with the point before
    Show();
    const YPointF handle = graph.GetCurvatureHandle(1);
    // The drag moves along both axes, so that it can be seen that one is ignored and the other
    // followed.
    Drag(At(handle.x, handle.y), At(handle.x + 0.1, handle.y + 0.2));
    // Dividing by the segment's height of zero would give an infinite or undefined curvature,
    // which would then spread to the computed values.
    ASSERT_TRUE(std::isfinite(envelope.points[1].c));
    EXPECT_EQ(envelope.points[1].c, 0.3) << "no curvature can be read from a level segment";
    EXPECT_NE(envelope.points[1].cx, 0.2) << "the other axis still follows";
    EXPECT_TRUE(std::isfinite(YEnvelopeComputer(envelope).ValueAt(0.75)));
}

TEST_F(EnvelopeGraphs, ASmoothingDragWithoutRoomKeepsItsSize) {
    // Two points fixed at the same x leave the first no room to its right.
    envelope.points[1].Set(0.5, 0.3);
    envelope.points[1].SetFlag(Point::FixedX);
    // With both flags off the right side has a factor of its own, which is the one that this test
    // watches.
    envelope.points[1].SetFlag(Point::LockSides, false);
    envelope.points[1].SetFlag(Point::Proportional, false);
    envelope.points[1].smoothX2 = 0.25;
    Point twin;
    twin.Set(0.5, 0.8);
    twin.SetFlag(Point::FixedX);
    envelope.points.insert(envelope.points.begin() + 2, twin);
    Show();
    Drag(At(0.5, 0.3) + YPoint{7, 0}, At(0.5, 0.3));
    // The room to the right is 0.5 - 0.5 = 0, and a factor worked out by dividing by it would not
    // be finite.
    ASSERT_TRUE(std::isfinite(envelope.points[1].smoothX2));
    EXPECT_EQ(envelope.points[1].smoothX2, 0.25);
    EXPECT_TRUE(std::isfinite(YEnvelopeComputer(envelope).ValueAt(0.5)));
}

TEST_F(EnvelopeGraphs, AStrokeKeepsTheCurrentPointOnTheNewOne) {
    envelope.points.erase(envelope.points.begin() + 1);
    Show();
    // `InsertPoint` takes pixels relative to the editor, so the screen position that `At` adds is
    // taken off again.
    const auto pixel = [&](double x, double y) { return At(x, y) - editor.GetScreenPosition(); };
    for (const double x : {0.2, 0.3, 0.4}) {
        const YPoint at = pixel(x, 0.6);
        graph.InsertPoint(editor, at.x, at.y, -1);
        ASSERT_GE(graph.GetCurrentPoint(), 0);
        // The position is compared and not the index, because removing a point in the middle of
        // the stroke shifts the indices after it.
        EXPECT_NEAR(envelope.points[size_t(graph.GetCurrentPoint())].x, x, 0.01);
    }
    // Two ends and three inserted points make five. Those at 0.2, 0.3 and 0.4 are level, so the
    // one at 0.3 is dropped.
    EXPECT_EQ(envelope.GetCount(), 4) << "the point between two on a straight line goes";
}

TEST_F(EnvelopeGraphs, ADragSurvivesTheOwnerReplacingThePoints) {
    Show();
    const YPoint from = At(0.5, 0.9);
    MoveMouse(from);
    System().Press(Button::Left);
    MoveMouse(from + YPoint{10, 10});
    ASSERT_TRUE(graph.IsActionRunning());
    {
        // The host loads a state with a single point meanwhile.
        const YMutexLocker locker(lock);
        // The dragged point had index 1, which no longer exists when the mouse moves again.
        envelope.points.resize(1);
    }
    MoveMouse(from + YPoint{30, 20});
    System().Release(Button::Left);
    Settle();
    EXPECT_EQ(envelope.GetCount(), 1);
    EXPECT_FALSE(graph.IsActionRunning());
}

TEST_F(EnvelopeGraphs, TheWheelSmoothsAndCtrlRightDragErases) {
    Show();
    Wheel(At(0.5, 0.9), 2);
    // Two notches of the wheel give 0.1 on both sides, thus 0.05 for each notch.
    EXPECT_NEAR(envelope.points[1].smoothX1, 0.1, 1e-12);
    EXPECT_NEAR(envelope.points[1].GetRightSmoothing(), 0.1, 1e-12);
    // The stroke passes x = 0.5 at the height 0.5 while the point is at 0.9, so erasing goes by x
    // alone.
    Drag(At(0.45, 0.5), At(0.55, 0.5), Button::Right, YButtons::Ctrl);
    EXPECT_EQ(envelope.GetCount(), 2);
}

TEST(EnvelopeMenuIcons, TheFreeCurveBendsTowardsItsControlPointInTheBottomRight) {
    // Its picture from (0, 0) to (1, 1), with the control point at (1, 0.2), passes its middle column at about 0.17,
    // far below the diagonal.
    const auto icons = YEnvelopeGraphMenu::DrawCurveIcons(YColor::FromRGB(255, 255, 255), 1);
    const YBitmap& free = *icons[size_t(YCurveType::Bezier)];
    // Column 24 is the middle, 3 + 21. For the control point (1, 0.2), x = 2t - t² reaches 0.5 at
    // t = 0.293, where y is about 0.17. The row is then 45 - 7.14, rounded to 38, whereas the
    // diagonal would pass at row 24.
    const int middle = 3 + 21, row = int(std::lround(45 - 42 * 0.17));
    const auto lit = [&](int y) { return free.GetPixel({middle, y}).Alpha() > 0; };
    EXPECT_TRUE(lit(row) || lit(row - 1) || lit(row + 1));
    // Rows 3 to 34 of this column must be empty. The dot of the handle does not disturb this, as
    // it sits at the right edge.
    for (int y = 3; y < row - 3; ++y)
        EXPECT_FALSE(lit(y)) << y;
}

TEST_F(EnvelopeGraphs, TheMenuActsOnThePointsThatItWasOpenedFor) {
    Show();
    // The right click returns when the menu has closed, so these steps are queued first and run in
    // the menu's modal loop, where the menu is the newest window.
    Queue([&] {
        auto* menu = dynamic_cast<YEnvelopeGraphMenu*>(YControl::GetWindows().back());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->GetCaption(), "Point properties");
        EXPECT_EQ(menu->Find("Distribute"), nullptr);
        {
            const YMutexLocker locker(lock); // the owner loads a state with fewer points
            // The menu was opened for index 2, which is now gone, so the three calls below must
            // leave the remaining point alone.
            envelope.points.resize(1);
        }
        menu->OnRandomize();
        menu->OnClearCurvature();
        menu->DeletePoints();
        menu->EndModal(YModalValue::Ok);
    });
    Click(At(1, 0.4), Button::Right);
    EXPECT_EQ(envelope.GetCount(), 1);

    // Over empty space it lists all points.
    envelope = YEnvelope();
    envelope.points.resize(8);
    // Eight points at multiples of 1/8, the last at 0.875, all at the same height, so that any
    // shift by `OnRandomize` can be read from y.
    for (int index = 0; index < 8; ++index)
        envelope.points[size_t(index)].Set(index / 8.0, 0.5);
    // A fixed state of the random generator makes the run repeatable.
    YRandom::GetGlobal().SetState(1);
    Queue([&] {
        auto* menu = dynamic_cast<YEnvelopeGraphMenu*>(YControl::GetWindows().back());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->GetCaption(), "Properties of all points");
        menu->OnRandomize();
        menu->OnDistribute();
        menu->EndModal(YModalValue::Ok);
    });
    Click(At(0.5, 0.05), Button::Right);
    for (const Point& point : envelope.points)
        EXPECT_LE(std::abs(point.y - 0.5), 0.1 + 1e-9);
    // Seven gaps between 0 and 0.875 put the point with index 3 at 0.375.
    EXPECT_NEAR(envelope.points[3].x, 3 * 0.875 / 7, 1e-12);
}

TEST_F(EnvelopeGraphs, TheHostMayCloseTheEditorWhileTheMenuIsOpen) {
    Show();
    Queue([&] {
        {
            const YMutexLocker locker(lock); // a state arrives too
            envelope.points.clear();
        }
        // Closes the window from within the menu's modal loop, so `Execute` has to return without
        // using the editor.
        window.CloseWindow();
    });
    Click(At(0.5, 0.9), Button::Right);
    Advance(20);
    EXPECT_EQ(envelope.GetCount(), 0);
    EXPECT_FALSE(window.IsWindowShown());
}

TEST_F(EnvelopeGraphs, TheStepSequencerOfTheMenuMakesFlatSteps) {
    Show();
    graph.fillBase = 0.25;
    Queue([&] {
        auto* menu = dynamic_cast<YEnvelopeGraphMenu*>(YControl::GetWindows().back());
        ASSERT_NE(menu, nullptr);
        // `OnStepSequencer` blocks in a modal loop of its own, so the step that accepts it must be
        // queued before the call. The menu then closes by itself.
        Queue([&] { YControl::GetWindows().back()->EndModal(YModalValue::Ok); });
        menu->OnStepSequencer();
    });
    Click(At(0.5, 0.05), Button::Right);
    // The graph's sequencer had no steps yet, so it starts with 8, all at `fillBase`.
    ASSERT_EQ(envelope.GetCount(), 8);
    for (int step = 0; step < 8; ++step) {
        EXPECT_DOUBLE_EQ(envelope.points[size_t(step)].x, step / 8.0);
        EXPECT_FLOAT_EQ(float(envelope.points[size_t(step)].y), 0.25f);
        EXPECT_EQ(envelope.points[size_t(step)].type, YCurveType::Stairs);
    }
}

TEST_F(EnvelopeGraphs, ABorrowedEnvelopeIsNotTakenFromAWindowState) {
    YXMLItem stored;
    graph.Store(stored);
    // The stored state has three points and the envelope now two, so loading it into the envelope
    // would show in the count.
    envelope.points.pop_back();
    graph.Load(stored);
    EXPECT_EQ(envelope.GetCount(), 2);

    // A graph that was given no envelope uses its own, and that one is restored from the state.
    YEnvelopeGraph own;
    own.Load(stored);
    EXPECT_EQ(own.GetEnvelope().GetCount(), 3);
}

using EnvelopeEditors = YTest::ControlRig;

TEST_F(EnvelopeEditors, CancelPutsTheEnvelopeBackUnderTheLockAndTellsOfIt) {
    YEnvelope& envelope = Variable(YEnvelope());
    envelope.AddEndPoints(0, 1);
    const YEnvelope before = envelope;
    YLock& lock = window.KeepAlive(std::make_unique<YLock>());
    Show();
    // Cancel comes first and restores the two end points, so the accepted pass starts from the
    // same envelope and again expects three.
    for (const bool accept : {false, true}) {
        YEnvelopeEditor dialog(&window, "signalenvelopeeditor", "Edit signal shape", envelope, &lock);
        const int& changes = Count(dialog.GetGraph().parameterChangeEvent);
        Queue([&] {
            YGraphEditor& graph = dialog.GetGraphEditor();
            const YRect area = graph.GetGraphArea();
            // A quarter of the width right of the centre is x = 0.75 at the height 0.5, while the
            // line from 0 to 1 is at 0.75 there.
            DoubleClick(graph.GetScreenPosition() + area.Center() + YPoint{area.Width() / 4, 0}); // off the line
            Advance(20);
            EXPECT_EQ(envelope.GetCount(), 3);
            dialog.EndModal(accept ? YModalValue::Ok : YModalValue::Cancel);
        });
        dialog.ShowModal(&window);
        Advance(20);
        EXPECT_EQ(envelope == before, !accept);
        EXPECT_EQ(changes, accept ? 1 : 2) << "the edit, and the restoring";
    }
}

TEST_F(EnvelopeEditors, APresetShowsItsCurveOnlyInTheRangesItWasStoredIn) {
    YEnvelope& envelope = Variable(YEnvelope());
    envelope.AddEndPoints(0, 1);
    auto& control = Add<YEnvelopeEditorControl>("Transform", &envelope);
    Show();
    YXMLItem preset("Preset");
    control.GetPresets().StorePreset(preset);
    EXPECT_NE(control.GetPresets().DrawPreview(preset, control), nullptr);

    // The preset was stored with another lower limit, so its picture would be out of scale with
    // the present range.
    envelope.minY = -1;
    EXPECT_EQ(control.GetPresets().DrawPreview(preset, control), nullptr);
    control.GetPresets().LoadPreset(preset);
    EXPECT_EQ(envelope.minY, -1) << "loading keeps the ranges";
    EXPECT_EQ(envelope.GetCount(), 2);

    // Without an envelope the control has nothing to edit and is disabled.
    auto& empty = Add<YEnvelopeEditorControl>("empty");
    EXPECT_FALSE(empty.IsEnabled());
}

} // namespace
