/*
 * Connects the notepad to its hosts: an exported function instantiates the effect interface, and
 * the descriptor adds the function that builds the custom editor. Its shell entries turn off the
 * parts of the common window and menus that they name, which leaves little beside the note and its
 * font.
 */
#include "hosts/YProductDescriptor.h"
#include "plugins/YNotepad/YNotepadAudioEffectPlugin.h"
#include "plugins/YNotepad/editor/YNotepadEditor.h"

Y_EXPORT intptr_t YNotepadAudioEffectPluginInterface(void* effect, int32_t code, YPluginCallData* data) {
    return YEffectInterface<YNotepadAudioEffectPlugin>(effect, code, data);
}

constinit const YProductDescriptor kProduct{
    .name = "YNotepad",
    .tag = "YNot",
    .category = "Fx|Tools",
    .effect = YNotepadAudioEffectPluginInterface,
    .editorSize = {440, 300},
    .features = kMinimalFeatures,
    .shell = {.upsampling = false,
              .automaticGain = false,
              .slots = false,
              .morphButton = false,
              .bypassButton = false,
              .channelModes = false,
              .presetsBar = false,
              .presetExchange = false,
              .settingsEntry = false,
              .defaultSettingsEntry = false,
              .editorModeEntries = false},
    .editor = CreateYNotepadEditor,
};
