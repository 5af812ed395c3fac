/*
 * Describes the equalizer to the host layer and exports its entry point, tying the effect class to
 * the function that builds its editor.
 */
#include "hosts/YProductDescriptor.h"
#include "plugins/YEqualizer/YEqualizerAudioEffectPlugin.h"
#include "plugins/YEqualizer/editor/YEqualizerEditor.h"

Y_EXPORT intptr_t YEqualizerAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YEqualizerAudioEffectPlugin>(effect, code, data);
}

// `constinit` makes the compiler reject an initializer that would run at startup, so other static
// objects can read the descriptor at any time.
constinit const YProductDescriptor kProduct{
    .name = "YEqualizer",
    .tag = "YAe3",
    .category = "Fx|EQ",
    .effect = YEqualizerAudioEffectPluginInterface,
    .editorSize = {880, 640},
    .style = {"Default", {"5072877C", "407392FF", "81B7E7DC", "12A3F1FF"}},
    .editor = CreateYEqualizerEditor,
};
