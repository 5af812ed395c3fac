/*
 * Puts the parameter panel at the top of the window and gives the remaining area to a notepad
 * field bound to the plug-in's effect.
 */
#include "plugins/YNotepad/editor/YNotepadEditor.h"

#include "editors/parameters/YPluginParameters.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "plugins/YNotepad/editor/YNotepadField.h"

void CreateYNotepadEditor(YEditorWindow& window, YContainer& client) {
    // Unchecked: the descriptor must pair this function with the notepad effect.
    auto& effect = static_cast<YNotepadAudioEffectPlugin&>(window.GetPlugin().GetEffect());
    client.AddLayout<YLayoutTop>().AddControl(window.CreateParameterPanel(client));
    client.SetClientLayoutControl(&client.Create<YNotepadField>("Notepad", effect));
}
