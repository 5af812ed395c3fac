/*
 * Drives windows through the offscreen back end and checks what reached them and the screen. The
 * fixture sets up a screen and one visible main window; a test then plays input or lets time pass,
 * and compares the windows' logs or pixels with what it expects. TakeLog empties the log, so an
 * expectation covers only what came since the last one. Nothing here waits for real time: delays
 * pass through Advance, or while a gesture waits for mouse input to be allowed.
 */
#include "base/YException.h"
#include "base/events/YEvent.h"
#include "base/events/YEventTarget.h"
#include "base/xml/YXMLItem.h"
#include "gui/windowing/YClipboard.h"
#include "gui/windowing/YInvalidator.h"
#include "gui/windowing/tests/support/RecordingWindow.h"
#include "gui/windowing/tests/support/Screen.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

using YTest::RecordingWindow;

namespace {

// Right and bottom are inclusive: 100 to 299 is 200 wide and 100 to 199 is 100 high. Logged points
// are relative to the window, so screen point 110,120 shows as 10,20.
constexpr YRect kMainRect{100, 100, 299, 199}, kOtherRect{400, 100, 499, 199};

struct Windowing : testing::Test {
    Windowing() {
        main->Show();
        main.logsMoves = true;
    }

    // Both logs are emptied, so the focus changes made here do not show up in a test's
    // expectations.
    void Focus(RecordingWindow& window) {
        window->Show();
        window->Activate();
        main.TakeLog();
        window.TakeLog();
    }

    // Declared before the window, so that the manager it installs is in place when the window is
    // built.
    YTest::Screen screen{{800, 600}};
    RecordingWindow main{kMainRect};
};

TEST_F(Windowing, AWindowWithoutTheFocusGetsOnlyPressesUnlessItIsAMenu) {
    screen.MoveMouse({110, 110});
    screen.System().TurnWheel(120);
    EXPECT_EQ(main.TakeLog(), "");

    // The press itself brings the focus, which is logged ahead of it; from then on moves arrive
    // too.
    screen.Click({110, 120});
    screen.MoveMouse({111, 121});
    EXPECT_EQ(main.TakeLog(), "Focus+; LeftDown 10,20; LeftUp 10,20; Move 11,21; ");

    RecordingWindow menu(kOtherRect);
    menu.traits.popupMenu = menu.logsMoves = true;
    menu->Show();
    // Merely moving over the menu takes the focus from main, with no press.
    screen.MoveMouse({405, 105});
    EXPECT_EQ(menu.TakeLog(), "Focus+; Move 5,5; ");
    EXPECT_EQ(main.TakeLog(), "Focus- to ours; ");
    EXPECT_EQ(main.leaves, 1);
}

TEST_F(Windowing, ADoubleClickThatNobodyTakesComesAgainAsAPress) {
    Focus(main);
    // Each click first moves the pointer, which would otherwise add a Move entry.
    main.logsMoves = false;
    // Refusing the right double click makes a RightDown follow RightDouble. The left one is
    // accepted, so no second LeftDown comes.
    main.onEvent = [](const YSystemEvent& event) { return event.kind != YSystemEvent::RightDoubleClick; };
    screen.DoubleClick({101, 102}, YTest::Screen::Button::Right);
    EXPECT_EQ(main.TakeLog(), "RightDown 1,2; RightUp 1,2; RightDouble 1,2; RightDown 1,2; RightUp 1,2; ");
    screen.DoubleClick({101, 102});
    EXPECT_EQ(main.TakeLog(), "LeftDown 1,2; LeftUp 1,2; LeftDouble 1,2; LeftUp 1,2; ");
}

TEST_F(Windowing, AFailingHandlerIsReportedByWhatItHandledAndInputGoesOn) {
    // Static, so that the sink can use it without a capture; cleared because it outlives a single
    // run.
    static std::string reports;
    reports.clear();
    SetDiagnosticSink([](const YString& text) { reports += text.ToUTF8() + "; "; });
    Focus(main);
    main.onEvent = [](const YSystemEvent& event) -> bool {
        // The window logs an event before it calls this handler, so KeyUp and LeftDown are still
        // in the log although they throw.
        if (event.kind == YSystemEvent::KeyUp || event.kind == YSystemEvent::LeftDown)
            throw std::runtime_error("broken");
        return true;
    };
    screen.PressKey('A');
    screen.Click({110, 110});
    SetDiagnosticSink(nullptr);
    EXPECT_EQ(reports, "SYSTEM EXCEPTION! Processing keyboard event YSystemEvent::KeyUp; "
                       "SYSTEM EXCEPTION! WndProcMouse; ");
    EXPECT_EQ(main.TakeLog(), "KeyDown 65; Character 97; KeyUp 65; Move 10,10; LeftDown 10,10; LeftUp 10,10; ");
}

// At 99 ms after the close the move arrives but the wheel turn is lost; at 100 ms the wheel works
// again.
TEST_F(Windowing, ClicksButNotMovesAreSwallowedJustAfterAWindowCloses) {
    RecordingWindow dialog(kOtherRect);
    dialog->Show();
    Focus(main);
    dialog->Hide();
    screen.Advance(99);
    screen.MoveMouse({101, 102});
    screen.System().TurnWheel(120);
    screen.Advance(1);
    screen.System().TurnWheel(-120);
    EXPECT_EQ(main.TakeLog(), "Move 1,2; Wheel -120; ");
}

// The release follows the press with no time in between, well inside the span in which clicks are
// swallowed. It must still arrive, or the captured drag would never end.
TEST_F(Windowing, ADragStillEndsJustAfterAnotherWindowCloses) {
    RecordingWindow progress(kOtherRect);
    progress->Show();
    Focus(main);
    main.onEvent = [&](const YSystemEvent& event) {
        if (event.IsPress()) {
            main->SetMouseCapture(true);
            progress->Hide();
        }
        return true;
    };
    screen.Click({101, 102});
    EXPECT_TRUE(main.HasLogged("LeftUp"));
}

TEST_F(Windowing, AnOwnedDialogGetsInputAndItsBlockedOwnerDoesNot) {
    RecordingWindow dialog(kOtherRect);
    dialog->SetOwnerWindow(&main.window);
    Focus(dialog);
    main.traits.blocked = true;
    screen.Click({401, 102});
    screen.Click({101, 102});
    // The key shows in neither log: the click on main has taken the focus from the dialog, and
    // main is blocked.
    screen.PressKey('A');
    EXPECT_EQ(dialog.TakeLog(), "LeftDown 1,2; LeftUp 1,2; Focus- to ours; ");
    EXPECT_EQ(main.TakeLog(), "Blocked; ");
}

TEST_F(Windowing, CaptureFollowsThePointerOutsideAndEndsWhenAWindowIsActivated) {
    Focus(main);
    main->SetMouseCapture(true);
    // Outside the window, coordinates may be negative: 50 - 100 is -50, and 500 - 100 is 400.
    screen.MoveMouse({50, 500});
    main->SetMouseCapture(false);
    screen.MoveMouse({51, 500});
    EXPECT_EQ(main.TakeLog(), "Move -50,400; ");

    RecordingWindow other(kOtherRect);
    other->Show();
    main->SetMouseCapture(true);
    // Activating another window ends the capture first and moves the focus second; the move after
    // that is no longer reported to main.
    other->Activate();
    screen.MoveMouse({52, 500});
    EXPECT_EQ(main.TakeLog(), "CaptureLost; Focus- to ours; ");
}

// With keepFocus set, the title under the pointer decides: "Project - MIXER 1" leaves the focus
// where it is, without even a Focus- entry, while "Browser" takes it.
TEST_F(Windowing, OnlyAMixerCannotTakeTheFocusFromAWindowThatKeepsIt) {
    Focus(main);
    main.traits.keepFocus = true;
    screen.System().SwitchAway("Project - MIXER 1");
    EXPECT_TRUE(main->HasFocus());
    EXPECT_FALSE(main.HasLogged("Focus-"));
    screen.System().SwitchAway("Browser");
    EXPECT_TRUE(main.HasLogged("Focus-"));
}

TEST_F(Windowing, AModalLoopKeepsItsFirstResultAndPassesOnAQuit) {
    screen.Queue([&] {
        main->EndModal(4);
        main->EndModal(1);
    });
    EXPECT_EQ(main->RunModalLoop(), 4);

    screen.Queue([] { YWindows::GetInstance()->QuitMessageLoop(); });
    // A spare step, so that the loop cannot have ended merely by running out of steps.
    screen.Queue([] {});
    EXPECT_EQ(main->RunModalLoop(), YSystemWindow::Cancelled);
    // The quit that ended the modal loop must still be there for the loop outside it.
    EXPECT_EQ(screen.System().ProcessMessage(false), YWindowSystem::Message::Quit);
}

// The double click's handler runs a modal loop, and a step in that loop destroys both windows and
// the manager while their calls are still on the stack. The calls must unwind unharmed.
TEST_F(Windowing, AHostMayCloseEverythingFromInsideAModalLoop) {
    auto editor = std::make_unique<RecordingWindow>(kOtherRect);
    auto dialog = std::make_unique<RecordingWindow>(YRect{0, 0, 49, 49});
    std::string order;
    editor->onEvent = [&](const YSystemEvent& event) {
        if (event.IsDoubleClick()) {
            Focus(*dialog);
            const int result = (*dialog)->RunModalLoop();
            order += "result " + std::to_string(result) + "; ";
        }
        return false;
    };
    screen.Queue([&] {
        dialog.reset();
        editor.reset();
        // Runs only after the window calls have returned, which is why "result 2" comes before
        // "deleted".
        YWindows::GetInstance()->RunWhenUnwound([&] { order += "deleted; "; });
        YWindows::DestroyInstance();
    });
    // Stays in the queue if all goes well; a loop that went on after its window was gone would run
    // it and fail the test.
    screen.Queue([] { ADD_FAILURE() << "The loop outlived its window."; });
    (*editor)->Show();
    screen.DoubleClick({410, 110});
    EXPECT_EQ(order, "result 2; deleted; ");
}

TEST_F(Windowing, OnlyWhatWasInvalidatedReachesTheScreen) {
    const YColor before = main.color, after(0xFFFF8000);
    // Reading a pixel paints what is invalid, so the first full paint happens here in the old
    // colour.
    EXPECT_EQ(screen.GetPixel({299, 199}), before);
    main.color = after;
    main->InvalidateRect({0, 0, 9, 99});
    // Reaches past the right edge at 199, so it also checks that the excess does no harm.
    main->InvalidateRect({190, 0, 500, 99});
    EXPECT_EQ(screen.GetPixel({109, 150}), after);
    // The window fills its whole back buffer with the new colour, so the old colour here shows
    // that only the invalid parts were copied.
    EXPECT_EQ(screen.GetPixel({110, 150}), before);
    EXPECT_EQ(screen.GetPixel({299, 199}), after);
    EXPECT_EQ(main.newBuffers, 1);

    screen.System().Resize(main->GetWindowHandle(), {250, 100});
    EXPECT_EQ(screen.GetPixel({349, 199}), after);
    EXPECT_EQ(main.newBuffers, 2);
    EXPECT_EQ(main.TakeLog(), "Resize 250x100; ");
}

TEST_F(Windowing, RestoringGivesBackTheRectangleFromBeforeTheFirstMaximize) {
    main->Maximize();
    // The second call must neither replace the remembered rectangle with the maximized one nor log
    // another resize.
    main->Maximize();
    EXPECT_EQ(main->GetRect(), (YRect{0, 0, 799, 599}));
    main->Restore();
    EXPECT_EQ(main->GetRect(), kMainRect);
    EXPECT_EQ(main.TakeLog(), "Resize 800x600; Resize 200x100; ");
}

// A timer that throws every 10 ms must not disturb the others: 1000 ms at 25 ms each gives 40
// ticks.
TEST_F(Windowing, TimersKeepTheirRateAndMayDestroyEachOther) {
    int steady = 0, once = 0;
    YTimer failing([] { throw std::runtime_error("tick"); }), counter([&] { ++steady; });
    std::unique_ptr<YTimer> first, second;
    for (auto* timer : {&first, &second}) {
        *timer = std::make_unique<YTimer>([&] {
            // Whichever of the two fires first destroys both, itself included, so once ends at 1.
            first.reset();
            second.reset();
            ++once;
        });
        (*timer)->Start(20);
    }
    failing.Start(10);
    counter.Start(25);
    screen.Advance(1000);
    EXPECT_EQ(steady, 40);
    EXPECT_EQ(once, 1);

    // With no window visible, the count stands still however much time passes.
    main->Hide();
    screen.Advance(1000);
    EXPECT_EQ(steady, 40);
}

TEST_F(Windowing, RequestsFromOtherThreadsAreMergedAndNoneIsLost) {
    int repaints = 0;
    YInvalidator invalidator([&] {
        // Asks again from inside the first repaint; that request must lead to a second one and not
        // be taken as already served.
        if (++repaints == 1)
            invalidator.InvalidateAll();
    });
    screen.Advance(200);
    EXPECT_EQ(repaints, 0);
    std::thread([&] {
        for (int request = 0; request < 100; ++request)
            invalidator.InvalidateAll();
    }).join();
    screen.Advance(50);
    // The hundred requests from the thread have become one repaint.
    EXPECT_EQ(repaints, 1);
    screen.Advance(200);
    EXPECT_EQ(repaints, 2);
}

TEST_F(Windowing, PostedEventsRunAtTheNextTickButNeverInsideAWindowCall) {
    int handled = 0;
    YEvent<> event;
    YEventTarget target;
    event.Add(&target, [&](const YOnNotifyParams&) { ++handled; });
    // Joined at once, so the event is certainly posted before the window calls below, which must
    // not run it.
    std::thread([&] { event.Post(); }).join();
    main->Activate();
    main->Update();
    EXPECT_EQ(handled, 0);
    screen.Advance(10);
    EXPECT_EQ(handled, 1);
}

TEST_F(Windowing, CursorPixelsAreOpaqueFromTheThresholdUp) {
    YBitmap image({2, 1});
    image.EditRow(0)[0] = YColor(0x7F112233);
    image.EditRow(0)[1] = YColor(0x80112233);
    YCursor cursor;
    // With threshold 0x80, alpha 0x7F becomes a fully clear 0 and alpha 0x80 becomes 0xFF.
    cursor.SetImage(image, {1, 0}, 0x80);
    main->SetCursor(cursor);
    // An empty cursor leaves the earlier picture in place.
    main->SetCursor(YCursor());
    screen.MoveMouse({110, 110});
    ASSERT_TRUE(screen.System().GetCursor());
    EXPECT_EQ(screen.System().GetCursor()->pixels, (std::vector<uint32_t>{0, 0xFF112233}));
}

TEST_F(Windowing, TheClipboardCarriesDocumentsByFormat) {
    YXMLItem copied, pasted;
    copied.LoadFromString("<YColor value=\"12\"><part/></YColor>");
    YClipboard::CopyXML("TavolinColor", copied);
    // Setting empty data does not displace the document copied before: its value 12 can still be
    // pasted, while pasting EqBand throws.
    YClipboard::SetData("EqBand", {});
    YClipboard::PasteXML("TavolinColor", pasted);
    EXPECT_EQ(pasted.GetAttribute("value"), "12");
    EXPECT_THROW(YClipboard::PasteXML("EqBand", pasted), YException);
    EXPECT_THROW(YClipboard::GetText(), YException);
}

} // namespace
