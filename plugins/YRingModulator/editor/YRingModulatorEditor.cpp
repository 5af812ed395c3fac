/*
 * Builds the ring modulator's editor: the parameter panel on top and, in the space left below it,
 * a shape editor for each oscillator. The shape editors work directly on the effect's generators
 * and report changes through a callback to the effect. At the end the help of the Enable buttons
 * is replaced, which needs the panel to exist already.
 */
#include "plugins/YRingModulator/editor/YRingModulatorEditor.h"

#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "editors/generator/YSignalGeneratorEditor.h"
#include "editors/modulation/YModulationEffectEditor.h"
#include "editors/parameters/YPluginParameters.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "plugins/YRingModulator/YRingModulatorAudioEffectPlugin.h"

namespace {

using RingModulator = YRingModulatorAudioEffectPlugin;

} // namespace

void CreateYRingModulatorEditor(YEditorWindow& window, YContainer& client) {
    // The cast is to a reference, so an effect of another type throws instead of giving null.
    auto& effect = dynamic_cast<RingModulator&>(window.GetPlugin().GetEffect());
    YPluginParameters& panel = window.CreateParameterPanel(client);
    client.AddLayout<YLayoutTop>().AddControl(panel);
    // The two shapes side by side: one above the other, they would make the editor too tall for a laptop.
    auto& shapes = client.Create<YContainer>(u"shapes"_y);
    auto& column = shapes.AddLayout<YLayoutHorizontal>();
    for (int k = 0; k < RingModulator::kOscillatorCount; ++k) {
        // The editor and its callback hold references to the effect, which therefore has to
        // outlive them. The names count from 0 and the help text from 1.
        auto& shape = CreateShapeEditor(window, shapes, Format("signaleditor{0}", k), effect.Generator(k),
                                        Format(TranslateString(u"<name>Oscillator {0} shape</name> defines shape of an "
                                                               "oscillator."_y),
                                               k + 1),
                                        [&effect] { effect.NotifyChangedAndUpdate(); });
        column.AddControl(shape);
    }
    client.SetClientLayoutControl(&shapes);

    // The panel shows each Enable switch in its oscillator's caption; here it is a button, not a check box.
    for (int k = 0; k < RingModulator::kOscillatorCount; ++k) {
        YControl* group = panel.GetParameterControl(RingModulator::IndexOf(k, RingModulator::kGroup));
        const YString id = effect.Parameter(RingModulator::IndexOf(k, RingModulator::kEnable)).id;
        // A caption button bears the id of its parameter as its name, which tells the Enable
        // button from any others. A group without a control yields an empty span, and the loop
        // does nothing.
        for (const auto& button : group ? group->GetOwnedObjects() : std::span<const std::unique_ptr<YCaptionButton>>{})
            if (button->name == id)
                button->help =
                    TranslateString(u"<name><img icon=enable> button</name> enables or disables the oscillator."_y);
    }
}
