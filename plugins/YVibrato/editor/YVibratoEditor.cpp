/*
 * Hands the window and client area to the editor builder shared by modulation effects.
 */
#include "plugins/YVibrato/editor/YVibratoEditor.h"

#include "editors/modulation/YModulationEffectEditor.h"

void CreateYVibratoEditor(YEditorWindow& window, YContainer& client) {
    CreateModulationEffectEditor(window, client);
}
