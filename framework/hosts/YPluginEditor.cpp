/*
 * Holds one atomic pointer to the GUI support, null until Set is called.
 */
#include "hosts/YPluginEditor.h"

#include <atomic>

namespace {

constinit std::atomic<const YEditorSupport*> editorSupport = nullptr;

} // namespace

const YEditorSupport* YEditorSupport::Get() {
    return editorSupport;
}

void YEditorSupport::Set(const YEditorSupport* support) {
    editorSupport = support;
}
