/*
 * Arranges the oscillator's window with the parameters at the top, the piano at the bottom and the
 * waveform editor between them. The piano and the waveform work directly on the effect taken from
 * the window's plug-in.
 */
#include "plugins/YOscillator/editor/YOscillatorEditor.h"

#include "base/text/YTranslation.h"
#include "editors/generator/YSignalGeneratorEditor.h"
#include "editors/modulation/YModulationEffectEditor.h"
#include "editors/parameters/YPluginParameters.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "plugins/YOscillator/YOscillatorAudioEffectPlugin.h"
#include "plugins/YOscillator/editor/YOscillatorPiano.h"

void CreateYOscillatorEditor(YEditorWindow& window, YContainer& client) {
    // A reference cast throws if the window belongs to another effect.
    auto& effect = dynamic_cast<YOscillatorAudioEffectPlugin&>(window.GetPlugin().GetEffect());
    YPluginParameters& panel = window.CreateParameterPanel(client);
    client.AddLayout<YLayoutTop>().AddControl(panel);

    auto& piano = client.AddLayout<YLayoutBottom>().Create<YOscillatorPiano>(effect);
    // Its own height, while the waveform takes what is free.
    piano.layoutRatio.y = 0;
    // The callback is kept beyond this function. Its capture refers to the effect itself, not to a
    // local, so it stays valid as long as the effect lives.
    auto& shape = CreateShapeEditor(window, client, u"signaleditor"_y, effect.GetGenerator(),
                                    u"<name>Signal graph</name> defines oscillator shape."_y,
                                    [&effect] { effect.NotifyChangedAndUpdate(); });
    client.SetClientLayoutControl(&shape);
}
