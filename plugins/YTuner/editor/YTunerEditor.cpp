/*
 * Docks the parameter panel at the bottom of the client area, gives the rest to the read-out and
 * updates that once, so it need not wait for its first timer tick. The window's effect must be the
 * tuner, because the cast is not checked.
 */
#include "plugins/YTuner/editor/YTunerEditor.h"

#include "editors/parameters/YPluginParameters.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "plugins/YTuner/editor/YTunerDisplay.h"

void CreateYTunerEditor(YEditorWindow& window, YContainer& client) {
    auto& effect = static_cast<YTunerAudioEffectPlugin&>(window.GetPlugin().GetEffect());
    client.AddLayout<YLayoutBottom>().AddControl(window.CreateParameterPanel(client));
    auto& display = client.Create<YTunerDisplay>("Log", effect);
    client.SetClientLayoutControl(&display);
    display.Update();
}
