#pragma once

#include "gui/controls/YPanel.h"

#include <array>
#include <memory>

class YAudioEffectPluginToAudioPluginAdapter;
class YButton;
class YLayoutSwitch;
class YMenu;
class YMultiParameter;
class YMultiParameterEditor;
class YTracker;

/// The row of the plug-in's four multiparameters under its parameters: for each a button that opens its window and
/// names it, a pencil that opens its smart-learn menu, and its value as a tracker or, for a switch or trigger, a switch
/// button. It owns the multiparameters' windows, which close with it.
class YMultiParameterPanel final : public YContainer {
public:
    static constexpr int kCount = 4;

    YMultiParameterPanel(YControl* parent, const YString& id, YAudioEffectPluginToAudioPluginAdapter& plugin);
    ~YMultiParameterPanel() override;

    /// Opens the window of a multiparameter in place of its open one, or ends its learning.
    void OnButtonClick(int index);
    /// The smart-learn menu, or the end of learning.
    void ShowLearnMenu(int index, YControl& anchor);
    /// Null while it has none open.
    YMultiParameterEditor* GetEditor(int index) const;
    void CloseEditors();

    /// Shows the names, values and modes anew; and those of the open windows.
    void UpdateCaptions();

    void OnTimer() override;

private:
    struct Item {
        YButton* button = nullptr;
        YTracker* tracker = nullptr;
        YButton* switchButton = nullptr;
        YLayoutSwitch* editors = nullptr;
        std::unique_ptr<YMultiParameterEditor> editor;
        bool editorClosed = false;
        /// What the item showed last: the value, and whether it was learning or switched on.
        double shownValue = -1;
        bool shownLearning = false, shownSwitched = false;
    };

    YMultiParameter& Get(int index) const;
    void OnTrackerChange(int index);
    void OnSwitch(int index);
    void OnMenuCommand(int index, int command);
    void UpdateItem(int index);

    YAudioEffectPluginToAudioPluginAdapter& plugin_;
    std::array<Item, kCount> items_;
    std::unique_ptr<YMenu> menu_;
    bool switched_[kCount] = {};
};
