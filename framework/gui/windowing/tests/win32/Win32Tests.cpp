/*
 * Checks the window, clipboard and message pump against the real system. Most tests send messages
 * straight to a window's handle and compare the log that RecordingWindow keeps of the resulting
 * events. The fixture adds a host window made with plain Win32 calls, and destroys the window
 * manager after each test so that no state reaches the next.
 */
#include "base/YException.h"
#include "gui/windowing/YClipboard.h"
#include "gui/windowing/YTimer.h"
#include "gui/windowing/YWindows.h"
#include "gui/windowing/tests/support/NativeDesktop.h"
#include "gui/windowing/tests/support/RecordingWindow.h"
#include "gui/windowing/win32/YWin32Clipboard.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <shlobj.h>

using YTest::RecordingWindow;

namespace {

struct Win32 : testing::Test {
    ~Win32() override {
        // This merely fails when the test has already destroyed the host.
        DestroyWindow(host);
        YWindows::DestroyInstance();
    }

    static HWND HandleOf(RecordingWindow& window) { return static_cast<HWND>(window->GetWindowHandle()); }

    HWND host =
        CreateWindowW(L"STATIC", L"Host", WS_POPUP | WS_VISIBLE, 100, 50, 300, 200, nullptr, nullptr, nullptr, nullptr);
};

TEST_F(Win32, AnEmbeddedEditorGetsMouseAndKeys) {
    RecordingWindow editor({500, 500, 699, 599});
    editor->SetParentWindow(host);
    editor->Show();
    // The editor moves to the corner of the host's client area and keeps its size of 200 by 100;
    // right and bottom are inclusive, hence 299 and 149.
    EXPECT_EQ(editor->GetRect(), (YRect{100, 50, 299, 149}));
    const HWND window = HandleOf(editor);
    // WS_CHILD, WS_CLIPSIBLINGS, WS_SYSMENU, WS_MINIMIZEBOX and WS_MAXIMIZEBOX, with no trace left
    // of WS_POPUP.
    EXPECT_EQ(GetWindowLongW(window, GWL_STYLE) & ~WS_VISIBLE, 0x440B0000);

    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(10, 20));
    EXPECT_EQ(editor.lastEvent.buttons, 0x41);
    editor->SetMouseCapture(true);
    SendMessageW(window, WM_RBUTTONUP, 0, MAKELPARAM(-5, -6));
    // Wheel messages carry screen coordinates, unlike those of the buttons: 103 less the editor's
    // left edge at 100 gives the 3 below.
    SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, -240), MAKELPARAM(103, 54));
    EXPECT_EQ(editor.lastEvent.x, 3);
    SendMessageW(window, WM_SYSKEYDOWN, VK_F1, 0);
    SendMessageW(window, WM_CHAR, 0x20AC, 0);
    // Taking the capture for another window is what makes the editor log CaptureLost.
    SetCapture(host);
    ReleaseCapture();
    SetWindowPos(window, nullptr, 0, 0, 250, 120, SWP_NOMOVE);
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(editor.TakeLog(), "Focus+; LeftDown 10,20; RightUp -5,-6; Wheel -240; KeyDown 112; Character 8364; "
                                "CaptureLost; Resize 250x120; Close; ");
}

TEST_F(Win32, SizingIsLimitedAndNoMaximumMeansNone) {
    RecordingWindow window({0, 0, 299, 99});
    window.traits.minimumSize = {200, 100};
    window.traits.maximumSize.height = 100;
    // A width of 900 passes because only the height has a maximum. A width of 50 grows to 201, and
    // the height of 400 shrinks to 101 both times.
    for (const auto& [dragged, expected] : {std::pair{900, 900}, {50, 201}}) {
        RECT rect{10, 10, 10 + dragged, 10 + 400};
        SendMessageW(HandleOf(window), WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&rect));
        EXPECT_EQ(rect.right, 10 + expected);
        EXPECT_EQ(rect.bottom, 10 + 101);
    }
}

TEST_F(Win32, TheSystemNeverMaximisesAWindowButAsksItsListenerTo) {
    RecordingWindow window({10, 10, 309, 109});
    window->Show();
    window.TakeLog();
    ShowWindow(HandleOf(window), SW_MAXIMIZE);
    EXPECT_FALSE(IsZoomed(HandleOf(window)));
    EXPECT_TRUE(window.HasLogged("Maximize; "));
    EXPECT_EQ(window->GetRect(), (YRect{10, 10, 309, 109}));
}

TEST_F(Win32, AModalLoopPostsTheHostsQuitAgain) {
    RecordingWindow dialog({0, 0, 99, 99});
    dialog->Show();
    // Fires inside the modal loop, which must end as cancelled and still leave the quit, with its
    // code 7, for the host's own loop.
    YTimer quit([] { PostQuitMessage(7); });
    quit.Start(20);
    EXPECT_EQ(dialog->RunModalLoop(), YSystemWindow::Cancelled);
    // With the timer stopped, no new quit can pass for the one that the loop has to post again.
    quit.Stop();
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageW(&message);
    EXPECT_EQ(message.message, UINT(WM_QUIT));
    EXPECT_EQ(message.wParam, 7u);
}

TEST_F(Win32, TheHostMayDestroyItsWindowFirstAndNothingOfOursRemains) {
    wchar_t className[64] = {};
    {
        // The inner scope destroys the editor before the class is looked up, as a class stays
        // registered while it has windows.
        RecordingWindow editor({0, 0, 99, 99});
        GetClassNameW(HandleOf(editor), className, int(std::size(className)));
        editor->SetParentWindow(host);
        editor->Show();
        // Destroying the host destroys the embedded editor's window too, here in the middle of its
        // modal loop.
        YTimer closeHost([&] { DestroyWindow(host); });
        closeHost.Start(20);
        EXPECT_EQ(editor->RunModalLoop(), YSystemWindow::Cancelled);
        EXPECT_TRUE(editor.HasLogged("Close"));
        // The old handle no longer names a window and is refused, yet showing the editor gives it
        // a new window of its own.
        EXPECT_THROW(editor->SetParentWindow(host), YException);
        editor->Show();
        EXPECT_TRUE(IsWindowVisible(HandleOf(editor)));
    }
    WNDCLASSW description;
    EXPECT_TRUE(std::wstring_view(className).starts_with(L"YWindow"));
    EXPECT_FALSE(GetClassInfoW(GetModuleHandleW(nullptr), className, &description));
}

TEST_F(Win32, ThePumpIsBounded) {
    for (int message = 0; message < 1100; ++message)
        PostMessageW(host, WM_APP, 0, 0);
    // One call stops at 1024 messages, so a flood cannot hold the caller; the other 76 wait for
    // the next call.
    EXPECT_EQ(YWindows::CreateInstance().ProcessPendingMessages(), 1024);
}

TEST_F(Win32, ALongDroppedPathArrivesWhole) {
    const std::wstring path = L"C:\\" + std::wstring(1500, L'x');
    // Room for two more characters: the end of the path and the end of the list. GHND fills the
    // block with zeros, so neither has to be written.
    const HGLOBAL block = GlobalAlloc(GHND, sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t));
    auto* drop = static_cast<DROPFILES*>(GlobalLock(block));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    path.copy(reinterpret_cast<wchar_t*>(drop + 1), path.size());
    GlobalUnlock(block);

    RecordingWindow window({0, 0, 99, 99});
    SendMessageW(HandleOf(window), WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
    EXPECT_EQ(window.TakeLog(), "Drop C:/" + std::string(1500, 'x') + "; ");
}

TEST_F(Win32, TheClipboardHoldsTerminatedTextAndNamedFormats) {
    YClipboard::SetText("abc");
    // Three UTF-16 characters and a terminator, low byte first, make eight bytes.
    EXPECT_EQ(YWin32Clipboard::Get(CF_UNICODETEXT), (std::vector<uint8_t>{'a', 0, 'b', 0, 'c', 0, 0, 0}));
    EXPECT_EQ(YClipboard::GetText(), "abc");
    EXPECT_THROW(YClipboard::GetData("EqBand"), YException);

    const std::vector<uint8_t> bytes{1, 0, 2};
    YClipboard::SetData("EqBand", bytes);
    EXPECT_EQ(YClipboard::GetData("EqBand"), bytes);
    // Putting data in replaced the earlier text, so that format is missing now.
    EXPECT_THROW(YClipboard::GetText(), YException);

    // Some systems put a terminator in place of the last character.
    YWin32Clipboard::Set(CF_UNICODETEXT, std::vector<uint8_t>{'a', 0, 'b', 0});
    EXPECT_TRUE(YClipboard::GetText() == "ab" || YClipboard::GetText() == "a");
}

} // namespace
