/*
 * Gives the phaser the common modulation editor, with nothing of its own.
 */
#include "plugins/YPhaser/editor/YPhaserEditor.h"

#include "editors/modulation/YModulationEffectEditor.h"

void CreateYPhaserEditor(YEditorWindow& window, YContainer& client) {
    CreateModulationEffectEditor(window, client);
}
