/*
 * Checks windows, input and clipboard on a private X server. The fixture plays the host and other
 * applications over a connection of its own, xdotool plays the user, and the results are read from
 * event logs and screen pixels. Events and painting arrive some time after they are caused, so
 * tests pump until the expected state shows. Where the other side has to answer while the test
 * pumps or waits, it runs on a second thread.
 */
#include "base/YException.h"
#include "gui/graphics/YAlphaMask.h"
#include "gui/windowing/YClipboard.h"
#include "gui/windowing/YTimer.h"
#include "gui/windowing/YWindows.h"
#include "gui/windowing/tests/support/NativeDesktop.h"
#include "gui/windowing/tests/support/RecordingWindow.h"

#include <filesystem>
#include <future>
#include <gtest/gtest.h>

#include "gui/windowing/x11/YX11Clipboard.h"

#include <X11/keysym.h>

using YTest::PumpUntil;
using YTest::RecordingWindow;

namespace {

std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

/// A host with a connection and a window of its own, at 100,50.
struct X11 : testing::Test {
    X11() {
        XMapWindow(host, hostWindow);
        // The editor connects separately, so the server must know the host window before anyone
        // names it there.
        XSync(host, False);
    }

    void Embed(RecordingWindow& editor) {
        editor->SetParentWindow(reinterpret_cast<YNativeHandle>(hostWindow));
        editor->Show();
    }

    static uint32_t GetScreenPixel(YPoint point) {
        return YTest::NativeUser::Screenshot(YRect::FromSize(point, {1, 1})).GetPixel({}).WithAlpha(0).argb;
    }

    /// What the window has logged by the time of that entry.
    static std::string Play(const std::string& commands, RecordingWindow& window, const std::string& last) {
        YTest::PrivateDisplay::Play(commands);
        // xdotool has finished by now, but its events still wait to be pumped.
        PumpUntil([&] { return window.HasLogged(last); });
        return window.TakeLog();
    }

    /// Owns a selection as another application does, and answers one request for it in pieces.
    std::future<void> ServeInPieces(const char* selection, std::vector<std::string> pieces) {
        XSetSelectionOwner(host, host.GetAtom(selection), hostWindow, CurrentTime);
        // The server must have the new owner before the test asks for the selection over another
        // connection.
        XSync(host, False);
        // The task has the host connection to itself until it ends, so the test must not use it
        // meanwhile. Keep the returned future: its destructor waits for the task, whereas dropping
        // it at once would block before anything was requested.
        return std::async(std::launch::async, [this, pieces] {
            XEvent event;
            do
                XNextEvent(host, &event);
            while (event.type != SelectionRequest);
            const XSelectionRequestEvent request = event.xselectionrequest;
            // The requestor deletes the property after reading it, which is the signal for the
            // next piece. This has to be selected before the first write, or that deletion could
            // be missed.
            XSelectInput(host, request.requestor, PropertyChangeMask);
            // The type INCR announces that the value will follow in pieces.
            host.Write(request.requestor, "_TAVOLIN_TRANSFER", host.GetAtom("INCR"), {0});
            event.xselection = {
                SelectionNotify,  0,           True, host, request.requestor, request.selection, request.target,
                request.property, request.time};
            XSendEvent(host, request.requestor, False, NoEventMask, &event);
            // One round more than there are pieces, because an empty write ends the transfer. With
            // "one " and "two" there are three writes, the first of them after the announcement
            // itself has been deleted.
            for (size_t next = 0; next <= pieces.size();) {
                XNextEvent(host, &event);
                if (event.type == PropertyNotify && event.xproperty.state == PropertyDelete) {
                    host.Write(request.requestor, request.property, request.target,
                               Bytes(next < pieces.size() ? pieces[next] : std::string()));
                    ++next;
                }
            }
            XSync(host, False);
        });
    }

    // The order of these members matters: the server must run before the host connects and must
    // outlive that connection, and the window needs both.
    YTest::PrivateDisplay display;
    YX11Display host;
    Window hostWindow = XCreateSimpleWindow(host, host.GetRoot(), 100, 50, 300, 200, 0, 0, 0xFFFFFF);
};

TEST_F(X11, AnEmbeddedEditorPaintsAndGetsMouseAndKeys) {
    RecordingWindow editor({500, 500, 699, 599});
    Embed(editor);
    EXPECT_EQ(editor->GetRect(), (YRect{100, 50, 299, 149}));
    // This is the editor's last pixel, at its bottom right; the one beside it, checked next, still
    // shows the host's white.
    EXPECT_TRUE(PumpUntil([&] { return GetScreenPixel({299, 149}) == 0x336699; }));
    EXPECT_EQ(GetScreenPixel({300, 149}), 0xFFFFFFu);

    // Screen point 110,70 is 10,20 in an editor at 100,50. Button 3 is the right one, and button 5
    // turns the wheel towards the user.
    EXPECT_EQ(Play("mousemove 110 70 click --repeat 2 --delay 1 1 click 3 click 5", editor, "Wheel"),
              "Focus+; LeftDown 10,20; LeftUp 10,20; LeftDouble 10,20; LeftUp 10,20; RightDown 10,20; RightUp 10,20; "
              "Wheel -120; ");
    EXPECT_EQ(Play("key a Delete keydown shift key b keyup shift key F1", editor, "KeyUp 112"),
              "KeyDown 65; Character 97; KeyUp 65; KeyDown 46; KeyUp 46; KeyDown 16; KeyDown 66; Character 66; "
              "KeyUp 66; KeyUp 16; KeyDown 112; KeyUp 112; ");

    Play("keydown ctrl mousedown 2", editor, "MiddleDown");
    EXPECT_EQ(editor.lastEvent.buttons, YButtons::Ctrl | YButtons::Middle);
    // With the capture, the release far outside still arrives, at 20 - 100 = -80 and 400 - 50 =
    // 350. The leave is held back until the capture ends.
    editor->SetMouseCapture(true);
    EXPECT_EQ(Play("mousemove 20 400 mouseup 2", editor, "MiddleUp"), "MiddleUp -80,350; ");
    EXPECT_EQ(editor.leaves, 0);
    editor->SetMouseCapture(false);
    EXPECT_TRUE(PumpUntil([&] { return editor.leaves == 1; }));

    XResizeWindow(host, reinterpret_cast<Window>(editor->GetWindowHandle()), 250, 120);
    // Without the flush, the request would stay in the host's buffer while the test waits for its
    // effect.
    XFlush(host);
    // At 250 by 120 the last pixel is 100 + 249 across and 50 + 119 down.
    EXPECT_TRUE(PumpUntil([&] { return GetScreenPixel({349, 169}) == 0x336699; }));
    EXPECT_EQ(editor.TakeLog(), "Resize 250x120; ");
}

TEST_F(X11, AClickOnAnotherApplicationTakesTheFocusFromAMenuAndFreesThePointer) {
    RecordingWindow menu({500, 300, 599, 399});
    menu.traits.popupMenu = true;
    menu->Show();
    menu->Activate();
    // The click lands on the host's window, well away from the menu.
    EXPECT_EQ(Play("mousemove 110 70 click 1", menu, "Focus-"), "Focus+; Focus-; ");
    // The server refuses this grab while another client holds the pointer, so success shows that
    // the menu has let go.
    EXPECT_TRUE(PumpUntil([&] {
        return XGrabPointer(host, hostWindow, False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime) ==
               GrabSuccess;
    }));
}

TEST_F(X11, TheHostMayDestroyItsWindowFirstAndNothingOfOursRemains) {
    // The iterator's own descriptor is in both counts, so it cancels out.
    const auto countFiles = [] { return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd")); };
    const auto files = countFiles();
    const XErrorHandler hostHandler = [](Display*, XErrorEvent*) {
        ADD_FAILURE() << "Our error reached the host.";
        return 0;
    };
    // The handler is shared by the whole process. The host's is installed before our windows
    // exist, to catch any error of ours that gets through.
    const XErrorHandler original = XSetErrorHandler(hostHandler);
    {
        RecordingWindow editor({0, 0, 99, 99});
        Embed(editor);
        YTimer closeHost([&] {
            XDestroyWindow(host, hostWindow);
            // Makes sure that the editor's window is gone with its parent, so that the resize that
            // follows names a dead window and provokes an X error.
            XSync(host, False);
            editor->SetSize({50, 50});
        });
        closeHost.Start(20);
        EXPECT_EQ(editor->RunModalLoop(), YSystemWindow::Cancelled);
        EXPECT_EQ(editor.TakeLog(), "Close; ");
        closeHost.Stop();
        // The host window's number is no longer valid, so embedding must fail with an exception
        // and not with an X error.
        EXPECT_THROW(Embed(editor), YException);

        // The same editor must work again in a new host. This one is at the screen's corner, so
        // the pixel at 5,5 is the editor's.
        hostWindow = XCreateSimpleWindow(host, host.GetRoot(), 0, 0, 300, 200, 0, 0, 0);
        XMapWindow(host, hostWindow);
        XSync(host, False);
        Embed(editor);
        EXPECT_TRUE(PumpUntil([&] { return GetScreenPixel({5, 5}) == 0x336699; }));
    }
    // Setting a handler returns the one before it: the host's must be in place again once the last
    // window has closed.
    EXPECT_EQ(XSetErrorHandler(original), hostHandler);
    // Nor does a question that comes after the last window leave a connection behind.
    EXPECT_EQ(YWindows::GetInstance()->GetWorkArea(), (YRect{0, 0, 799, 599}));
    EXPECT_EQ(YWindows::GetInstance()->GetMouseButtons(), 0);
    YClipboard::SetText("late");
    EXPECT_EQ(YClipboard::GetText(), "late");
    EXPECT_EQ(countFiles(), files);
}

TEST_F(X11, DeadKeysAndOtherScriptsArriveAsCharacters) {
    RecordingWindow editor({0, 0, 99, 99});
    Embed(editor);
    editor->Activate();
    // Keys that the server's layout lacks: 200 to 202 become a dead acute, a dead caron and a Cyrillic letter.
    KeySym symbols[] = {XK_dead_acute, XK_dead_caron, XK_Cyrillic_zhe};
    // One symbol for each key code, three codes from 200 on.
    XChangeKeyboardMapping(host, 200, 1, symbols, 3);
    XSync(host, False);
    YString typed;
    editor.onEvent = [&](const YSystemEvent& event) {
        if (event.kind == YSystemEvent::Character)
            typed += event.character;
        return true;
    };
    // Acute and e give é, caron and c give č, 202 gives ж, then caron and Z give Ž, acute and S
    // give Ś. The last e comes out plain, as a dead key counts for one character only. F1 makes no
    // character and marks the end.
    Play("key 200 e 201 c 202 201 shift+z 200 shift+s e F1", editor, "KeyUp 112");
    EXPECT_EQ(typed.ToUTF8(), "éčжŽŚe");
}

TEST_F(X11, AShapedWindowShowsWhatLiesBehindIt) {
    RecordingWindow window({100, 50, 199, 149});
    YAlphaMask mask;
    mask.SetSize({100, 100});
    // Two neighbouring values show where the limit lies: 100 belongs to the window and 99 does
    // not. With the window at 100,50 they are the screen points 150,60 and 150,61, and the second
    // shows the white host.
    mask.SetValue(50, 10, 100);
    mask.SetValue(50, 11, 99);
    window->SetShape(mask);
    window->Show();
    EXPECT_TRUE(PumpUntil([&] { return GetScreenPixel({150, 60}) == 0x336699; }));
    EXPECT_EQ(GetScreenPixel({150, 61}), 0xFFFFFFu);
    // An empty mask gives the window its full rectangle back.
    window->SetShape({});
    EXPECT_TRUE(PumpUntil([&] { return GetScreenPixel({150, 61}) == 0x336699; }));
}

TEST_F(X11, WithoutADisplayMakingAWindowFails) {
    // The fixture's own connection is already open, so this affects only what connects from here
    // on.
    setenv("DISPLAY", "", 1);
    EXPECT_THROW(RecordingWindow({0, 0, 9, 9}), YException);
}

TEST_F(X11, TheClipboardReachesOtherApplicationsAndOurOtherPlugIns) {
    const std::string text = "Grüße " + std::string(100000, 'x');
    // Shares the host's connection and so is a different client from the editor.
    YX11Clipboard otherPlugIn(host);
    const Atom utf8 = host.GetAtom("UTF8_STRING");
    {
        RecordingWindow editor({0, 0, 9, 9});
        YClipboard::SetText(text);
        // The request waits for its answer, which this thread gives by pumping; asked from here,
        // it would block the pump.
        auto asked =
            std::async(std::launch::async, [&] { return otherPlugIn.Request(host.GetAtom("CLIPBOARD"), utf8); });
        PumpUntil([&] { return asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        EXPECT_TRUE(std::ranges::equal(asked.get().value(), Bytes(text)));
        // Nobody pumps us now.
        EXPECT_TRUE(std::ranges::equal(otherPlugIn.Get(utf8).value(), Bytes(text)));
        EXPECT_THROW(YClipboard::GetData("EqBand"), YException);
    }
    EXPECT_TRUE(YClipboard::GetText() == text) << "Closing the editor emptied the clipboard.";

    // Another application takes the selection over, so the text must now come from there, with its
    // pieces joined.
    const auto serving = ServeInPieces("CLIPBOARD", {"one ", "two"});
    EXPECT_EQ(YClipboard::GetText(), "one two");
}

TEST_F(X11, DroppedFilesArriveAsPaths) {
    RecordingWindow editor({0, 0, 99, 99});
    editor.traits.acceptFiles = true;
    editor->Show();
    const auto target = reinterpret_cast<Window>(editor->GetWindowHandle());
    host.SendMessage(target, target, "XdndDrop", {long(hostWindow), 0, CurrentTime});
    const auto serving =
        ServeInPieces("XdndSelection", {"file:///a%20b/%C3%A4.wav\r\nhttp://x/y\r\nfile://host/c%\r\n"});
    PumpUntil([&] { return editor.HasLogged("Drop"); });
    EXPECT_EQ(editor.TakeLog(), "Drop /a b/ä.wav; Drop /c%; ");
}

} // namespace
