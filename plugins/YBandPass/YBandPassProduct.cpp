/*
 * Describes the band-pass to the hosts and exports the entry point that passes their calls to the
 * effect.
 */
#include "hosts/YProductDescriptor.h"
#include "modulators/YModulators.h"
#include "plugins/YBandPass/YBandPass2AudioEffectPlugin.h"

Y_EXPORT intptr_t YBandPass2AudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YBandPass2AudioEffectPlugin>(effect, code, data);
}

// Constant initialisation fills this in before any start-up code runs, so no static constructor
// can see it empty.
constinit const YProductDescriptor kProduct{
    .name = "YBandPass",
    .tag = "YBa@",
    .category = "Fx|Filter",
    .effect = YBandPass2AudioEffectPluginInterface,
    .editorSize = {500, 100},
    .style = {kSilverBlueStyle.name, {"8787507C", "F9A002FF", "E7DE81DC", "2CE312FF"}},
    .features = {.createModulators = CreateModulators},
    .shell = {.upsampling = false, .randomButton = true},
};
