#pragma once

#include "editors/colors/YColorEditorField.h"
#include "gui/controls/YPanel.h"
#include "gui/toolkit/buttons/YCheckBoxGroup.h"
#include "presets/YPresetManager.h"
#include "values/YValueNumber.h"

#include <array>

class YCheckBox;
class YColorButton;
class YEdit;
class YTracker;

/// Edits one colour: a palette, the hue, saturation and value field, sliders for red, green, blue, alpha, hue,
/// saturation and value, and its hexadecimal text RRGGBBAA. The caption's buttons copy and paste it through the
/// clipboard format "TavolinColor", which any colour editor of any plug-in reads. Colour presets are of the kind
/// "ycolor".
///
/// The colour lives in the editor, or in a caller's variable that outlives it. Every change that the user makes posts
/// `changeEvent`; `SetColor` posts none.
class YColorEditor : public YPanel {
public:
    static constexpr const char* kClipboardFormat = "TavolinColor";

    YColorEditor(YControl* parent, const YString& id = {}, YValueCell<YColor> color = YColors::White);
    ~YColorEditor() override;

    YColor GetColor() const;
    /// Shows the colour in every part; `updateField` also moves the field, which its own drag does not want.
    void SetColor(YColor color, bool updateField = true);
    /// Edits the variable from now on; null returns to the editor's own colour.
    void BindColor(YColor* variable);

    /// Puts the colour on the clipboard as the document <YColor>RRGGBBAA</YColor>.
    void CopyColor() const;
    /// Takes a colour that any editor copied. Anything else on the clipboard changes nothing. True when it took one.
    bool PasteColor();

    YColorEditorField& GetField() const { return *field_; }
    YPresetManager& GetPresetManager() { return presets_; }

    /// Reads "color", six or eight hexadecimal digits.
    void LoadFromXML(const YXMLItem& element) override;
    YSize GetContentSize() const override;
    void PaintContent(YDrawer& drawer) override;
    bool ProvidesHelp() const override { return true; }
    void AppendHelp(YXMLItem& collector) const override;
    /// The colour as "color"; it is read back only with `saveSubcontrolState`, which is off at first.
    bool StoreState(YXMLItem& element) const override;
    void LoadState(const YXMLItem& element) override;

private:
    enum Component { Red, Green, Blue, Alpha, Hue, Saturation, Value, ComponentCount };

    void BuildPalette();
    void BuildSliders();
    void OnFieldChange();
    void OnRGBAChange();
    void OnHSVChange();
    void OnHexEntered();
    void OnModeChange();
    void ApplyUserColor(YColor color, bool updateField);
    void StoreHSV(YHSV hsv);

    YValueCell<YColor> color_;
    std::array<std::unique_ptr<YValueNumber<int>>, ComponentCount> values_;
    std::array<YTracker*, ComponentCount> trackers_{};
    std::array<YCheckBox*, 3> modeBoxes_{};
    YCheckBoxGroup modeGroup_;
    YColorEditorField* field_ = nullptr;
    YEdit* hexEdit_ = nullptr;
    YPresetManager presets_;
};
