#pragma once

#include "editors/multiparameters/YLinkListPanel.h"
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
class YParameterLinkList;

/// The window of one multiparameter: its name, group, modes and switch time, the parameters that it drives with each
/// link's range, and in the mode "Banks" the stored values between which it moves. It edits the live multiparameter,
/// under the plug-in's state lock, so there is nothing to apply or cancel; the links are known by their index, since a
/// loaded state replaces them.
class YMultiParameterEditor final : public YWindow, private YLinkListOwner {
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

    YLinkListPanel& GetLinksPanel() const { return *links_; }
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
    void BuildBanks(YControl& parent);
    BankColumn BuildBankColumn(YControl& parent, int bank);
    void ShowBankPosition();
    /// Copies the edits into the multiparameter.
    void OnNamesChanged();
    void ShowProcessMenu(int bank, YControl& anchor);
    void OnAutomaticGain();
    /// Runs a change of the link list with the multiparameter's application held off.
    void ChangeLinks(const std::function<void(YMultiParameter&)>& change);

    YParameterLinkList& GetLinks() override;
    void ChooseTarget(int link, int parameter) override;
    int AddTarget(int after, int parameter) override;
    bool DeleteTarget(int link) override;
    void OnLinkEdited(int link) override;

    YAudioEffectPluginToAudioPluginAdapter& plugin_;
    int index_;
    std::function<void()> captionsChanged_;

    // What the controls edit; copied to and from the multiparameter under the lock.
    int mode_ = 0, valueMode_ = 0, bankCount_ = 4;

    YEdit* name_ = nullptr;
    YEdit* group_ = nullptr;
    YControlValue* switchTimeTracker_ = nullptr;
    YLinkListPanel* links_ = nullptr;
    std::array<BankColumn, kMaxBanks> banks_{};
    std::unique_ptr<YWindow> infoDialog_;
    std::unique_ptr<YMenu> processMenu_;
};
