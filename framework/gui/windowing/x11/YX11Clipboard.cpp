#include "gui/windowing/YClipboardError.h"

#include <chrono>

#include "gui/windowing/x11/YX11Clipboard.h"

#include <X11/Xatom.h>

namespace {

/// Short, because an owner on our own thread, the host, cannot answer at all.
constexpr std::chrono::milliseconds kPatience{500};
constexpr size_t kMaximalBytes = 1 << 26;

} // namespace

YX11Clipboard::YX11Clipboard(YX11Display& display)
    : display_(display), window_(XCreateSimpleWindow(display, display.GetRoot(), 0, 0, 1, 1, 0, 0, 0)),
      clipboard_(display.GetAtom("CLIPBOARD")), content_(display.GetAtom("_TAVOLIN_CLIPBOARD")),
      transfer_(display.GetAtom("_TAVOLIN_TRANSFER")) {
    XSelectInput(display_, window_, PropertyChangeMask);
}

YX11Clipboard::~YX11Clipboard() {
    if (XGetSelectionOwner(display_, clipboard_) == window_)
        if (const auto content = display_.Read(window_, content_))
            display_.Write(display_.GetRoot(), content_, content->type, content->bytes);
    XDestroyWindow(display_, window_);
}

void YX11Clipboard::Set(Atom format, std::span<const uint8_t> bytes) {
    XDeleteProperty(display_, display_.GetRoot(), content_);
    display_.Write(window_, content_, format, bytes);
    XSetSelectionOwner(display_, clipboard_, window_, CurrentTime);
    if (XGetSelectionOwner(display_, clipboard_) != window_)
        ThrowClipboardError(YClipboardError::Access);
}

std::optional<std::vector<uint8_t>> YX11Clipboard::Get(Atom format) {
    const Window owner = XGetSelectionOwner(display_, clipboard_);
    if (auto content = display_.Read(owner == None ? display_.GetRoot() : owner, content_))
        return content->type == format ? std::optional(std::move(content->bytes)) : std::nullopt;
    return owner == None ? std::nullopt : Request(clipboard_, format);
}

bool YX11Clipboard::Await(int type, XEvent& event) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!XCheckTypedWindowEvent(display_, window_, type, &event)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        display_.Wait(10);
    }
    return true;
}

std::optional<std::vector<uint8_t>> YX11Clipboard::Request(Atom selection, Atom format, Time time) {
    XDeleteProperty(display_, window_, transfer_);
    XConvertSelection(display_, selection, format, transfer_, window_, time);
    XEvent event;
    do {
        if (!Await(SelectionNotify, event))
            return {};
    } while (event.xselection.selection != selection || event.xselection.target != format);
    if (event.xselection.property == None)
        return {};

    auto answer = display_.Read(window_, transfer_, true);
    if (answer && answer->type == display_.GetAtom("INCR"))
        return ReceiveInPieces();
    return answer ? std::optional(std::move(answer->bytes)) : std::nullopt;
}

/// Each deletion of the property asks the owner for the next piece, and an empty piece is the last.
std::optional<std::vector<uint8_t>> YX11Clipboard::ReceiveInPieces() {
    std::vector<uint8_t> bytes;
    XEvent event;
    while (bytes.size() <= kMaximalBytes && Await(PropertyNotify, event)) {
        if (event.xproperty.atom != transfer_ || event.xproperty.state != PropertyNewValue)
            continue;
        if (const auto piece = display_.Read(window_, transfer_, true)) {
            if (piece->bytes.empty())
                return bytes;
            bytes.insert(bytes.end(), piece->bytes.begin(), piece->bytes.end());
        }
    }
    return {};
}

void YX11Clipboard::Serve(const XSelectionRequestEvent& request) {
    const Atom targets = display_.GetAtom("TARGETS");
    const auto content = display_.Read(window_, content_);
    Atom property = request.property == None ? request.target : request.property;
    if (content && request.target == targets) {
        const Atom offered[] = {targets, content->type};
        XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered), int(std::size(offered)));
    } else if (content && request.target == content->type) {
        display_.Write(request.requestor, property, content->type, content->bytes);
    } else {
        property = None;
    }

    XEvent answer{};
    answer.xselection.type = SelectionNotify;
    answer.xselection.requestor = request.requestor;
    answer.xselection.selection = request.selection;
    answer.xselection.target = request.target;
    answer.xselection.property = property;
    answer.xselection.time = request.time;
    XSendEvent(display_, request.requestor, False, NoEventMask, &answer);
}
