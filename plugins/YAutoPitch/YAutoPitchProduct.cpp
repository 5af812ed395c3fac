/*
 * Describes the product in one constant, which ties the exported effect entry point to the editor
 * that is made for it.
 */
#include "hosts/YProductDescriptor.h"
#include "plugins/YAutoPitch/YAutoPitchAudioEffectPlugin.h"
#include "plugins/YAutoPitch/editor/YAutoPitchEditor.h"

// A plain function with a fixed name, which the descriptor can also point to.
Y_EXPORT intptr_t YAutoPitchAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YAutoPitchAudioEffectPlugin>(effect, code, data);
}

constinit const YProductDescriptor kProduct{
    .name = "YAutoPitch",
    .tag = "YauT",
    .category = "Fx|Pitch Shift",
    .effect = YAutoPitchAudioEffectPluginInterface,
    .editorSize = {410, 100},
    .features = kReducedFeatures,
    .shell = {.upsampling = false},
    .editor = CreateYAutoPitchEditor,
};
