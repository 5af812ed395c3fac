#include "plugins/YRingModulator/editor/YRingModulatorEditor.h"

#include "base/text/YTranslation.h"
#include "editors/parameters/YPluginParameters.h"
#include "editors/shell/YEditorWindow.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "plugins/YRingModulator/YRingModulatorAudioEffectPlugin.h"

namespace {

using RingModulator = YRingModulatorAudioEffectPlugin;

} // namespace

void CreateYRingModulatorEditor(YEditorWindow& window, YContainer& client) {
    auto& effect = dynamic_cast<RingModulator&>(window.GetPlugin().GetEffect());
    YPluginParameters& panel = window.CreateParameterPanel(client);
    client.SetClientLayoutControl(&panel);

    // The panel shows each Enable switch in its oscillator's caption; here it is a button, not a check box.
    for (int k = 0; k < RingModulator::kOscillatorCount; ++k) {
        YControl* group = panel.GetParameterControl(RingModulator::IndexOf(k, RingModulator::kGroup));
        const YString id = effect.Parameter(RingModulator::IndexOf(k, RingModulator::kEnable)).id;
        for (const auto& button : group ? group->GetOwnedObjects() : std::span<const std::unique_ptr<YCaptionButton>>{})
            if (button->name == id)
                button->help =
                    TranslateString(u"<name><img icon=enable> button</name> enables or disables the oscillator."_y);
    }
}
