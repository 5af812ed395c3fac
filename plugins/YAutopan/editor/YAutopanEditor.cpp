/*
 * Gives the autopan the common editor of the modulation effects, unchanged.
 */
#include "plugins/YAutopan/editor/YAutopanEditor.h"

#include "editors/modulation/YModulationEffectEditor.h"

void CreateYAutopanEditor(YEditorWindow& window, YContainer& client) {
    CreateModulationEffectEditor(window, client);
}
