/*
 * Ties the stereo scope to the host layer. The exported function forwards host calls to the effect
 * template, and the constant descriptor names it as the entry, together with a function that
 * creates the scope's own editor. Most shell extras, such as upsampling, presets and channel
 * modes, are switched off.
 */
#include "hosts/YProductDescriptor.h"
#include "plugins/YStereoScope/YStereoScopeAudioEffectPlugin.h"
#include "plugins/YStereoScope/editor/YStereoScopeEditor.h"

Y_EXPORT intptr_t YStereoScopeAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YStereoScopeAudioEffectPlugin>(effect, code, data);
}

constinit const YProductDescriptor kProduct{
    .name = "YStereoScope",
    .tag = "YSSc",
    .category = "Fx|Stereo",
    .effect = YStereoScopeAudioEffectPluginInterface,
    .editorSize = {410, 100},
    .features = kMinimalFeatures,
    .shell = {.upsampling = false,
              .automaticGain = false,
              .channelModes = false,
              .presetsBar = false,
              .presetExchange = false,
              .automationProtection = false,
              .surroundSwitch = false,
              .settingsEntry = false,
              .defaultSettingsEntry = false,
              .editorModeEntries = false},
    .editor = CreateYStereoScopeEditor,
};
