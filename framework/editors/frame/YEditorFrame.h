#pragma once

#include "base/events/YEventTarget.h"
#include "base/text/YString.h"
#include "gui/controls/YControlRef.h"

#include <memory>

class YButton;
class YCaptionButton;
class YContainer;
class YEditorWindow;
class YMainMenu;
class YMenu;
class YSelector;
class YSettingsWindow;
class YSwitcher;
class YTavolinAudioEffectPlugin;
class YXMLItem;

/// What every editor has around the effect's own controls: the caption buttons (Random, Bypass, Panic, channel mode and
/// Settings) and the bar at the bottom (upsampling, automatic gain, the slots A to H with A/B and Morph, copy and
/// paste, and the logo). The product's descriptor says which of them it has. The controls are views of the plug-in: the
/// frame keeps no setting of its own.
class YEditorFrame final : public YEventTarget {
public:
    /// Where the settings travel through the clipboard, between instances and products.
    static constexpr char kClipboardFormat[] = "YAudioPluginSettings";

    explicit YEditorFrame(YEditorWindow& window);
    ~YEditorFrame() override;

    YEditorWindow& GetWindow() const { return window_; }
    YTavolinAudioEffectPlugin& GetPlugin() const;

    /// Gives the window its title, caption buttons and bottom bar. Run it first whenever the window's contents are
    /// made.
    void Build();
    /// Before the window deletes its controls.
    void Clear();
    /// Shows what has changed elsewhere: the slot, the upsampling, the switches and the channel mode.
    void Refresh();
    /// The bypass, which a host may switch at any time.
    void FollowBypass();

    // What the controls do.

    void ShowChannelModeMenu();
    void ShowMainMenu();
    void ShowSettingsWindow();
    void UpdateChannelModeCaption();
    void SelectSlot(int slot);
    void SwitchToPreviousSlot();
    void CopySettings();
    void PasteSettings();
    /// Opens the A/B/C/D morphing over the slots A to D, and keeps or undoes what it did.
    void Morph();
    /// The style's own configuration window; afterwards the choice is stored for all editors of this product.
    void EditStyle();
    void SetAutomaticGain();

    /// Null until first shown.
    YMenu* GetChannelModeMenu() const { return channelModeMenu_.get(); }
    YMainMenu* GetMainMenu() const { return mainMenu_.get(); }
    YSettingsWindow* GetSettingsWindow() const { return settingsWindow_.get(); }

private:
    void NoteExchangeSwitch();
    void BuildCaptionButtons();
    void BuildBottomBar();
    YCaptionButton& AddCaptionButton(const YString& id, const YString& text, const YString& help);
    YButton& AddBarButton(YContainer& bar, const YString& id, const YString& help);
    void OnUpsamplingChange();
    void OnAutomaticGainSwitch();

    YEditorWindow& window_;

    // Views of the plug-in's options, which are atomics that a button cannot be bound to.
    int upsampling_ = 1;
    int selectedSlot_ = 0;
    bool automaticGain_ = false;
    bool difference_ = false;

    YCaptionButton *channelModeButton_ = nullptr, *bypassButton_ = nullptr;
    YControlRef<YSwitcher> upsamplingSwitcher_;
    YControlRef<YSelector> slotSelector_;
    YControlRef<YButton> automaticGainButton_, differenceButton_;

    std::unique_ptr<YMenu> channelModeMenu_;
    std::unique_ptr<YMainMenu> mainMenu_;
    std::unique_ptr<YSettingsWindow> settingsWindow_;
};
