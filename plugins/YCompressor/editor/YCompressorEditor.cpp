#include "plugins/YCompressor/editor/YCompressorEditor.h"

#include "editors/parameters/YPluginParameters.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "plugins/YCompressor/YCompressorAudioEffectPlugin.h"
#include "plugins/YCompressor/editor/YCompressorMeters.h"
#include "plugins/YCompressor/editor/YSideChainPanel.h"

void CreateYCompressorEditor(YEditorWindow& window, YContainer& client) {
    auto& effect = dynamic_cast<YCompressorAudioEffectPlugin&>(window.GetPlugin().GetEffect());
    YPluginParameters& panel = window.CreateParameterPanel(client);
    client.SetClientLayoutControl(&panel);
    client.AddLayout<YLayoutBottom>().Create<YSideChainPanel>(effect);
    client.AddLayout<YLayoutBottom>().Create<YCompressorMeters>(effect);
}
