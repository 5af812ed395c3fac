#pragma once

#include "gui/windowing/x11/YX11Display.h"

/// The CLIPBOARD selection, which holds one format at a time. Text is the format UTF8_STRING.
///
/// A selection is normally served by its owner on request. Ours could not answer while the host is not pumping it, and
/// never when the one who asks is another of our plug-ins on the same thread. So the content lies in a property of the
/// owning window, where our plug-ins read it directly; it moves to the root window when the last editor closes.
class YX11Clipboard {
public:
    explicit YX11Clipboard(YX11Display& display);
    ~YX11Clipboard();
    YX11Clipboard(const YX11Clipboard&) = delete;
    YX11Clipboard& operator=(const YX11Clipboard&) = delete;

    void Set(Atom format, std::span<const uint8_t> bytes);
    std::optional<std::vector<uint8_t>> Get(Atom format);
    /// Asks the owner of any selection for a format, and waits a short while for it.
    std::optional<std::vector<uint8_t>> Request(Atom selection, Atom format, Time time = CurrentTime);
    void Serve(const XSelectionRequestEvent& request);

private:
    bool Await(int type, XEvent& event);
    std::optional<std::vector<uint8_t>> ReceiveInPieces();

    YX11Display& display_;
    Window window_;
    Atom clipboard_, content_, transfer_;
};
