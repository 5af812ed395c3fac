/*
 * Connects the noise effect to its hosts: an exported function instantiates the generic effect
 * interface for this plug-in, and a constant descriptor passes that function on together with the
 * window's size, style and modulators.
 */
#include "hosts/YProductDescriptor.h"
#include "modulators/YModulators.h"
#include "plugins/YNoiseGenerator/YNoiseGeneratorAudioEffectPlugin.h"

Y_EXPORT intptr_t YNoiseGeneratorAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YNoiseGeneratorAudioEffectPlugin>(effect, code, data);
}

constinit const YProductDescriptor kProduct{
    .name = "YNoiseGenerator",
    .tag = "YNoi",
    .category = "Fx|Tools",
    .effect = YNoiseGeneratorAudioEffectPluginInterface,
    .editorSize = {550, 100},
    .style = kSilverBlueStyle,
    .features = {.createModulators = CreateModulators},
    .shell = {.randomButton = true},
};
