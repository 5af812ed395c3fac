#include "hosts/YProductDescriptor.h"
#include "plugins/YEqualizer/YEqualizerAudioEffectPlugin.h"

Y_EXPORT intptr_t YEqualizerAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YEqualizerAudioEffectPlugin>(effect, code, data);
}

constinit const YProductDescriptor kProduct{
    .name = "YEqualizer",
    .tag = "YAe3",
    .category = "Fx|EQ",
    .effect = YEqualizerAudioEffectPluginInterface,
    .editorSize = {500, 480},
};
