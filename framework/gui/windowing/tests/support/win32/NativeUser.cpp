/*
 * Feeds real mouse and keyboard events into the system's input queue and copies pixels back from
 * the screen, so that tests go the way of a person's input. The input calls return before any
 * window has handled the events; a window gets them when its thread next pumps messages.
 */
#include "gui/windowing/YSystemEvent.h"
#include "gui/windowing/tests/support/NativeDesktop.h"
#include "gui/windowing/win32/YGDIObject.h"

namespace YTest {

void NativeUser::MoveMouse(YPoint point) {
    SetCursorPos(point.x, point.y);
    mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0);
}

void NativeUser::SetLeftButton(bool down) {
    mouse_event(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

void NativeUser::TurnWheel() {
    mouse_event(MOUSEEVENTF_WHEEL, 0, 0, WHEEL_DELTA, 0);
}

void NativeUser::PressKey(int key, uint8_t modifier) {
    const auto send = [](int code, DWORD flags) {
        // Code 0 means that no modifier is held, so a plain press sends just the key's own down
        // and up.
        if (code)
            keybd_event(BYTE(code), BYTE(MapVirtualKeyW(code, MAPVK_VK_TO_VSC)), flags, 0);
    };
    const int held = modifier == YButtons::Ctrl ? VK_CONTROL : modifier == YButtons::Shift ? VK_SHIFT : 0;
    send(held, 0);
    send(key, 0);
    send(key, KEYEVENTF_KEYUP);
    send(held, KEYEVENTF_KEYUP);
}

YBitmap NativeUser::Screenshot(const YRect& area) {
    const HDC screen = GetDC(nullptr), memory = CreateCompatibleDC(screen);
    const YGDIObject<HBITMAP> copy(CreateCompatibleBitmap(screen, area.Width(), area.Height()));
    const HGDIOBJ previous = SelectObject(memory, copy.get());
    BitBlt(memory, 0, 0, area.Width(), area.Height(), screen, area.left, area.top, SRCCOPY);
    // GetDIBits wants a bitmap that is not selected into a device context, so this comes before
    // the read.
    SelectObject(memory, previous);

    YBitmap pixels(area.Size());
    // The negative height asks for rows from the top down.
    BITMAPINFO format{{sizeof format.bmiHeader, area.Width(), -area.Height(), 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
    GetDIBits(memory, copy.get(), 0, area.Height(), pixels.EditPixels().data(), &format, DIB_RGB_COLORS);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    pixels.SetAlpha(255);
    return pixels;
}

} // namespace YTest
