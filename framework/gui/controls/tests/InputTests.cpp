/*
 * Plays mouse, keyboard and timer input into a simulated desktop and checks which control receives
 * it. Most tests share a window of three probes, which record their events and can be given a
 * handler of their own. A test moves, presses or types through the desktop, then reads the probes'
 * counts, hover, focus and capture. The last test instead plays random input at windows whose
 * handlers destroy controls while events are being delivered.
 */
#include "gui/controls/YPanel.h"
#include "gui/controls/tests/Probe.h"

#include <random>

namespace {

using Button = YTest::Screen::Button;
using enum YSystemEvent::Kind;

/// A window with `a` above a panel that holds `b` and `c`.
class Input : public testing::Test {
protected:
    // Runs after all members below are made, so the window opens with its full tree.
    Input() { desktop.Open(window); }

    // The order of these members matters: each reference is made from one above it, and the window
    // is destroyed before the desktop it was opened on.
    YTest::Desktop desktop;
    YWindow window{nullptr, "Input"};
    YLayout& column = window.AddLayout<YLayoutVertical>();
    Probe& a = column.Create<Probe>("a", YSize{200, 40});
    YPanel& panel = column.Create<YPanel>("panel");
    YLayout& row = panel.AddLayout<YLayoutHorizontal>();
    Probe& b = row.Create<Probe>("b");
    Probe& c = row.Create<Probe>("c");
};

TEST_F(Input, AClickNeedsItsPressAndReleaseOnOneControl) {
    int left = 0, right = 0, twice = 0, onPanel = 0;
    b.leftClickEvent.Add([&] { ++left; });
    b.rightClickEvent.Add([&] { ++right; });
    b.doubleClickEvent.Add([&] { ++twice; });
    panel.leftClickEvent.Add([&] { ++onPanel; });

    // Pressing on one control and releasing on another, in either direction, is a click on
    // neither.
    desktop.Drag(desktop.At(b), desktop.At(c));
    desktop.Drag(desktop.At(c), desktop.At(b));
    EXPECT_EQ(left, 0);
    desktop.Click(b);
    desktop.Click(b, Button::Right);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
    desktop.DoubleClick(desktop.At(b));
    EXPECT_EQ(twice, 1);
    // Both clicks of the double click count as left clicks as well: 1 + 2 = 3.
    EXPECT_EQ(left, 3);
    EXPECT_EQ(onPanel, 0);
    EXPECT_FALSE(b.HasMouseCapture() || panel.IsButtonHeld() || window.IsButtonHeld());
}

TEST_F(Input, ADragStaysWithItsControlAndTheHoverCatchesUp) {
    desktop.MoveMouse(desktop.At(b));
    EXPECT_TRUE(b.IsHovered() && panel.IsHovered());
    desktop.System().Press(Button::Left);
    const int moves = b.Count(MouseMove);
    desktop.MoveMouse({1, 1});
    desktop.MoveMouse(desktop.At(a));
    // Both moves go to the pressed control, though the pointer is off it, and the control below
    // the pointer hears nothing.
    EXPECT_EQ(b.Count(MouseMove), moves + 2);
    EXPECT_EQ(a.Count(MouseMove), 0);

    desktop.System().Release(Button::Left);
    EXPECT_EQ(b.Count(LeftUp), 1);
    // The hover is brought up to date by the release itself, without another move: b is left once
    // and a is hovered at once.
    EXPECT_EQ(b.Count(MouseEnter), 1);
    EXPECT_EQ(b.Count(MouseLeave), 1);
    EXPECT_TRUE(a.IsHovered());
    desktop.MoveMouse({1, 1});
    EXPECT_FALSE(a.IsHovered() || window.IsHovered());
}

TEST_F(Input, LosingTheCaptureEndsThePress) {
    desktop.MoveMouse(desktop.At(b));
    desktop.System().Press(Button::Left);
    // Opening a second window takes the capture away in the middle of a press. The press must end
    // there, since the release may never reach b.
    YWindow other(nullptr, "Other");
    desktop.Open(other);
    EXPECT_FALSE(b.IsButtonHeld() || b.HasMouseCapture());
    EXPECT_EQ(b.Count(MouseLeave), 1);
}

TEST_F(Input, DisabledControlsGetNoMouseAndUnhandledWheelsRise) {
    auto& inner = a.Create<Probe>("inner");
    a.UpdateLayout();
    inner.SetSize({20, 20});
    desktop.Wheel(desktop.At(inner), 1);
    desktop.Click(inner);
    // The wheel that inner leaves unhandled rises to its parent, but the press on inner does not.
    EXPECT_EQ(a.Count(MouseWheel), 1);
    EXPECT_EQ(a.Count(LeftDown), 0);

    // With its children disabled, a takes the press meant for inner, whose count stays at the 1
    // from before.
    a.childrenEnabled = false;
    desktop.Click(inner);
    EXPECT_EQ(inner.Count(LeftDown), 1);
    EXPECT_EQ(a.Count(LeftDown), 1);
}

TEST_F(Input, TheFocusFollowsTheTreeAndAvoidsWhatCannotTakeIt) {
    EXPECT_TRUE(a.IsFocused());
    desktop.PressKey(YKey::Tab);
    // The panel has the focus in the sense that one of its children is focused.
    EXPECT_TRUE(b.IsFocused() && panel.HasFocus());
    // The arrow key goes on from b to c, so the next Tab wraps around to a.
    desktop.PressKey(YKey::Right);
    desktop.PressKey(YKey::Tab);
    EXPECT_TRUE(a.IsFocused());
    // Going backwards from a would reach c first; without its tab stop it is passed over.
    c.tabStop = false;
    desktop.PressKey(YKey::Tab, YButtons::Shift);
    EXPECT_TRUE(b.IsFocused());
    b.events.clear();
    desktop.Type("x");
    EXPECT_EQ(b.Count(Character), 1);

    panel.SetVisible(false);
    EXPECT_TRUE(a.IsFocused());
    a.SetEnabled(false);
    // With the panel hidden and a disabled nobody can take the focus. Having ended without it, a
    // must have lost it as often as it gained it.
    EXPECT_EQ(window.GetFocusedControl(), nullptr);
    EXPECT_EQ(a.Count(ControlFocusGained), a.Count(ControlFocusLost));
}

TEST_F(Input, ShortcutsComeBeforeOrAfterTheFocusedControl) {
    int before = 0, after = 0;
    window.AddShortcut(
        'A', YButtons::Ctrl, &window, [&] { ++before; }, YControl::ShortcutPhase::BeforeChildren);
    window.AddShortcut('B', 0, &window, [&] { ++after; });
    // This handler swallows every key, so only a shortcut that comes before the children can still
    // fire. Plain A does not fire it, as the modifier must match too.
    a.onEvent = [](const YSystemEvent& event) { return event.IsKeyboard(); };
    desktop.PressKey('A', YButtons::Ctrl);
    desktop.PressKey('A');
    desktop.PressKey('B');
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);

    a.onEvent = nullptr;
    desktop.PressKey('B');
    EXPECT_EQ(after, 1);
    // Keys that nobody wants belong to the host.
    EXPECT_TRUE(desktop.System().SendKey('B', false));
    EXPECT_FALSE(desktop.System().SendKey(YKey::Space, true));
}

TEST_F(Input, F1AndDroppedFilesGoToTheControlUnderThePointer) {
    const YControl* asked = nullptr;
    YDialogHooks::Get().showHelp = [&](YControl& control, bool) { asked = &control; };
    desktop.MoveMouse(desktop.At(c));
    desktop.PressKey(YKey::F1);
    // The pointer decides, not the keyboard focus.
    EXPECT_EQ(asked, &c);

    b.acceptsDroppedFiles = true;
    // The pointer is still over c, which takes no files, so the drop is refused even though b
    // would accept it.
    EXPECT_FALSE(desktop.System().DropFiles({"/take.wav"}));
    desktop.MoveMouse(desktop.At(b));
    EXPECT_TRUE(desktop.System().DropFiles({"/take.wav"}));
    EXPECT_EQ(b.dropped, std::vector<YString>{"/take.wav"});
}

TEST_F(Input, CursorsFollowLinksEdgesAndTheForcedOne) {
    b.link = true;
    desktop.MoveMouse(desktop.At(b));
    EXPECT_TRUE(desktop.ShowsCursor(YStdCursor::Link));
    {
        // Forces the cursor for as long as this object lives, hence the block around it.
        const YCursorOverride busy(YStdCursor::Wait);
        EXPECT_TRUE(desktop.ShowsCursor(YStdCursor::Wait));
    }
    desktop.MoveMouse(desktop.At(window, {1, window.GetHeight() / 2}));
    EXPECT_TRUE(desktop.ShowsCursor(YStdCursor::ArrowLR));
    desktop.MoveMouse(desktop.At(window, {20, 1}));
    EXPECT_TRUE(desktop.ShowsCursor(YStdCursor::Size));
}

TEST_F(Input, AControlMayBeDeletedInItsOwnHandler) {
    // Gives b as many links from outside as possible, a key registration and a timer, which its
    // deletion has to undo.
    b.RegisterKeyControl();
    b.StartTimer(10);
    b.onEvent = [&](const YSystemEvent& event) {
        if (event.kind == LeftDown)
            window.DeleteChild(panel);
        // The probe that owns this handler is gone after the deletion, so the answer may use only
        // the parameter.
        return event.kind == LeftDown;
    };
    const YControlRef<Probe> watched = &b;
    // The press deletes b, so the move and the release that follow must find no captured control.
    desktop.Drag(b, {5, 5});
    EXPECT_EQ(watched, nullptr);
    EXPECT_EQ(window.GetFocusedControl(), nullptr);

    // Time enough for the 10 ms timer to fall due several times, and keys that might still be sent
    // to the deleted control.
    desktop.Advance(50);
    desktop.PressKey('Q');
    desktop.PressKey(YKey::Tab);
    desktop.Click(a);
    EXPECT_TRUE(a.IsFocused());
    EXPECT_EQ(a.Count(LeftUp), 1);
}

/// Meant for the sanitizers: handlers of every kind of event hide, add and delete controls, and the window itself.
TEST(RandomInput, LeavesNoLinkDangling) {
    YTest::Desktop desktop(std::make_shared<YTest::PlainStyle>(), {400, 300});
    // The fixed seed lets a failing run be repeated.
    std::minstd_rand random(1);
    const auto below = [&](int limit) { return int(random() % unsigned(limit)); };
    std::unique_ptr<YWindow> window;
    int mutations = 0;

    // Fills a parent with three probes and goes one level deeper while depth is above 0; from
    // depth 1 this makes 3 + 9 = 12 probes.
    std::function<void(YControl&, int)> populate = [&](YControl& parent, int depth) {
        auto& line = parent.AddLayout<YLayoutClient>(YAxis(depth % 2));
        for (int count = 0; count < 3; ++count) {
            auto& probe = line.Create<Probe>("", YSize{15, 15});
            probe.hoverLook = probe.passPresses = count == 1;
            probe.onEvent = [&, self = &probe](const YSystemEvent&) {
                // Five values in 400 change the tree, about one event in 80. Of the others about
                // one in seven is reported as handled, so that events also end at different
                // levels.
                const int choice = below(400);
                if (choice > 4)
                    return choice % 7 == 0;
                ++mutations;
                if (choice == 0)
                    window.reset();
                else if (choice == 1)
                    self->GetParent()->DeleteChild(*self);
                else if (choice == 2)
                    self->GetParent()->DeleteChildren();
                else if (choice == 3)
                    self->SetVisible(false);
                else
                    self->SetEnabled(false);
                // A constant, because self and even the window may be gone by now.
                return true;
            };
            if (depth > 0)
                populate(probe, depth - 1);
        }
    };

    for (int step = 0; step < 4000; ++step) {
        // A new window replaces one that a handler destroyed, and every hundredth step one that
        // may have few controls left.
        if (!window || step % 100 == 0) {
            window = std::make_unique<YWindow>(nullptr, "Random");
            window->autoSaveState = false;
            populate(*window, 1);
            desktop.Open(*window);
            continue;
        }
        // Both coordinates run from 4 pixels before the window to 4 past its size, so its edges
        // and the outside are hit as well.
        const YPoint point =
            desktop.At(*window, {below(window->GetWidth() + 9) - 4, below(window->GetHeight() + 9) - 4});
        switch (below(6)) {
        case 0: desktop.System().Press(Button(below(3)), below(4) == 0); break;
        case 1: desktop.System().Release(Button(below(3))); break;
        case 2: desktop.PressKey(YKey::Tab); break;
        case 3: desktop.Advance(10); break;
        default: desktop.MoveMouse(point);
        }
    }
    // Guards the test itself: if the input hardly reached the handlers, surviving it would prove
    // nothing.
    EXPECT_GT(mutations, 20);
}

} // namespace
