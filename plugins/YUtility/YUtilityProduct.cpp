/*
 * Ties the utility effect to the hosts: the exported function forwards each host call to the
 * effect's template, and the descriptor names that function as its entry point.
 */
#include "hosts/YProductDescriptor.h"
#include "plugins/YUtility/YUtilityAudioEffectPlugin.h"

Y_EXPORT intptr_t YUtilityAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YUtilityAudioEffectPlugin>(effect, code, data);
}

constinit const YProductDescriptor kProduct{
    .name = "YUtility",
    .tag = "Yuti",
    .category = "Fx|Tools",
    .effect = YUtilityAudioEffectPluginInterface,
    .editorSize = {520, 100},
    .features = kReducedFeatures,
    .shell = {.upsampling = false},
};
