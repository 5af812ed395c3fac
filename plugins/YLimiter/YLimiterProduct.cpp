/*
 * Presents the limiter to the plugin hosts: an exported entry point forwards each call to the
 * shared interface for this effect class, and a constant descriptor names that entry point, the
 * editor's factory and the look.
 */
#include "hosts/YProductDescriptor.h"
#include "plugins/YLimiter/YLimiterAudioEffectPlugin.h"
#include "plugins/YLimiter/editor/YLimiterEditor.h"

Y_EXPORT intptr_t YLimiterAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YLimiterAudioEffectPlugin>(effect, code, data);
}

constinit const YProductDescriptor kProduct{
    .name = "YLimiter",
    .tag = "YAe4",
    .category = "Fx|Distortion",
    .effect = YLimiterAudioEffectPluginInterface,
    .editorSize = {500, 0},
    .style = kSilverBlueStyle,
    .features = kReducedFeatures,
    .shell = {.randomButton = true, .differenceButton = true},
    .editor = CreateYLimiterEditor,
};
