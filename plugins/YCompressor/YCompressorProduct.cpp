/*
 * Ties the compressor to its host and editor: the exported entry point forwards each call to
 * YEffectInterface for this effect type, and a constant descriptor names that entry and the
 * editor's creator.
 */
#include "hosts/YProductDescriptor.h"
#include "plugins/YCompressor/YCompressorAudioEffectPlugin.h"
#include "plugins/YCompressor/editor/YCompressorEditor.h"

Y_EXPORT intptr_t YCompressorAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YCompressorAudioEffectPlugin>(effect, code, data);
}

constinit const YProductDescriptor kProduct{
    .name = "YCompressor",
    .tag = "YAe1",
    .category = "Fx|Dynamics",
    .effect = YCompressorAudioEffectPluginInterface,
    .editorSize = {500, 500},
    .style = kSilverBlueStyle,
    .shell = {.differenceButton = true},
    .editor = CreateYCompressorEditor,
};
