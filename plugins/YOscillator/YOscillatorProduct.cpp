/*
 * Connects the oscillator to its hosts: an exported function instantiates the effect interface for
 * it, and the descriptor joins that function with the modulators, the random button and the
 * function that builds the custom editor.
 */
#include "hosts/YProductDescriptor.h"
#include "modulators/YModulators.h"
#include "plugins/YOscillator/YOscillatorAudioEffectPlugin.h"
#include "plugins/YOscillator/editor/YOscillatorEditor.h"

Y_EXPORT intptr_t YOscillatorAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YOscillatorAudioEffectPlugin>(effect, code, data);
}

constinit const YProductDescriptor kProduct{
    .name = "YOscillator",
    .tag = "YOs+",
    .category = "Fx|Tools",
    .effect = YOscillatorAudioEffectPluginInterface,
    .editorSize = {500, 100},
    .style = kSilverBlueStyle,
    .features = {.createModulators = CreateModulators},
    .shell = {.randomButton = true},
    .editor = CreateYOscillatorEditor,
};
