#pragma once

#include "base/xml/YXMLItem.h"
#include "gui/controls/YWindow.h"
#include "presets/YPresetManager.h"

#include <memory>

class YBaseStyle;
class YListBox;
class YTexturedStyle;

/// The window in which the user edits a style: its four main colours, with presets of them, and the loading and saving
/// of its whole definition. Every change shows at once in every window of the style; Cancel returns to the settings
/// that the style had when the window opened.
class YBaseStyleConfiguration : public YWindow {
public:
    /// For `YBaseStyle::showConfiguration`: the textured style's window for a textured style, else the base one.
    /// Answers whether anything was applied.
    static bool Show(YBaseStyle& style, YControl& owner);

    YBaseStyleConfiguration(YControl* owner, YBaseStyle& style);
    ~YBaseStyleConfiguration() override;

    bool IsChanged() const { return changed_; }

    // What the buttons do.
    void LoadDefinition(const YString& path);
    void SaveDefinition(const YString& path);
    /// Back to the settings of the opening.
    void Restore();

protected:
    /// The common part, for a derived window that adds the rest.
    enum class Common { Only };
    YBaseStyleConfiguration(YControl* owner, YBaseStyle& style, Common);

    /// The presets bar and the four colour buttons.
    void AddColors(YControl& parent);
    void AddOkAndCancel(YLayout& row);
    /// The style takes what it has been given, and every window of it shows that.
    void Apply();

    YBaseStyle& style_;

private:
    void OnMainColorChanged();
    void ShowDefinitionDialog(bool save);

    bool changed_ = false;
    YXMLItem savedSettings_;
    YPresetManager presets_;
};

/// The textured style's window: the choice among the installed definitions, the size, and the main colours. A
/// definition that cannot be read is tried aside first, so that it never takes the style's place or is remembered.
class YTexturedStyleConfiguration final : public YBaseStyleConfiguration {
public:
    YTexturedStyleConfiguration(YControl* owner, YTexturedStyle& style);
    ~YTexturedStyleConfiguration() override;

    /// Applies the chosen definition and size.
    void OnSettingsChanged();

private:
    YTexturedStyle& textured_;
    YListBox* styles_ = nullptr;
    double resizeX_ = 1, resizeY_ = 1;
    /// The entry whose definition is in use.
    int appliedEntry_ = -1;
};
