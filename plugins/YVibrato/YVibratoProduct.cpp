/*
 * Makes the vibrato available to hosts through an exported entry point and a descriptor that
 * refers to it.
 */
#include "hosts/YProductDescriptor.h"
#include "plugins/YVibrato/YVibratoAudioEffectPlugin.h"
#include "plugins/YVibrato/editor/YVibratoEditor.h"

Y_EXPORT intptr_t YVibratoAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YVibratoAudioEffectPlugin>(effect, code, data);
}

// Initialised at compile time, so it is complete before any code runs; here sinc interpolation is
// offered.
constinit const YProductDescriptor kProduct{
    .name = "YVibrato",
    .tag = "YAe8",
    .category = "Fx|Modulation",
    .effect = YVibratoAudioEffectPluginInterface,
    .editorSize = {500, 100},
    .style = kSilverBlueStyle,
    .features = {.sincInterpolation = true},
    .shell = {.randomButton = true},
    .editor = CreateYVibratoEditor,
};
