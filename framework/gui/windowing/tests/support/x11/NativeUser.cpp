/*
 * Turns each input into one xdotool command, which PrivateDisplay::Play runs to its end, and reads
 * the screen from the root window over a short-lived connection of its own.
 */
#include "gui/windowing/YSystemEvent.h"
#include "gui/windowing/tests/support/NativeDesktop.h"

#include "gui/windowing/x11/YX11Display.h"

#include <X11/Xutil.h>

namespace YTest {

void NativeUser::MoveMouse(YPoint point) {
    PrivateDisplay::Play("mousemove " + std::to_string(point.x) + " " + std::to_string(point.y));
}

void NativeUser::SetLeftButton(bool down) {
    PrivateDisplay::Play(down ? "mousedown 1" : "mouseup 1");
}

void NativeUser::TurnWheel() {
    // X reports a wheel turned away from the user as clicks of button 4, one for each notch.
    PrivateDisplay::Play("click 4");
}

void NativeUser::PressKey(int key, uint8_t modifier) {
    const std::string prefix = modifier == YButtons::Ctrl ? "ctrl+" : modifier == YButtons::Shift ? "shift+" : "";
    // Letter keys have the codes of capitals, but a capital's name would bring Shift along: 65
    // with Ctrl becomes "ctrl+a".
    const std::string name = key == YKey::Tab      ? "Tab"
                             : key == YKey::Return ? "Return"
                             : key == YKey::Escape ? "Escape"
                                                   : std::string(1, char(std::tolower(key)));
    PrivateDisplay::Play("key " + prefix + name);
}

YBitmap NativeUser::Screenshot(const YRect& area) {
    const YX11Display display;
    YBitmap pixels(area.Size());
    XImage* image =
        XGetImage(display, display.GetRoot(), area.left, area.top, area.Width(), area.Height(), AllPlanes, ZPixmap);
    // A failed capture gives an empty bitmap, not one of the requested size.
    if (!image)
        return {};
    for (int y = 0; y < area.Height(); ++y)
        for (int x = 0; x < area.Width(); ++x)
            pixels.EditRow(y)[x] = YColor(uint32_t(XGetPixel(image, x, y))).WithAlpha(255);
    XDestroyImage(image);
    return pixels;
}

} // namespace YTest
