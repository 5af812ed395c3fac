#pragma once

#include "gui/graphics/YGeometry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Last, since its macros take many a plain word.
#include <X11/Xlib.h>

/// Our own connection to the X server. Its errors are dropped, without touching the process-wide error handler: the
/// host and other applications may destroy the windows that we speak of at any time.
class YX11Display {
public:
    struct Property {
        Atom type = None;
        std::vector<uint8_t> bytes; ///< When its items have 8 bits.
        std::vector<long> numbers;  ///< When they have 32.
    };

    /// Throws YException when there is no display, or it lacks 24-bit colour.
    YX11Display();
    ~YX11Display();
    YX11Display(const YX11Display&) = delete;
    YX11Display& operator=(const YX11Display&) = delete;

    operator Display*() const { return display_; }
    Window GetRoot() const { return DefaultRootWindow(display_); }
    Visual* GetVisual() const { return visual_; }
    Colormap GetColormap() const { return colormap_; }
    static constexpr int Depth = 24;

    Atom GetAtom(const std::string& name);
    bool Exists(Window window) const;
    /// The outermost ancestor that the desktop manages, or else the one below the root.
    Window GetTopLevel(Window window);
    YPoint GetScreenPosition(Window window) const;
    YRect GetWorkArea(std::optional<YPoint> point);

    /// Nothing when it is missing, or longer than `maximalBytes`.
    std::optional<Property> Read(Window window, Atom property, bool remove = false, long maximalBytes = 1 << 26) const;
    void Write(Window window, Atom property, Atom type, std::span<const uint8_t> bytes) const;
    void Write(Window window, const char* property, Atom type, const std::vector<long>& numbers);
    void SendMessage(Window to, Window about, const char* type, const std::vector<long>& data, long mask = NoEventMask);
    /// Sleeps until the server sends something.
    void Wait(int milliseconds) const;

private:
    Display* display_;
    Visual* visual_ = nullptr;
    Colormap colormap_ = None;
    std::map<std::string, Atom> atoms_;
};
