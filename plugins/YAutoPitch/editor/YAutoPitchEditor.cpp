/*
 * Lays out the editor window from two parts, the scale panel along the top and the parameter panel
 * in the room that is left.
 */
#include "plugins/YAutoPitch/editor/YAutoPitchEditor.h"

#include "editors/parameters/YPluginParameters.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "plugins/YAutoPitch/editor/YAutoPitchScalePanel.h"

void CreateYAutoPitchEditor(YEditorWindow& window, YContainer& client) {
    // The cast relies on the product's descriptor, which pairs this function with this effect.
    auto& effect = static_cast<YAutoPitchAudioEffectPlugin&>(window.GetPlugin().GetEffect());
    client.AddLayout<YLayoutTop>().AddControl(client.Create<YAutoPitchScalePanel>("ScaleAndTuning", effect));
    client.SetClientLayoutControl(&window.CreateParameterPanel(client));
}
