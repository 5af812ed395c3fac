/*
 * Uses the shared modulation editor as it is, with nothing added.
 */
#include "plugins/YFlanger/editor/YFlangerEditor.h"

#include "editors/modulation/YModulationEffectEditor.h"

void CreateYFlangerEditor(YEditorWindow& window, YContainer& client) {
    CreateModulationEffectEditor(window, client);
}
