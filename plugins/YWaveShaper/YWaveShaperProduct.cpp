/*
 * Describes the wave shaper to the host layer, tying its name and look to the entry function that
 * runs the effect and the function that builds its editor.
 */
#include "hosts/YProductDescriptor.h"
#include "plugins/YWaveShaper/YWaveShaperAudioEffectPlugin.h"
#include "plugins/YWaveShaper/editor/YWaveShaperEditor.h"

Y_EXPORT intptr_t YWaveShaperAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YWaveShaperAudioEffectPlugin>(effect, code, data);
}

// With constinit the descriptor is ready before dynamic initializers run.
constinit const YProductDescriptor kProduct{
    .name = "YWaveShaper",
    .tag = "YAe9",
    .category = "Fx|Distortion",
    .effect = YWaveShaperAudioEffectPluginInterface,
    .editorSize = {550, 420},
    .style = kSilverBlueStyle,
    .features = kReducedFeatures,
    .shell = {.randomButton = true, .differenceButton = true},
    .editor = CreateYWaveShaperEditor,
};
