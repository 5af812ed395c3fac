/*
 * Builds the wave shaper's editor: the parameter panel is laid out at the top, and the graph takes
 * the client area that remains.
 */
#include "plugins/YWaveShaper/editor/YWaveShaperEditor.h"

#include "editors/parameters/YPluginParameters.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "plugins/YWaveShaper/YWaveShaperAudioEffectPlugin.h"
#include "plugins/YWaveShaper/editor/YWaveShaperGraph.h"

void CreateYWaveShaperEditor(YEditorWindow& window, YContainer& client) {
    // The cast throws std::bad_cast if the window holds a different effect.
    auto& effect = dynamic_cast<YWaveShaperAudioEffectPlugin&>(window.GetPlugin().GetEffect());
    YPluginParameters& panel = window.CreateParameterPanel(client);
    client.AddLayout<YLayoutTop>().AddControl(panel);
    client.SetClientLayoutControl(&client.Create<YWaveShaperGraph>(effect));
}
