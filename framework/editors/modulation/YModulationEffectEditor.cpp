/*
 * Puts together the editor of an effect with one LFO: the parameter panel on top, two extra
 * buttons in the caption of its synchronisation group, and the waveform editor below. The controls
 * work on the effect directly through references, so the effect must outlive them. Objects that
 * answer events are owned by the controls they serve, which lets everything go when the window's
 * controls do.
 */
#include "editors/modulation/YModulationEffectEditor.h"

#include "base/text/YTranslation.h"
#include "editors/generator/YSignalGeneratorEditor.h"
#include "editors/modulation/YMIDIResetProcessorEditor.h"
#include "editors/parameters/YPluginParameters.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "modulation-effects/YModulationPluginBase.h"

namespace {

/// Answers the two buttons, and keeps the window of the MIDI reset settings.
class ModulationButtons final : public YEventTarget {
public:
    ModulationButtons(YControl& group, YModulationPluginBase& effect, YValueControlKind kind)
        : group_(group), effect_(effect), kind_(kind) {
        auto& reset = group.AddOwnedObject(std::make_unique<YCaptionButton>(u"MIDIReset"_y, u"MIDI reset"_y));
        reset.help = TranslateString(u"<name>MIDI reset button</name> displays settings for MIDI reset feature, which "
                                     "can reset the LFO based on incoming MIDI notes."_y);
        reset.itemEvent.Add(this, &ModulationButtons::OnMIDIResetClick);

        // The caption and help take the parameter's own name, so an effect that calls it "Rate"
        // gets "Set Rate".
        const YString& name = effect.Parameter(effect.GetRateIndex()).name;
        auto& rate = group.AddOwnedObject(std::make_unique<YCaptionButton>(u"SetAsRate"_y, "Set " + name));
        rate.help = TranslateString("<name>Set " + name + " button</name> sets the <reference>" + name +
                                    "</reference> parameter used when sync is disabled according to current sync "
                                    "speed. This is useful when you want to leave the oscillator nonsynced, however "
                                    "you want to start with current synced speed.");
        rate.itemEvent.Add(this, [this] { effect_.SetAsRate(); });
        // Called once, after both buttons have been added.
        group.UpdateCaptionBar();
    }

private:
    void OnMIDIResetClick() {
        // A second click replaces the window, wherever the user has moved it.
        window_.reset();
        // A null parent makes the panel a window of its own. The editor's root is passed as owner,
        // so the window belongs to the whole editor and not to the group.
        window_ = std::make_unique<YMIDIResetProcessorEditor>(nullptr, effect_.MIDIReset(), kind_, &group_.GetRoot());
        window_->ShowNonModal(&group_.GetRoot());
    }

    YControl& group_;
    YModulationPluginBase& effect_;
    YValueControlKind kind_;
    std::unique_ptr<YMIDIResetProcessorEditor> window_;
};

} // namespace

YValueControlKind GetValueControlKind(YEditorMode mode) {
    switch (mode) {
    case YEditorMode::Sliders: return YValueControlKind::Tracker;
    case YEditorMode::Buttons: return YValueControlKind::ValueButton;
    // Any mode other than sliders and buttons gets knobs.
    default: return YValueControlKind::Knob;
    }
}

void AddModulationButtons(YPluginParameters& panel, YModulationPluginBase& effect, YValueControlKind kind) {
    // The panel may not show the sync parameter, and then no buttons are added. Otherwise the
    // group takes ownership of the handler object, whose address the buttons' events hold; without
    // that it would be destroyed at the end of this statement.
    if (YControl* group = panel.GetParameterControl(effect.GetSyncIndex()))
        group->KeepAlive(std::make_unique<ModulationButtons>(*group, effect, kind));
}

YSignalGeneratorEditor& CreateShapeEditor(YEditorWindow& window, YControl& parent, const YString& id,
                                          YSignalGenerator& generator, const YString& help,
                                          std::function<void()> changed, bool wide) {
    auto& editor =
        parent.Create<YSignalGeneratorEditor>(id, &generator, int(GetValueControlKind(window.GetEditorMode())), wide);
    editor.SetHelp(TranslateString(help));
    // Passes the user's edits on to the effect, while the next line goes the other way: a loaded
    // state changes the generator underneath, and the editor has to read it again.
    editor.changeEvent.Add(&editor, std::move(changed));
    window.loadedEvent.Add(&editor, [&editor] { editor.Refresh(); });
    return editor;
}

void CreateModulationEffectEditor(YEditorWindow& window, YContainer& client) {
    // Casting to a reference throws `std::bad_cast` for an effect of another class, so this may be
    // called only for effects derived from YModulationPluginBase.
    auto& effect = dynamic_cast<YModulationPluginBase&>(window.GetPlugin().GetEffect());
    YPluginParameters& panel = window.CreateParameterPanel(client);
    client.AddLayout<YLayoutTop>().AddControl(panel);
    AddModulationButtons(panel, effect, GetValueControlKind(window.GetEditorMode()));
    // The callback keeps a reference to the effect and runs after each edit of the shape, long
    // after this function has returned.
    auto& shape = CreateShapeEditor(window, client, u"signaleditor"_y, effect.Generator(),
                                    u"<name>Signal graph</name> defines low frequency oscillator shape."_y,
                                    [&effect] { effect.OnShapeEditorChange(); });
    // The panel is laid out at the top, and the shape is made the control for the remaining area.
    client.SetClientLayoutControl(&shape);
}
