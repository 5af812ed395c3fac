#pragma once

#include "editors/multiparameters/YLinkListPanel.h"
#include "editors/parameters/YParameterPanelBuilder.h"
#include "gui/controls/YWindow.h"
#include "modulators/YLFO.h"

#include <array>
#include <memory>

class YAudioEffectPluginToAudioPluginAdapter;
class YADSREditor;
class YDynamicsProcessorAdvancedSettings;
class YCheckBox;
class YSignalGeneratorEditor;
class YTabSet;

/// The window of one modulator: the parameters that it drives with each one's range and shape, and on a page for each
/// of its modes (an LFO, a follower, an envelope, a random walk, a pitch follower) that mode's settings. It edits the
/// live modulator; the targets under the plug-in's state lock, with the modulator held off meanwhile.
class YModulatorEditor final : public YWindow, private YLinkListOwner {
public:
    /// The kind of its value controls follows the editor's mode.
    YModulatorEditor(YControl* owner, YAudioEffectPluginToAudioPluginAdapter& plugin, YLFO& modulator,
                     YEditorMode mode);
    ~YModulatorEditor() override;

    YLFO& GetModulator() const { return modulator_; }
    YLinkListPanel& GetTargetsPanel() const { return *targets_; }
    YTabSet& GetModeTabs() const { return *modes_; }

    /// Shows the settings anew and applies the rules of what is enabled; after the host, a preset or a paste.
    void Refresh();
    /// Also refills the targets.
    void RefreshAll();
    void OnCopy();
    void OnPaste();
    /// With `undo`, the settings before the last randomisation come back, once.
    void OnRandom(bool undo);
    /// Opens the follower's detector settings in place of those that are open.
    void OpenDetectorSettings();
    /// Null while none are open.
    YDynamicsProcessorAdvancedSettings* GetDetectorSettings() const { return detectorSettings_.get(); }

    void OnTimer() override;

private:
    /// The controls of a table of records, reporting the user's edits to the host.
    YControl& AddRecords(YControl& page, const YString& id, std::span<YParameterInfo> records);
    /// A check box for a flag that the audio thread reads.
    YCheckBox& AddFlag(YControl& parent, const YString& id, const YString& caption, std::atomic<bool>& flag,
                       const YString& help);
    /// "Use side-chain", where the plug-in has channels for one.
    void AddSideChain(YControl& page);
    void BuildNormal(YControl& page);
    void BuildFollower(YControl& page);
    void BuildEnvelope(YControl& page);
    void BuildRandom(YControl& page);
    void BuildPitch(YControl& page);
    void ApplyEnableRules();

    YParameterLinkList& GetLinks() override;
    void ChooseTarget(int link, int parameter) override;
    int AddTarget(int after, int parameter) override;
    bool DeleteTarget(int link) override;

    /// A flag as its check box shows it.
    struct Flag {
        std::atomic<bool>* source;
        bool shown;
        YCheckBox* box;
    };

    YAudioEffectPluginToAudioPluginAdapter& plugin_;
    YLFO& modulator_;
    YEditorMode editorMode_;
    YLinkListPanel* targets_ = nullptr;
    YTabSet* modes_ = nullptr;
    std::vector<YControl*> pages_;
    std::vector<std::unique_ptr<YParameterBinding>> bindings_;
    std::vector<std::unique_ptr<Flag>> flags_;
    int mode_ = 0, followerMode_ = 0, envelopeTrigger_ = 0, syncGroup_ = 0;
    bool restoreWhenDisabled_ = false, automationRead_ = false, automationWrite_ = false;
    YControl* frequencyPanel_ = nullptr;
    YControl* syncPanel_ = nullptr;
    YControl* envelopeLevels_ = nullptr;
    YSignalGeneratorEditor* shape_ = nullptr;
    YADSREditor* adsr_ = nullptr;
    std::unique_ptr<YDynamicsProcessorAdvancedSettings> detectorSettings_;
    YXMLItem undo_;
    bool undoAvailable_ = false;
};
