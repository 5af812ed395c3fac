/*
 * Makes the tuner known to the hosting layer: a constant descriptor joins an exported entry point,
 * which hands its calls to the shared template for this effect class, with the function that fills
 * the editor, and switches off the shell options it lists.
 */
#include "hosts/YProductDescriptor.h"
#include "plugins/YTuner/YTunerAudioEffectPlugin.h"
#include "plugins/YTuner/editor/YTunerEditor.h"

Y_EXPORT intptr_t YTunerAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YTunerAudioEffectPlugin>(effect, code, data);
}

constinit const YProductDescriptor kProduct{
    .name = "YTuner",
    .tag = "YTun",
    .category = "Fx|Tools",
    .effect = YTunerAudioEffectPluginInterface,
    .editorSize = {410, 100},
    .features = kMinimalFeatures,
    .shell = {.upsampling = false,
              .automaticGain = false,
              .slots = false,
              .morphButton = false,
              .presetsBar = false,
              .presetExchange = false},
    .editor = CreateYTunerEditor,
};
