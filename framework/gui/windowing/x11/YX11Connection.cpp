#include <algorithm>
#include <utility>

#include "gui/windowing/x11/YX11Window.h"

namespace {

struct MeanColor {
    void Add(YColor color) {
        red += color.Red();
        green += color.Green();
        blue += color.Blue();
        ++count;
    }

    XColor Get() const {
        const auto mean = [this](int64_t sum) { return static_cast<unsigned short>(count ? sum * 257 / count : 0); };
        return {0, mean(red), mean(green), mean(blue), DoRed | DoGreen | DoBlue, 0};
    }

    int64_t red = 0, green = 0, blue = 0, count = 0;
};

} // namespace

YX11Cursor::YX11Cursor(const YCursor::Picture& picture, Display* display) : display_(display) {
    const auto [width, height] = picture.size;
    const int stride = (width + 7) / 8;
    std::vector<char> lightBits(size_t(stride) * height), opaqueBits(lightBits.size());
    MeanColor light, dark;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const YColor pixel(picture.pixels[size_t(y) * width + x]);
            if (pixel.Alpha() == 0)
                continue;
            const bool isLight = pixel.Red() + pixel.Green() + pixel.Blue() >= 3 * 128;
            (isLight ? light : dark).Add(pixel);
            opaqueBits[size_t(y) * stride + x / 8] |= char(1 << x % 8);
            lightBits[size_t(y) * stride + x / 8] |= char(isLight << x % 8);
        }
    }
    const Pixmap source = XCreateBitmapFromData(display, DefaultRootWindow(display), lightBits.data(), width, height);
    const Pixmap mask = XCreateBitmapFromData(display, DefaultRootWindow(display), opaqueBits.data(), width, height);
    XColor foreground = light.Get(), background = dark.Get();
    cursor_ =
        XCreatePixmapCursor(display, source, mask, &foreground, &background, picture.hotspot.x, picture.hotspot.y);
    XFreePixmap(display, source);
    XFreePixmap(display, mask);
}

YX11Window* YX11Connection::Find(Window window) const {
    const auto found = std::ranges::find(windows, window, &YX11Window::GetId);
    return window == None || found == windows.end() ? nullptr : *found;
}

void YX11Connection::SetFocused(YX11Window* window) {
    YX11Window* previous = std::exchange(focused, window);
    if (previous == window)
        return;
    UpdateGrab();
    if (previous)
        dispatcher.Dispatch(
            [&] { previous->GetListener().OnNativeFocus(false, window ? &window->GetListener() : nullptr); });
    if (window && focused == window)
        dispatcher.Dispatch([&] { window->GetListener().OnNativeFocus(true, nullptr); });
}

void YX11Connection::UpdateGrab() {
    const YX11Window* holder = captured ? captured : focused && focused->IsPopup() ? focused : nullptr;
    if (holder)
        XGrabPointer(display, holder->GetId(), !captured, YX11Window::PointerEvents, GrabModeAsync, GrabModeAsync, None,
                     None, CurrentTime);
    else
        XUngrabPointer(display, CurrentTime);
    XFlush(display);
}
