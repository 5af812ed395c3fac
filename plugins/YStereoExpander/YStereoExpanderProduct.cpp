/*
 * Ties the stereo expander to the host layer: the exported function hands each host call to the
 * effect template, and the constant descriptor names that function as its entry beside the
 * product's identity, look and shell options.
 */
#include "hosts/YProductDescriptor.h"
#include "plugins/YStereoExpander/YStereoExpanderAudioEffectPlugin.h"

Y_EXPORT intptr_t YStereoExpanderAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YStereoExpanderAudioEffectPlugin>(effect, code, data);
}

constinit const YProductDescriptor kProduct{
    .name = "YStereoExpander",
    .tag = "YAea",
    .category = "Fx|Stereo",
    .effect = YStereoExpanderAudioEffectPluginInterface,
    .editorSize = {550, 100},
    .style = {"Silver", {"877C507C", "407392FF", "DAE781DC", "706E32FF"}},
    .features = {.surround = false},
    .shell = {.randomButton = true},
};
