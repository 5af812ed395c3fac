/*
 * Checks how far a new editor size travels up a chain of nested windows: those that fit closely
 * around the editor grow with it, while an MDI client, a much wider window and the top level keep
 * their size.
 */
#include "hosts/vst2/win32/HostWindows.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

HWND Nest(const wchar_t* className, HWND parent, int side) {
    CLIENTCREATESTRUCT client{};
    return CreateWindowW(className, L"", parent ? WS_CHILD : WS_POPUP, 0, 0, side, side, parent, nullptr, nullptr,
                         &client);
}

LONG WidthOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect.right - rect.left;
}

TEST(HostWindows, FollowTheEditorAsFarAsItsOwnFrame) {
    const struct {
        const wchar_t* outerClass;
        int outerSide, expectedSide;
    } cases[] = {{L"STATIC", 140, 341}, {L"MDIClient", 140, 140}, {L"STATIC", 200, 200}};
    // Margins are kept: the parent goes to 301, the frame adds its 20 for 321, and an outer window
    // of 140 adds its 20 for 341. With 80 to spare, the one of 200 stays.
    for (const auto& [outerClass, outerSide, expectedSide] : cases) {
        const HWND top = Nest(L"STATIC", nullptr, 1000), outer = Nest(outerClass, top, outerSide);
        const HWND frame = Nest(L"STATIC", outer, 120), parent = Nest(L"STATIC", frame, 100);
        EXPECT_TRUE(ResizeHostWindows(Nest(L"STATIC", parent, 100), 300, 300));
        EXPECT_EQ(WidthOf(parent), 301);
        EXPECT_EQ(WidthOf(frame), 321);
        EXPECT_EQ(WidthOf(outer), expectedSide);
        EXPECT_EQ(WidthOf(top), 1000);
        DestroyWindow(top);
    }
    EXPECT_FALSE(ResizeHostWindows(nullptr, 300, 300));
}

} // namespace
