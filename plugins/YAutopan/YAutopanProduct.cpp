/*
 * Describes the autopan to the hosts: the exported entry point passes each call to the shared
 * effect interface, and the descriptor ties it to the name, style and editor.
 */
#include "hosts/YProductDescriptor.h"
#include "plugins/YAutopan/YAutopanAudioEffectPlugin.h"
#include "plugins/YAutopan/editor/YAutopanEditor.h"

Y_EXPORT intptr_t YAutopanAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YAutopanAudioEffectPlugin>(effect, code, data);
}

constinit const YProductDescriptor kProduct{
    .name = "YAutopan",
    .tag = "YAe0",
    .category = "Fx|Modulation",
    .effect = YAutopanAudioEffectPluginInterface,
    .editorSize = {500, 100},
    .style = kSilverBlueStyle,
    .shell = {.upsampling = false, .randomButton = true},
    .editor = CreateYAutopanEditor,
};
