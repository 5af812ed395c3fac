/*
 * Describes the tremolo to the plugin hosts: its effect, its window and the function that fills
 * its editor.
 */
#include "hosts/YProductDescriptor.h"
#include "plugins/YTremolo/YTremoloAudioEffectPlugin.h"
#include "plugins/YTremolo/editor/YTremoloEditor.h"

Y_EXPORT intptr_t YTremoloAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YTremoloAudioEffectPlugin>(effect, code, data);
}

// As constinit, the descriptor is ready before dynamic initializers run, so its order among them
// does not matter.
constinit const YProductDescriptor kProduct{
    .name = "YTremolo",
    .tag = "YAe7",
    .category = "Fx|Modulation",
    .effect = YTremoloAudioEffectPluginInterface,
    .editorSize = {500, 100},
    .style = kSilverBlueStyle,
    .shell = {.upsampling = false, .randomButton = true},
    .editor = CreateYTremoloEditor,
};
