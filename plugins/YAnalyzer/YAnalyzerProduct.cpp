/*
 * Exports the entry point, which forwards each call to the shared effect interface for this
 * plug-in's class, and describes the product by tying that entry point to the editor's factory and
 * size.
 */
#include "hosts/YProductDescriptor.h"
#include "plugins/YAnalyzer/YAnalyzerAudioEffectPlugin.h"
#include "plugins/YAnalyzer/editor/YAnalyzerEditor.h"

Y_EXPORT intptr_t YAnalyzerAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YAnalyzerAudioEffectPlugin>(effect, code, data);
}

// Initialized at compile time, so it can be read before any dynamic initialization has run.
constinit const YProductDescriptor kProduct{
    .name = "YAnalyzer",
    .tag = "YAeb",
    .category = "Fx|Tools",
    .effect = YAnalyzerAudioEffectPluginInterface,
    .editorSize = {700, 560},
    .features = kReducedFeatures,
    .shell = {.upsampling = false, .automaticGain = false, .morphButton = false},
    .editor = CreateYAnalyzerEditor,
};
