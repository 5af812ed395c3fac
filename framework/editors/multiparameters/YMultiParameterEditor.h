#pragma once

#include "gui/controls/YWindow.h"

#include <array>
#include <functional>
#include <memory>

class YAudioEffectPluginToAudioPluginAdapter;
class YButton;
class YCheckBox;
class YColorBox;
class YContainer;
class YControlValue;
class YEdit;
class YLayoutSwitch;
class YListBox;
class YMenu;
class YMultiParameter;
class YParameterLink;

/// The window of one multiparameter: its name, group, modes and switch time, the parameters that it drives with each
/// link's range, and in the mode "Banks" the stored values between which it moves. It edits the live multiparameter,
/// under the plug-in's state lock, so there is nothing to apply or cancel; the links are known by their index, since a
/// loaded state replaces them.
class YMultiParameterEditor final : public YWindow {
public:
    /// `captionsChanged` is called when what the multiparameter's button shows may have changed.
    YMultiParameterEditor(YControl* owner, YAudioEffectPluginToAudioPluginAdapter& plugin, int index,
                          std::function<void()> captionsChanged);
    ~YMultiParameterEditor() override;

    /// Takes the host's changes of the first four links' ranges, and shows the values anew.
    void Refresh();
    /// Refills the links list and the banks, and binds the details to the selected link.
    void Rebuild();
    /// Shows the controls that the mode uses, and where the value stands among the banks.
    void UpdateView();

    int GetSelectedLink() const { return selected_; }
    void SelectLink(int index);
    /// The bank commands, as their buttons give them; 0-based.
    void LoadBank(int bank);
    void SaveBank(int bank);
    void RandomizeBank(int bank);
    void OnCopy();
    void OnPaste();

private:
    static constexpr int kMaxBanks = 32;

    struct BankColumn {
        YContainer* column = nullptr;
        YColorBox* box = nullptr;
        YContainer* values = nullptr;
        int intensity = -1;
    };

    YMultiParameter& Get() const;
    void BuildGlobal();
    void BuildParameters(YControl& parent);
    void BuildBanks(YControl& parent);
    BankColumn BuildBankColumn(YControl& parent, int bank);
    void ShowBankPosition();
    /// Copies the edits into the multiparameter.
    void OnNamesChanged();
    void OnChooseParameter();
    void OnAddLink();
    void OnDeleteLink();
    void OnLinkEdited();
    void ShowProcessMenu(int bank, YControl& anchor);
    void OnAutomaticGain();
    /// Runs a change of the link list with the multiparameter's application held off.
    void ChangeLinks(const std::function<void(YMultiParameter&)>& change);

    YAudioEffectPluginToAudioPluginAdapter& plugin_;
    int index_;
    std::function<void()> captionsChanged_;
    int selected_ = 0;

    // What the controls edit; copied to and from the multiparameter under the lock.
    int mode_ = 0, valueMode_ = 0, bankCount_ = 4, rangeMode_ = 0;
    double switchTime_ = 0, linkValue_ = 0, linkMaxValue_ = 0, linkRange_ = 1;
    bool invert_ = false, useFirstRange_ = false, interpolate_ = true;

    YEdit* name_ = nullptr;
    YEdit* group_ = nullptr;
    YControlValue* switchTimeTracker_ = nullptr;
    std::vector<YControlValue*> valueControls_;
    YListBox* list_ = nullptr;
    YButton* parameterButton_ = nullptr;
    YCheckBox* invertBox_ = nullptr;
    YCheckBox* useFirstRangeBox_ = nullptr;
    YCheckBox* interpolateBox_ = nullptr;
    YLayoutSwitch* pages_ = nullptr;
    YControl* normalPage_ = nullptr;
    YControl* bankPage_ = nullptr;
    std::array<BankColumn, kMaxBanks> banks_{};
    std::unique_ptr<YWindow> infoDialog_;
    std::unique_ptr<YMenu> processMenu_;
};
