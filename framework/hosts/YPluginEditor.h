#pragma once

#include "hosts/YProductDescriptor.h"

class YModule;
class YTavolinAudioEffectPlugin;

/// A plug-in's editor as the adapters drive it, on the host's GUI thread. Failures throw.
///
/// Its window exists from the first question about its size until `Close`. A closed editor holds nothing of the
/// window system, and remembers how the user left it.
class YPluginEditor {
public:
    using Size = YProductDescriptor::Size;

    virtual ~YPluginEditor() = default;

    /// Shows it in a host's window: an HWND, or an X11 window id.
    virtual void Open(void* parent) = 0;
    /// Also closes its menus and dialogs. It may be called from within their loops.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    /// The HWND or X11 window id; null while it has no window.
    virtual void* GetNativeWindow() const = 0;

    /// Whether it has a window, or remembers the size of one; until then the size questions below make the window.
    virtual bool HasSize() const = 0;
    /// In pixels. A side of 4 or less is answered as 0.
    virtual Size GetSize() = 0;
    virtual Size GetMinimumSize() = 0;
    /// The host has resized the window that we are in.
    virtual void SetSize(Size size) = 0;

    /// Shows at once what other threads have changed, which the editor otherwise does every 50 ms.
    virtual void Update() = 0;
    /// Runs posted events and, where the host's own loop does not deliver them, input, timers and painting.
    virtual void ProcessMessages() = 0;
    /// While the editor is open on X11, this becomes readable when there are messages; otherwise -1.
    virtual int GetFileDescriptor() const = 0;
    /// A key that the host passes on. Both interfaces number virtual keys alike. Answers whether it was used.
    virtual bool ProcessKey(bool down, int virtualKey, char16_t character) = 0;
};

/// What the GUI layers add to a library. Without it, plug-ins tell their hosts that they have no editor.
struct YEditorSupport {
    /// Null until the library's entry points have set it.
    static const YEditorSupport* Get();
    static void Set(const YEditorSupport* support);

    std::unique_ptr<YModule> (*createModule)();
    /// An editor that is closed from within one of its own calls keeps itself and the plug-in until that returns.
    std::shared_ptr<YPluginEditor> (*createEditor)(std::shared_ptr<YTavolinAudioEffectPlugin> plugin);
};
