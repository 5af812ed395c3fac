#pragma once

#include "gui/controls/YPanel.h"

class YAudioEffectPluginToAudioPluginAdapter;
class YButton;
class YCaptionButton;
class YLayoutSwitch;
class YSelector;

/// The simplified face of a plug-in that offers active presets: a choice among them, an Edit switch, the input and
/// output meters and the product's picture. The full editor lies beside it, and Edit or the window's "EditButton"
/// switches between the two.
class YActivePresetsView final : public YContainer {
public:
    /// Made by `CreateActivePresetsView`. The plug-in must outlive it.
    YActivePresetsView(YControl* parent, YAudioEffectPluginToAudioPluginAdapter& plugin);

    /// Shows the view, or the full editor while the plug-in's parameters are being edited.
    void UpdatePages();
    /// Called when `UpdatePages` has shown one of the two, for what the view shows of the edited settings.
    YEvent<> pagesEvent;
    YContainer& GetEditorPage() const { return *editorPage_; }
    YSelector& GetSelector() const { return *selector_; }
    YButton& GetEditButton() const { return *editButton_; }

    void Initialize() override;

private:
    friend YContainer* CreateActivePresetsView(YControl& window, YAudioEffectPluginToAudioPluginAdapter& plugin);

    void CreateMeters();
    void OnEditClick();
    void OnPresetChosen();

    YAudioEffectPluginToAudioPluginAdapter& plugin_;
    /// Copies of the plug-in's flag and index, which the controls are bound to.
    bool edit_;
    int current_;
    YButton* editButton_ = nullptr;
    YSelector* selector_ = nullptr;
    YContainer* editorPage_ = nullptr;
    YLayoutSwitch* pages_ = nullptr;
    YCaptionButton* captionEditButton_ = nullptr;
};

/// Gives the editor window the view when the plug-in has active presets, and answers the container into which the
/// effect's editor goes then. Null, and nothing made, without active presets: the editor goes into the window.
YContainer* CreateActivePresetsView(YControl& window, YAudioEffectPluginToAudioPluginAdapter& plugin);
