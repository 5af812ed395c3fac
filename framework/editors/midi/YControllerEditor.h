#pragma once

#include "gui/controls/YWindow.h"
#include "values/YValueCell.h"

#include <array>
#include <memory>

class YAudioEffectPluginToAudioPluginAdapter;
class YButton;
class YCaptionButton;
class YCheckBox;
class YControlValue;
class YLayoutGrid;
class YListBox;
class YMIDIControllers;
class YPresetManager;
class YPresetTriggers;

/// The "MIDI settings" window: the plug-in's 32 controller and 32 note assignments and its preset switch trigger, with
/// MIDI learn. It edits the plug-in's own tables, so there is nothing to apply or cancel. GUI thread only: every write
/// to a table takes the plug-in's state lock, under which the audio thread reads it.
class YControllerEditor final : public YWindow {
public:
    /// With an entry of 0 or more, that controller assignment is selected, and learns when `learn` is set.
    YControllerEditor(YControl* owner, YAudioEffectPluginToAudioPluginAdapter& plugin, int entry = -1,
                      bool learn = false);
    ~YControllerEditor() override;

    /// The latest MIDI message, as the plug-in reports it: a channel from 1 to 16 and a `YMIDISource`, or a note.
    void OnMIDIActivity(int channel, int source);
    void OnNoteActivity(int channel, int note);
    /// Shows the tables anew, after the host, MIDI or a loaded state has changed them.
    void RefreshAll();
    /// Refreshes when a host parameter of the tables has changed since the last look. On the editor's timer.
    void Poll();

    int GetSelectedController() const;
    int GetSelectedNoteController() const;
    bool IsLearning(int controller) const { return controllerLearn_[size_t(controller)]; }

private:
    static constexpr int kCount = 32;

    /// The presets bar, over presets of the assignments.
    void CreatePresets();
    void BuildControllers();
    void BuildNotes();
    void BuildPresetTrigger();
    /// A panel with a caption and a switch in it, under the top edge of `parent`.
    YControl& CreatePanel(YControl& parent, const YString& id, const YString& caption, const YString& help);
    static YLayoutGrid& AddDetailGrid(YControl& panel);
    YCaptionButton& AddCaptionSwitch(YControl& panel, const YString& name, const YString& help);
    /// Reports the user's edits of the record that the control shows, each as one edit for the host.
    void BindRecordEdits(YControlValue& control);
    YControlValue& AddTargetValue(YControl& parent, const YString& id, const YString& label, const YString& help);

    /// Binds the detail controls to the selected assignments.
    void Refresh();
    void OnEnableChanged();
    void OnSelectControllerParameter();
    void OnSelectNoteParameter();
    /// The MIDI side of the selected assignments, and the trigger's, as the user has set them.
    void WriteControllerSource();
    void WriteNoteSource();
    void WritePresetTriggerSource();
    /// Tells the host that one of the table's host parameters has changed.
    void ReportRecord(class YParameterInfo& record);
    std::vector<double> ReadSettings() const;

    YAudioEffectPluginToAudioPluginAdapter& plugin_;
    YMIDIControllers& controllers_;
    YPresetTriggers& triggers_;

    std::array<bool, kCount> controllerLearn_{}, noteLearn_{};
    bool triggerLearn_ = false;
    // The switches' own copies of the atomic flags, for the caption buttons.
    bool controllersEnabled_ = false, notesEnabled_ = false, triggerEnabled_ = false;
    // What the switchers edit, written to the tables under the lock.
    int controllerChannel_ = 0, controllerSource_ = 0, rangeMode_ = 0;
    int noteChannel_ = 0, note_ = 0, noteMode_ = 0;
    int triggerChannel_ = 0, triggerSource_ = 0;
    bool invert_ = false;

    YControl* controllersPanel_ = nullptr;
    YControl* notesPanel_ = nullptr;
    YControl* triggerPanel_ = nullptr;
    YControl* controllerMIDIPanel_ = nullptr;
    YControl* noteMIDIPanel_ = nullptr;
    YListBox* controllerList_ = nullptr;
    YListBox* noteList_ = nullptr;
    YButton* controllerParameter_ = nullptr;
    YButton* noteParameter_ = nullptr;
    YCaptionButton* controllerLearnButton_ = nullptr;
    YCaptionButton* noteLearnButton_ = nullptr;
    std::array<YControlValue*, 3> controllerValues_{};
    std::array<YControlValue*, 2> noteValues_{};
    YCheckBox* invertBox_ = nullptr;
    std::vector<YControlValue*> switchers_;
    /// The assignments that the detail controls show.
    int shownController_ = -1, shownNote_ = -1;
    /// The host parameters' settings when last shown.
    std::vector<double> shownSettings_;
    /// Presets of the assignments alone. Last, so that its preset window goes first.
    std::unique_ptr<YPresetManager> presets_;
};
