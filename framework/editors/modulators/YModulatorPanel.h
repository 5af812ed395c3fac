#pragma once

#include "gui/controls/YPanel.h"

#include <array>
#include <memory>

class YAudioEffectPluginToAudioPluginAdapter;
class YButton;
class YCheckBox;
class YLFOBank;
class YMenu;
class YModulatorEditor;
enum class YEditorMode;

/// The row of a plug-in's modulators under its multiparameters: for each a button that names it and opens its window,
/// with a check box that switches it on and a pencil for its smart-learn menu; then the menu of the modulator set, with
/// its switch, its randomisation and its presets. It owns the modulators' windows, which close with it.
class YModulatorPanel final : public YContainer {
public:
    static constexpr int kCount = 2;

    YModulatorPanel(YControl* parent, const YString& id, YAudioEffectPluginToAudioPluginAdapter& plugin, YLFOBank& bank,
                    YEditorMode mode);
    ~YModulatorPanel() override;

    /// Opens the window of a modulator in place of its open one, or ends its learning.
    void OnButtonClick(int index);
    void ShowLearnMenu(int index, YControl& anchor);
    void ShowModulatorsMenu();
    /// Null while it has none open.
    YModulatorEditor* GetEditor(int index) const;
    void CloseEditors();
    /// Shows the names, the learning and the switches anew.
    void UpdateCaptions();

    void OnTimer() override;

private:
    struct Item {
        YButton* button = nullptr;
        YCheckBox* enable = nullptr;
        bool enabled = false, learning = false;
        std::unique_ptr<YModulatorEditor> editor;
        bool editorClosed = false;
    };

    void OnEnableChanged(int index);
    void OnModulatorsMenu(int command);

    YAudioEffectPluginToAudioPluginAdapter& plugin_;
    YLFOBank& bank_;
    YEditorMode mode_;
    std::array<Item, kCount> items_;
    YButton* menuButton_ = nullptr;
    std::unique_ptr<YMenu> menu_;
};
