/*
 * Presents the ring modulator to the host code: an entry function bound to its effect class, and
 * the descriptor that ties this function to the name, look and editor.
 */
#include "hosts/YProductDescriptor.h"
#include "plugins/YRingModulator/YRingModulatorAudioEffectPlugin.h"
#include "plugins/YRingModulator/editor/YRingModulatorEditor.h"

Y_EXPORT intptr_t YRingModulatorAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YRingModulatorAudioEffectPlugin>(effect, code, data);
}

// Initialised at compile time, so it is complete before any constructor runs.
constinit const YProductDescriptor kProduct{
    .name = "YRingModulator",
    .tag = "YAe6",
    .category = "Fx|Modulation",
    .effect = YRingModulatorAudioEffectPluginInterface,
    .editorSize = {550, 100},
    .style = kSilverBlueStyle,
    .shell = {.randomButton = true},
    .editor = CreateYRingModulatorEditor,
};
