/*
 * Places the transfer graph at the right of the limiter's window and gives the parameter panel the
 * remaining room.
 */
#include "plugins/YLimiter/editor/YLimiterEditor.h"

#include "editors/parameters/YPluginParameters.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "plugins/YLimiter/YLimiterAudioEffectPlugin.h"
#include "plugins/YLimiter/editor/YLimiterGraph.h"

void CreateYLimiterEditor(YEditorWindow& window, YContainer& client) {
    // Throws if the window's plugin holds another effect. The graph keeps this reference, so the
    // effect must outlive it.
    auto& effect = dynamic_cast<YLimiterAudioEffectPlugin&>(window.GetPlugin().GetEffect());
    auto& graph = client.AddLayout<YLayoutRight>().Create<YLimiterGraph>(effect);
    graph.layoutRatio.x = 0;
    YPluginParameters& panel = window.CreateParameterPanel(client);
    client.SetClientLayoutControl(&panel);
}
