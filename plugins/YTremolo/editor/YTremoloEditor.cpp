/*
 * Hands the window and its client to the editor that modulation effects share.
 */
#include "plugins/YTremolo/editor/YTremoloEditor.h"

#include "editors/modulation/YModulationEffectEditor.h"

void CreateYTremoloEditor(YEditorWindow& window, YContainer& client) {
    CreateModulationEffectEditor(window, client);
}
