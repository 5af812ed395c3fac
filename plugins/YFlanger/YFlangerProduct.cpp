/*
 * Offers the flanger to hosts: the exported function hands each call on to the effect interface
 * template, and the descriptor ties that entry point to the name, look, shell options and editor.
 */
#include "hosts/YProductDescriptor.h"
#include "plugins/YFlanger/YFlangerAudioEffectPlugin.h"
#include "plugins/YFlanger/editor/YFlangerEditor.h"

Y_EXPORT intptr_t YFlangerAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YFlangerAudioEffectPlugin>(effect, code, data);
}

constinit const YProductDescriptor kProduct{
    .name = "YFlanger",
    .tag = "YAE&",
    .category = "Fx|Modulation",
    .effect = YFlangerAudioEffectPluginInterface,
    .editorSize = {500, 100},
    .style = kSilverBlueStyle,
    .features = {.sincInterpolation = true},
    .shell = {.randomButton = true},
    .editor = CreateYFlangerEditor,
};
