#pragma once

#include "editors/equalizer/YEqualizerEditorCore.h"
#include "gui/controls/YWindow.h"
#include "gui/graphics/YColor.h"

class YColorSelectButton;
class YEdit;
class YListBox;
class YPanel;
class YPresetManager;
class YTracker;

/// The window "Area settings": how the frequency areas are laid out in rows, the list of them, and the properties of
/// the one selected. Every change goes into the core's copy of the areas and on to the effect at once. Its presets
/// are whole sets of areas.
class YAreasEditor final : public YWindow {
public:
    YAreasEditor(YControl* owner, YEqualizerEditorCore& core);
    ~YAreasEditor() override;

    YListBox& GetList() const { return *list_; }
    YEdit& GetNameEdit() const { return *name_; }
    YPanel& GetProperties() const { return *properties_; }
    YPresetManager& GetPresets() const { return *presets_; }

    /// The sets of areas that come with the equalizer, by name.
    static std::vector<std::pair<YString, YFrequencyAreas>> GetBuiltInSets();
    /// Gives the presets the built-in sets, while the user has no presets of areas yet.
    void OfferBuiltInSets();

    void AddArea();
    void DeleteSelectedArea();
    /// Lists the areas anew and binds the property controls to the one selected.
    void Refresh();

private:
    void LoadItemControls();
    void Changed();

    YEqualizerEditorCore& core_;
    std::unique_ptr<YPresetManager> presets_;
    YListBox* list_ = nullptr;
    YPanel* properties_ = nullptr;
    YEdit* name_ = nullptr;
    YColorSelectButton* color_ = nullptr;
    YTracker *minimum_ = nullptr, *maximum_ = nullptr, *row_ = nullptr, *height_ = nullptr;
    /// What the colour button edits, for the area selected.
    YColor shownColor_;
    int ownRow_ = 0, ownHeight_ = 1;
};
