#pragma once

#include "gui/controls/YWindow.h"
#include "gui/toolkit/buttons/YCheckBoxGroup.h"

#include <functional>

class YCheckBox;
class YEditorFrame;
class YPanel;

/// The processing settings of the Settings menu item: general switches, the channel mode and the automation
/// protection. Every choice acts at once. The instance's choices travel with its state; the others are the plug-in
/// configuration's, shared by every instance.
class YSettingsWindow final : public YWindow {
public:
    /// The longest sub-block, in samples, of each level of protection, from the least.
    static constexpr int kProtectionBlockSizes[] = {2048, 256, 32, 8, 1};

    explicit YSettingsWindow(YEditorFrame& frame);
    ~YSettingsWindow() override;

    void ShowSurroundSettings();

private:
    YPanel& AddPanel(const YString& id, const YString& caption);
    YCheckBox& AddSwitch(YPanel& panel, const YString& id, const char* title, const char* description, bool on);
    void AddGeneralSettings();
    void AddChannelModes();
    void AddProtection();
    /// Writes a switch of the configuration, and puts the box back when the file cannot take it.
    void SaveSwitch(YCheckBox& box, const std::function<void(bool)>& save);

    YEditorFrame& frame_;
    bool highQuality_ = true, sinc_ = false, tabletMode_ = false;
    YCheckBoxGroup channelModes_, protection_;
};
