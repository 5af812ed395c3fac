/*
 * Gives a host an embedded editor window that may be asked about, opened, closed and reopened in
 * many orders. `CreateEditor` makes the window on demand, for `Open` or for a question about its
 * size. `Close` stores size, mode and collapsed controls in `memory_`, marks the window as retired
 * and leaves its destruction until the call stack has unwound. From then on sizes are answered
 * from `memory_`, until `Open` uses the window again or makes a new one.
 */
#include "editors/shell/YEmbeddedEditor.h"

#include "base/YException.h"
#include "base/module/YConfiguration.h"
#include "editors/shell/YEditorModule.h"
#include "editors/shell/YEditorWindow.h"
#include "editors/shell/YHostKeys.h"
#include "gui/windowing/YSystemWindow.h"
#include "gui/windowing/YWindows.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"

#include <algorithm>

namespace {

YPluginEditor::Size ToHostSize(YSize size) {
    // A side of 4 pixels or less is reported as 0, one of 5 as 5.
    const auto side = [](int length) { return length > 4 ? length : 0; };
    return {side(size.width), side(size.height)};
}

void ForEachCollapsible(YControl& control, const std::function<void(YControl&)>& visit) {
    if (control.collapsable)
        visit(control);
    for (const auto& child : control.GetChildren())
        ForEachCollapsible(*child, visit);
}

} // namespace

YEmbeddedEditor::YEmbeddedEditor(std::shared_ptr<YTavolinAudioEffectPlugin> plugin) : plugin_(std::move(plugin)) {}

YEmbeddedEditor::~YEmbeddedEditor() = default;

YEditorWindow& YEmbeddedEditor::CreateEditor() {
    // Opening again before the stack has unwound keeps the old window: the pending callback in
    // `Close` finds the mark gone and does not destroy it.
    retired_ = false;
    if (window_)
        return *window_;

    YEditorModule& module = YEditorModule::Get();
    module.InitializeYWindows(plugin_->GetProduct().style);
    if (const std::optional<bool> tabletMode = kTabletModeSwitch.Find())
        YControl::SetTabletMode(*tabletMode);

    auto window = std::make_unique<YEditorWindow>(*plugin_, module.GetName());
    // Another instance may have changed the mode, and then neither the size nor the controls are the same.
    if (memory_ && memory_->editorMode == window->GetEditorMode()) {
        ForEachCollapsible(*window, [this](YControl& control) {
            control.SetCollapsed(std::ranges::count(memory_->collapsedControls, control.GetIDPath()) > 0);
        });
        window->SetSize({memory_->size.width, memory_->size.height});
    }
    // Stored only when complete, so an exception on the way leaves no half-restored window behind.
    return *(window_ = std::move(window));
}

void YEmbeddedEditor::DestroyEditor() {
    const YMutexLocker locker(plugin_->EditorLock());
    window_.reset();
}

void YEmbeddedEditor::Open(void* parent) {
    // What the host has been told, if it asked while there was no window.
    const std::optional<Size> announced = memory_ && !window_ ? std::optional(memory_->size) : std::nullopt;
    try {
        YEditorWindow& window = CreateEditor();
        window.SetParentWindow(parent);
        window.SetEditorOpen(true);
        window.PrepareToShow();
        // The host has made room for the remembered size. If the new window came out different,
        // for instance in another mode, the host is asked to follow.
        if (announced && window.GetSize() != YSize{announced->width, announced->height})
            window.ResizeEditor(window.GetSize());
    } catch (...) {
        Close();
        throw;
    }
}

void YEmbeddedEditor::Close() {
    // Only the first call for a window goes on. Without a window the mark stays as it is.
    if (!window_ || std::exchange(retired_, true))
        return;
    GuardEntry("YAudioPlugin::DestroyEditor", [this] {
        window_->SetEditorOpen(false);
        memory_ = {ToHostSize(window_->GetSize()), ToHostSize(window_->minimumSize), window_->GetEditorMode(), {}};
        ForEachCollapsible(*window_, [this](YControl& control) {
            if (control.IsCollapsed())
                memory_->collapsedControls.push_back(control.GetIDPath());
        });
        window_->CancelModalTree();
        if (YWindows::CreateInstance().IsBusy())
            window_->SetParentWindow(nullptr); // the host may destroy its window before we destroy ours
    });
    // The callback holds a shared pointer, so this object outlives the host's last reference until
    // the window is gone.
    YWindows::CreateInstance().RunWhenUnwound([self = shared_from_this()] {
        if (self->retired_)
            self->DestroyEditor();
    });
}

bool YEmbeddedEditor::IsOpen() const {
    return window_ && window_->IsEditorOpen();
}

void* YEmbeddedEditor::GetNativeWindow() const {
    return window_ ? window_->GetSystemWindow()->GetWindowHandle() : nullptr;
}

// Hosts also ask for sizes, and give them, after closing. That must not bring the window back.

YPluginEditor::Size YEmbeddedEditor::GetSize() {
    // Once closed, the remembered size answers. Before the first opening there is none, so the
    // question itself creates the hidden window.
    return memory_ && (!window_ || retired_) ? memory_->size : ToHostSize(CreateEditor().GetSize());
}

YPluginEditor::Size YEmbeddedEditor::GetMinimumSize() {
    return memory_ && (!window_ || retired_) ? memory_->minimumSize : ToHostSize(CreateEditor().minimumSize);
}

void YEmbeddedEditor::SetSize(Size size) {
    if (window_ && !retired_) {
        window_->SetSize({size.width, size.height});
        window_->Invalidate();
    } else if (memory_) {
        // With no live window to enforce the minimum, it is applied here, and the next window
        // starts at this size.
        const Size& least = memory_->minimumSize;
        memory_->size = {std::max(size.width, least.width), std::max(size.height, least.height)};
    }
}

void YEmbeddedEditor::Update() {
    if (IsOpen())
        YWindows::CreateInstance().Dispatch([this] { plugin_->ProcessUpdate(); });
}

void YEmbeddedEditor::ProcessMessages() {
    // With a descriptor, pending messages are processed directly; otherwise an empty task is
    // dispatched, and only while the editor is open.
    if (GetFileDescriptor() >= 0)
        YControl::ProcessPendingMessages();
    else if (IsOpen())
        YWindows::CreateInstance().Dispatch([] {}); // posted events follow every message
}

int YEmbeddedEditor::GetFileDescriptor() const {
    return IsOpen() ? YWindows::CreateInstance().GetWindowSystem().GetFileDescriptor() : -1;
}

bool YEmbeddedEditor::ProcessKey(bool down, int virtualKey, char16_t character) {
    bool handled = false;
    if (IsOpen())
        YWindows::CreateInstance().Dispatch(
            [&] { handled = ProcessVSTKeyDown(down, virtualKey, character, *window_); });
    return handled;
}
