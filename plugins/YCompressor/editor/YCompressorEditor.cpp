/*
 * Stacks the compressor's editor from four controls in the client area, and gives the side-chain
 * panel, the meters and the graph one reference to the effect, through which each reaches it on
 * its own.
 */
#include "plugins/YCompressor/editor/YCompressorEditor.h"

#include "editors/parameters/YPluginParameters.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "plugins/YCompressor/YCompressorAudioEffectPlugin.h"
#include "plugins/YCompressor/editor/YCompressorGraph.h"
#include "plugins/YCompressor/editor/YCompressorMeters.h"
#include "plugins/YCompressor/editor/YSideChainPanel.h"

void CreateYCompressorEditor(YEditorWindow& window, YContainer& client) {
    // The reference cast throws std::bad_cast if the window holds another kind of effect.
    auto& effect = dynamic_cast<YCompressorAudioEffectPlugin&>(window.GetPlugin().GetEffect());
    // From the top: the parameters, the side-chain, the curve, and the meters at the bottom.
    YPluginParameters& panel = window.CreateParameterPanel(client);
    client.AddLayout<YLayoutTop>().AddControl(panel);
    client.AddLayout<YLayoutTop>().Create<YSideChainPanel>(effect);
    client.AddLayout<YLayoutBottom>().Create<YCompressorMeters>(effect);
    client.SetClientLayoutControl(&client.Create<YCompressorGraph>(effect));
}
