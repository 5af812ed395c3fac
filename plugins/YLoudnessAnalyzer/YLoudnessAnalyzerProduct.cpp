/*
 * Connects the effect to its hosts. The entry point passes each host call to the YEffectInterface
 * template, instantiated for this effect, and the descriptor holds that function, the editor's
 * builder and a set of features and shell entries that are all switched off.
 */
#include "hosts/YProductDescriptor.h"
#include "plugins/YLoudnessAnalyzer/YLoudnessAnalyzerAudioEffectPlugin.h"
#include "plugins/YLoudnessAnalyzer/editor/YLoudnessAnalyzerEditor.h"

Y_EXPORT intptr_t YLoudnessAnalyzerAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YLoudnessAnalyzerAudioEffectPlugin>(effect, code, data);
}

// Being constinit, it is complete before any dynamic initialization runs.
constinit const YProductDescriptor kProduct{
    .name = "YLoudnessAnalyzer",
    .tag = "YLan",
    .category = "Fx|Tools",
    .effect = YLoudnessAnalyzerAudioEffectPluginInterface,
    .editorSize = {520, 100},
    .features = {.multiParameters = false,
                 .controllers = false,
                 .activePresets = false,
                 .meters = false,
                 .defaultSettings = false},
    .shell = {.upsampling = false,
              .automaticGain = false,
              .slots = false,
              .morphButton = false,
              .automationProtection = false,
              .defaultSettingsEntry = false,
              .editorModeEntries = false},
    .editor = CreateYLoudnessAnalyzerEditor,
};
