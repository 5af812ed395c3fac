/*
 * Connects the plug-in's editor to the window that a host provides. Views share one editor through
 * their adapter, whose attachedView_ names the view that currently owns the window; keys, size
 * requests and the message pump depend on it. Attaching opens the editor and then starts the pump,
 * and removal undoes this in reverse. Sizes travel both ways, and one flag stops a change from one
 * side from being sent back to it.
 */
#include "hosts/vst3/YAudioPluginVST3View.h"

#include <algorithm>
#include <string_view>
#include <utility>

using View = YAudioPluginVST3Adapter::View;

/// On X11, has the host's run loop drive the editor. It is an object of its own because the loop holds references to
/// it, which would keep a view alive that its host has released without removing it.
class View::Pump final : public Vst3::Object<Vst3::IEventHandler, Vst3::ITimerHandler> {
public:
    // The editor is held weakly, so a pump that the loop still refers to cannot keep a closed
    // editor alive.
    Pump(Vst3::Reference<Vst3::IRunLoop> loop, const std::shared_ptr<YPluginEditor>& editor)
        : loop_(std::move(loop)), editor_(editor) {
        loop_->registerEventHandler(this, editor->GetFileDescriptor());
        loop_->registerTimer(this, kMilliseconds);
    }

    // Ends the pump for good and may run only once, as it gives up the loop. The editor goes
    // first, so a late callback finds nothing to do. Moving the loop out breaks the circle in
    // which loop and pump hold each other, while the local keeps the loop alive for both calls.
    // The caller must hold a reference to the pump, as the loop may drop its own here.
    void Stop() {
        editor_.reset();
        const auto loop = std::move(loop_);
        loop->unregisterTimer(this);
        loop->unregisterEventHandler(this);
    }

    void VST3_CALL onFDIsSet(int) override { onTimer(); }
    void VST3_CALL onTimer() override {
        // The locked pointer keeps the editor alive until its messages are done, even if one of
        // them closes it.
        if (const auto editor = editor_.lock())
            GuardEntry("YAudioPluginVST3Adapter::YEditor::onTimer", [&] { editor->ProcessMessages(); });
    }

private:
    static constexpr int kMilliseconds = 16;

    Vst3::Reference<Vst3::IRunLoop> loop_;
    std::weak_ptr<YPluginEditor> editor_;
};

View::View(YAudioPluginVST3Adapter& adapter) : adapter_(&adapter) {
    // Supplies the reference that adapter_ gives back when the view goes.
    adapter.addRef();
}

// After removed, an attachedView_ that is still set belongs to another view, whose editor must
// stay open.
View::~View() {
    removed();
    // A view that was only asked for its size leaves a window too.
    if (!adapter_->attachedView_)
        adapter_->CloseEditor();
}

Vst3::Result View::isPlatformTypeSupported(const char* type) {
    return Vst3::ToResult(type && std::string_view(type) == Vst3::kParentWindowType);
}

// Refuses while another view is attached, but lets the same view attach again by removing it
// first. The view is entered as attached before the editor opens, because StartPump and any size
// request made during opening look for it there. A failure is undone through removed, so that no
// half-open editor blocks the next attempt.
Vst3::Result View::attached(void* parent, const char* type) {
    if (!parent || isPlatformTypeSupported(type) != Result::OK || (adapter_->attachedView_ && !IsAttached()))
        return Result::False;
    removed();
    adapter_->attachedView_ = this;
    const Result result = GuardVst3Entry("YAudioPluginVST3Adapter::YEditor::attached", [&] {
        adapter_->GetEditor().Open(parent);
        StartPump();
        return Result::OK;
    });
    if (result != Result::OK)
        removed();
    return result;
}

// Does nothing for a view that is not attached, so it may be called repeatedly, as the destructor
// and attached do.
Vst3::Result View::removed() {
    if (IsAttached()) {
        // First, as the descriptor that the host watches goes with the window.
        StopPump();
        adapter_->attachedView_ = nullptr;
        adapter_->CloseEditor();
    }
    return Result::OK;
}

// The pump's run loop comes from the frame, so the pump must stop before the frame changes. A host
// may set the frame before or after attaching; both try to start the pump, and the one that
// completes the conditions succeeds.
Vst3::Result View::setFrame(Vst3::IPlugFrame* frame) {
    return GuardVst3Entry("YAudioPluginVST3Adapter::YEditor::setFrame", [&] {
        StopPump();
        frame_ = frame;
        StartPump();
        return Result::OK;
    });
}

void View::StartPump() {
    const auto editor = adapter_->GetOpenEditor();
    // A negative descriptor means that there is nothing for a run loop to watch. The test of pump_
    // prevents a second registration.
    if (!IsAttached() || !editor || editor->GetFileDescriptor() < 0 || pump_)
        return;
    if (auto loop = Vst3::Query<Vst3::IRunLoop>(frame_))
        pump_.reset(new Pump(std::move(loop), editor));
}

void View::StopPump() {
    // Moving the pump to a local empties pump_ at once and keeps the object alive while it
    // unregisters itself.
    if (const auto pump = std::move(pump_))
        pump->Stop();
}

// A key that the editor does not take is answered with a result other than OK, which leaves it to
// the host.
Vst3::Result View::onKeyDown(char16_t character, int16_t key, int16_t) {
    return Vst3::ToResult(IsAttached() && adapter_->PassKey(true, key, character));
}

Vst3::Result View::onKeyUp(char16_t character, int16_t key, int16_t) {
    return Vst3::ToResult(IsAttached() && adapter_->PassKey(false, key, character));
}

Vst3::Result View::getSize(Vst3::ViewRect* size) {
    if (!size)
        return Result::InvalidArgument;
    return GuardVst3Entry("YAudioPluginVST3Adapter::YEditor::getSize", [&] {
        const auto [width, height] = adapter_->GetEditor().GetSize();
        *size = {.right = width, .bottom = height};
        return Result::OK;
    });
}

Vst3::Result View::onSize(Vst3::ViewRect* size) {
    if (!size)
        return Result::InvalidArgument;
    // Subtracting in 64 bits avoids overflow at extreme edges. A rectangle turned inside out, such
    // as left 300 and right 100, gives 0, and anything above 32767 gives 32767.
    const auto length = [](int64_t low, int64_t high) { return int(std::clamp<int64_t>(high - low, 0, INT16_MAX)); };
    // The old value is put back rather than false, because a host may call this from within
    // resizeView, while RequestSize still needs the flag set.
    const bool wasResizing = std::exchange(resizing_, true);
    const Result result = GuardVst3Entry("YAudioPluginVST3Adapter::YEditor::onSize", [&] {
        adapter_->GetEditor().SetSize({length(size->left, size->right), length(size->top, size->bottom)});
        return Result::OK;
    });
    resizing_ = wasResizing;
    return result;
}

Vst3::Result View::checkSizeConstraint(Vst3::ViewRect* size) {
    if (!size)
        return Result::InvalidArgument;
    return GuardVst3Entry("YAudioPluginVST3Adapter::YEditor::checkSizeConstraint", [&] {
        YPluginEditor& editor = adapter_->GetEditor();
        // A host asks for the size first; a question about limits alone does not make the window.
        if (!editor.HasSize())
            return Result::False;
        const auto [width, height] = editor.GetMinimumSize();
        // Only the right and bottom edges move. With a minimum width of 400, left 100 and right
        // 300 become 100 and 500.
        size->right = std::max(size->right, size->left + width);
        size->bottom = std::max(size->bottom, size->top + height);
        return Result::OK;
    });
}

bool View::RequestSize(int width, int height) {
    // During a resize this answers true without asking the host again, so a request that SetSize
    // sets off ends here.
    if (resizing_ || !frame_)
        return resizing_;
    Vst3::ViewRect size{.right = width, .bottom = height};
    // The host may call onSize before resizeView returns. The result is not looked at: true means
    // that the host was asked, not that it agreed.
    resizing_ = true;
    frame_->resizeView(this, &size);
    resizing_ = false;
    return true;
}

// The host owns the view it receives and ends it through release, as the destructor is private.
Vst3::IPlugView* YAudioPluginVST3Adapter::createView(const char* name) {
    if (!name || std::string_view(name) != "editor" || !HasEditor())
        return nullptr;
    return GuardEntry("YAudioPluginVST3Adapter::createView", [this] { return new View(*this); });
}

bool YAudioPluginVST3Adapter::ChangeEditorSize(int width, int height) {
    return attachedView_ && attachedView_->RequestSize(width, height);
}
