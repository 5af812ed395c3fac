// The adapter's requests that concern the editor.

#include "hosts/vst2/YAudioPluginVSTAdapter.h"

#include "base/YException.h"
#ifdef _WIN32
#include "hosts/vst2/win32/HostWindows.h"
#endif

#include <algorithm>

namespace Vst2 {

bool YAudioPluginVSTAdapter::getEditorRect(Rect** rect) {
    // A null rect is answered with false before the editor is touched.
    return rect && GuardEntry("YAudioPluginVSTAdapter::YEditor::getRect", [&] {
               const auto [width, height] = GetEditor().GetSize();
               // The fields have 16 bits. A height of 40000 becomes 32767, where a bare cast would
               // give -25536. Top and left stay 0.
               editorRect_ = {.bottom = int16_t(std::min(height, INT16_MAX)),
                              .right = int16_t(std::min(width, INT16_MAX))};
               *rect = &editorRect_;
               return true;
           });
}

bool YAudioPluginVSTAdapter::openEditor(void* parent) {
    return parent && GuardEntry("YAudioPluginVSTAdapter::YEditor::open", [&] {
               GetEditor().Open(parent);
               return true;
           });
}

void YAudioPluginVSTAdapter::idleEditor() {
    // Does nothing without an open editor, and does not create one just to idle it.
    if (const auto editor = GetOpenEditor())
        GuardEntry("YAudioPluginVSTAdapter::YEditor::idle", [&] {
            editor->Update();
            editor->ProcessMessages();
        });
}

// The host is asked first, and any answer but zero settles it. Only after a refusal are the
// windows around the editor resized directly, which is possible on Windows alone.
bool YAudioPluginVSTAdapter::ChangeEditorSize(int width, int height) {
    const auto editor = GetOpenEditor();
    if (!editor)
        return false;
    if (AskHost(HostRequest::ResizeEditor, width, height))
        return true;
#ifdef _WIN32
    return ResizeHostWindows(editor->GetNativeWindow(), width, height);
#else
    return false;
#endif
}

} // namespace Vst2
