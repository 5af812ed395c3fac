/*
 * Publishes the frequency shifter to hosts: calls to the exported function go to the effect
 * interface template, and the descriptor joins that function with the editor, the style and a
 * shell without upsampling.
 */
#include "hosts/YProductDescriptor.h"
#include "plugins/YFreqShifter/YFrequencyShifterAudioEffectPlugin.h"
#include "plugins/YFreqShifter/editor/YFreqShifterEditor.h"

Y_EXPORT intptr_t YFrequencyShifterAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YFrequencyShifterAudioEffectPlugin>(effect, code, data);
}

constinit const YProductDescriptor kProduct{
    .name = "YFreqShifter",
    .tag = "YAeF",
    .category = "Fx|Modulation",
    .effect = YFrequencyShifterAudioEffectPluginInterface,
    .editorSize = {500, 100},
    .style = kSilverBlueStyle,
    .shell = {.upsampling = false, .randomButton = true},
    .editor = CreateYFreqShifterEditor,
};
