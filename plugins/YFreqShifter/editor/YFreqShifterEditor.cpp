/*
 * Lays out the frequency shifter's window: the parameter panel lies along the top, and the
 * oscillator's shape editor takes the room that is left. The synchronisation group gets an extra
 * button that hands its delay over to the effect. The callbacks of the button and of the shape
 * editor hold the effect by reference, so it must outlive these controls.
 */
#include "plugins/YFreqShifter/editor/YFreqShifterEditor.h"

#include "base/text/YTranslation.h"
#include "editors/generator/YSignalGeneratorEditor.h"
#include "editors/modulation/YModulationEffectEditor.h"
#include "editors/parameters/YPluginParameters.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "plugins/YFreqShifter/YFrequencyShifterAudioEffectPlugin.h"

namespace {

using Shifter = YFrequencyShifterAudioEffectPlugin;

/// Copies the delay that the synchronisation has chosen into "Delay", for when the user turns it off.
void AddSetDelayButton(YPluginParameters& panel, Shifter& effect) {
    YControl* group = panel.GetParameterControl(Shifter::kSync);
    // Without a control for the group there is no caption to carry the button, and the panel stays
    // as it is.
    if (!group)
        return;
    auto& button = group->AddOwnedObject(std::make_unique<YCaptionButton>(u"SetAsRate"_y, u"Set Feedback delay"_y));
    button.help = TranslateString(
        u"<name>Set Feedback delay button</name> sets the <reference>Feedback delay</reference> parameter used when "
        "sync is disabled according to current sync speed. This is useful when you want to leave the processor "
        "nonsynced, however you want to start with current synced state."_y);
    button.itemEvent.Add(group, [&effect] { effect.SetAsFeedbackDelay(); });
    group->UpdateCaptionBar();
}

} // namespace

void CreateYFreqShifterEditor(YEditorWindow& window, YContainer& client) {
    // A cast to a reference throws for any other effect, so this must be called only for the
    // shifter's window.
    auto& effect = dynamic_cast<Shifter&>(window.GetPlugin().GetEffect());
    YPluginParameters& panel = window.CreateParameterPanel(client);
    client.AddLayout<YLayoutTop>().AddControl(panel);
    AddSetDelayButton(panel, effect);
    // The shape editor works directly on the effect's generator, so the callback has to tell the
    // effect of each change.
    auto& shape = CreateShapeEditor(window, client, u"SignalEditor"_y, effect.Generator(),
                                    u"<name>Signal editor</name> defines low frequency oscillator shape."_y,
                                    [&effect] { effect.NotifyChangedAndUpdate(); });
    client.SetClientLayoutControl(&shape);
}
