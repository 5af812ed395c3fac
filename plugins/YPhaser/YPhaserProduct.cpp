/*
 * Presents the phaser to the host code: an entry function bound to its effect class, and the
 * descriptor that ties this function to the name, look and editor.
 */
#include "hosts/YProductDescriptor.h"
#include "plugins/YPhaser/YPhaserAudioEffectPlugin.h"
#include "plugins/YPhaser/editor/YPhaserEditor.h"

Y_EXPORT intptr_t YPhaserAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YPhaserAudioEffectPlugin>(effect, code, data);
}

constinit const YProductDescriptor kProduct{
    .name = "YPhaser",
    .tag = "YAe5",
    .category = "Fx|Modulation",
    .effect = YPhaserAudioEffectPluginInterface,
    .editorSize = {500, 100},
    .style = kSilverBlueStyle,
    .shell = {.randomButton = true},
    .editor = CreateYPhaserEditor,
};
