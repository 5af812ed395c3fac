#include "plugins/YEqualizer/editor/YEqualizerEditor.h"

#include "editors/equalizer/YEqualizerEditorView.h"
#include "editors/parameters/YPluginParameters.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "plugins/YEqualizer/YEqualizerAudioEffectPlugin.h"

void CreateYEqualizerEditor(YEditorWindow& window, YContainer& client) {
    auto& effect = static_cast<YEqualizerAudioEffectPlugin&>(window.GetPlugin().GetEffect());
    // Dry/wet, gain and saturation stand in a row under everything else.
    YPluginParameters& parameters = window.CreateParameterPanel(client);
    client.AddLayout<YLayoutBottom>().AddControl(parameters);
    auto& view = client.KeepAlive(std::make_unique<YEqualizerEditorView>(
        client, YEqualizerEditorCore::Target{effect.Equalizer(), effect.BandAutomation(), effect}, effect.Analyzer()));
    // A loaded state, preset or random settings replace the bands and the analyzer's settings.
    window.loadedEvent.Add(&view, &YEqualizerEditorView::Refresh);
}
