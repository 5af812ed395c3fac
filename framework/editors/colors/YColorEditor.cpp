/*
 * Keeps one colour in step across a palette, a field, seven sliders and a hexadecimal edit. User
 * input reaches SetColor, which writes the cells quietly and refreshes the other parts, and then
 * fires changeEvent; calls to SetColor from code fire nothing. Grey has no hue, and black has
 * neither hue nor saturation, so the slider cells remember these apart from the colour. The field
 * must be built before the sliders, which read its mode, and before the first SetColor.
 */
#include "editors/colors/YColorEditor.h"

#include "base/YException.h"
#include "base/text/YTranslation.h"
#include "base/xml/YXMLItem.h"
#include "editors/colors/YColorButton.h"
#include "editors/presets/YPresetBar.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/edits/YEdit.h"
#include "gui/toolkit/values/YTracker.h"
#include "gui/windowing/YClipboard.h"
#include "presets/YPresetTree.h"

namespace {

constexpr const char* kColorKey = "color";
constexpr const char* kPresetKey = "value";
// In the order of the enum Component, which indexes it. The names serve as control names and,
// translated, as captions.
constexpr const char* kComponentNames[] = {"Red", "Green", "Blue", "Alpha", "Hue", "Saturation", "Value"};

/// The palette, from the top left.
constexpr YColor kPalette[] = {
    YColor::FromRGB(128, 128, 128), YColor::FromRGB(255, 0, 0),     YColor::FromRGB(255, 255, 0),
    YColor::FromRGB(0, 255, 0),     YColor::FromRGB(0, 255, 255),   YColor::FromRGB(0, 0, 255),
    YColor::FromRGB(255, 0, 255),   YColor::FromRGB(255, 255, 255), YColor::FromRGB(0, 0, 0),
    YColor::FromRGB(128, 0, 0),     YColor::FromRGB(128, 128, 0),   YColor::FromRGB(0, 128, 0),
    YColor::FromRGB(0, 128, 128),   YColor::FromRGB(0, 0, 128),     YColor::FromRGB(128, 0, 128),
    YColor::FromRGB(64, 64, 64),
};
// Sixteen colours make two rows of eight.
constexpr int kPaletteColumns = 8;

} // namespace

// The preset callbacks capture this editor. The preset manager is the last member declared, so it
// is destroyed before the colour cell they read.
YColorEditor::YColorEditor(YControl* parent, const YString& id, YValueCell<YColor> color)
    : YPanel(parent, id), color_(color),
      presets_(u"ycolor"_y,
               YPresetOwner::Of([this](YXMLItem& preset) { preset.SetAttribute(kPresetKey, GetColor().ToHexString()); },
                                [this](const YXMLItem& preset) {
                                    // Loading a preset counts as a change by the user, so it fires
                                    // changeEvent.
                                    ApplyUserColor(YColor::FromHexString(preset.GetAttribute(kPresetKey)), true);
                                })) {
    tabStop = false;
    saveSubcontrolState = false;
    for (auto& value : values_) {
        // Every component is a byte, hue included: it runs from 0 to 255 and not in degrees.
        value = std::make_unique<YValueNumber<int>>(YValueCell<int>(255), 0, 255);
        value->SetDefaultNumber(128);
    }

    SetCaption(TranslateString("Color"));
    auto& copy = AddOwnedObject(std::make_unique<YCaptionButton>("copy", YStdIcon::ClipboardCopy));
    copy.help = TranslateString("<name><img icon=clipboardcopy> button</name> copies the color to the clipboard.");
    copy.itemEvent.Add(this, [this] { CopyColor(); });
    auto& paste = AddOwnedObject(std::make_unique<YCaptionButton>("paste", YStdIcon::ClipboardPaste));
    paste.help = TranslateString("<name><img icon=clipboardpaste> button</name> takes a color that a color editor "
                                 "has copied.");
    paste.itemEvent.Add(this, [this] { PasteColor(); });

    CreateRandomButton(*this, presets_);
    // In the preset lists a colour is a swatch of itself.
    CreatePresetBar(*this, presets_, {.rows = [this](const YXMLItem& preset, YContent& content) {
        const YXMLItem data = YPresetTree::CopyPresetData(preset);
        const YString* text = data.FindAttribute(kPresetKey);
        // A preset without a colour falls back to the ordinary caption.
        if (!text)
            return SetPresetCaption(preset, content);
        auto swatch = std::make_shared<YBitmap>(YSize{ScaleX(48), ScaleY(24)}, YColor::FromHexString(*text));
        content = YContent::FromImage(swatch);
        return true;
    }});
    BuildPalette();
    field_ = &AddLayout<YLayoutLeft>().Create<YColorEditorField>("field");
    field_->changeEvent.Add(this, [this] { OnFieldChange(); });
    BuildSliders();
    // Brings all parts to the starting colour, which may come from the caller's cell, without
    // firing an event.
    SetColor(GetColor());
}

YColorEditor::~YColorEditor() = default;

void YColorEditor::BuildPalette() {
    auto& row = AddLayout<YLayoutTop>().Create<YContainer>("palette");
    auto& grid = row.AddLayout<YLayoutGrid>(kPaletteColumns);
    for (const YColor color : kPalette) {
        auto& button = grid.Create<YColorButton>(YString(), color);
        // Keeps the sixteen swatches out of the Tab order.
        button.tabStop = false;
        // Capturing `button` by reference is valid after the loop, as it refers to the control
        // itself and not to a local copy.
        button.clickEvent.Add(this, [this, &button] { ApplyUserColor(button.GetColor(), true); });
    }
}

void YColorEditor::BuildSliders() {
    auto& grid = AddLayout<YLayoutGrid>(2);
    for (int component = 0; component < ComponentCount; ++component) {
        const YString name = kComponentNames[component];
        const YString caption = TranslateString(name);
        // Red, green, blue and alpha get a plain label. Hue, saturation and value get a check box
        // that puts that component on the field's strip.
        if (component < Hue) {
            auto& label = grid.Create<YStatic>(name + u"label"_y, caption);
            label.layoutRatio = {0, 0};
        } else {
            auto& box = grid.Create<YCheckBox>(name + u"label"_y, caption);
            box.layoutRatio.x = 0;
            modeGroup_.Add(box);
            box.changeEvent.Add(this, [this] { OnModeChange(); });
            // Hue goes to 0, saturation to 1 and value to 2. OnModeChange casts the same numbers
            // to the field's Mode, so the two orders must match.
            modeBoxes_[size_t(component - Hue)] = &box;
        }
        auto& tracker = grid.Create<YTracker>(name, values_[size_t(component)].get());
        tracker.minimumClientSize.width = 64;
        // `component` is captured by value, since the loop variable is gone when the slider moves.
        tracker.changeEvent.Add(this, [this, component] { component < Hue ? OnRGBAChange() : OnHSVChange(); });
        trackers_[size_t(component)] = &tracker;
    }
    modeGroup_.Select(modeBoxes_[size_t(field_->GetMode())]);

    auto& label = grid.Create<YStatic>("hexlabel", TranslateString("Hex"));
    label.layoutRatio = {0, 0};
    hexEdit_ = &grid.Create<YEdit>("hex", YString(), false);
    hexEdit_->SetMaxLength(8);
    hexEdit_->enterEvent.Add(this, [this] { OnHexEntered(); });
    // Eight digits apply at once. A shorter text, such as six digits without alpha, waits for
    // Enter, so that half-typed text does not change the colour.
    hexEdit_->changeEvent.Add(this, [this] {
        if (hexEdit_->GetText().GetLength() == 8)
            OnHexEntered();
    });
}

YColor YColorEditor::GetColor() const {
    return color_.Get();
}

// The slider cells are set quietly, so that showing a colour does not come back as slider input.
// Sliders and edit may still be missing here, but the field is used unchecked whenever
// `updateField` is true.
void YColorEditor::SetColor(YColor color, bool updateField) {
    color_.SetQuietly(color);
    const int rgba[] = {color.Red(), color.Green(), color.Blue(), color.Alpha()};
    for (int component = Red; component <= Alpha; ++component)
        values_[size_t(component)]->GetCell().SetQuietly(rgba[component]);
    StoreHSV(color.GetHSV());
    for (YTracker* tracker : trackers_)
        if (tracker)
            tracker->Invalidate();
    if (updateField)
        field_->SetColor(color);
    // Text that already names the colour is left alone, so that typing is not disturbed by its own
    // result.
    if (hexEdit_ && hexEdit_->GetText() != color.ToHexString())
        hexEdit_->SetText(color.ToHexString());
    Invalidate();
}

void YColorEditor::BindColor(YColor* variable) {
    color_.Bind(variable);
    SetColor(GetColor());
}

// Takes over only what the colour can tell. With a hue of 85 on the slider, a grey of value 128
// sets value to 128 and saturation to 0 but leaves 85; black sets only value to 0. Raising the
// value or saturation again then brings the old hue back.
void YColorEditor::StoreHSV(YHSV hsv) {
    values_[Value]->GetCell().SetQuietly(hsv.value);
    if (hsv.value == 0)
        return;
    values_[Saturation]->GetCell().SetQuietly(hsv.saturation);
    if (hsv.saturation != 0)
        values_[Hue]->GetCell().SetQuietly(hsv.hue);
}

void YColorEditor::ApplyUserColor(YColor color, bool updateField) {
    SetColor(color, updateField);
    FireChangeEvent();
}

void YColorEditor::OnFieldChange() {
    const YHSV hsv = field_->GetHSV();
    // The field edits no alpha, so the editor's is carried over.
    const YColor color = field_->GetColor().WithAlpha(GetColor().Alpha());
    SetColor(color, false);
    // The field's own components win over those read back from the colour, which rounding may have moved.
    values_[Hue]->GetCell().SetQuietly(hsv.hue);
    values_[Saturation]->GetCell().SetQuietly(hsv.saturation);
    values_[Value]->GetCell().SetQuietly(hsv.value);
    for (int component = Hue; component <= Value; ++component)
        trackers_[size_t(component)]->Invalidate();
    FireChangeEvent();
}

void YColorEditor::OnRGBAChange() {
    const auto get = [this](Component component) { return values_[size_t(component)]->Get(); };
    ApplyUserColor(YColor::FromRGB(get(Red), get(Green), get(Blue), get(Alpha)), true);
}

void YColorEditor::OnHSVChange() {
    // The cast loses nothing, as the sliders are limited to 0 to 255.
    const auto get = [this](Component component) { return uint8_t(values_[size_t(component)]->Get()); };
    const YHSV hsv{get(Hue), get(Saturation), get(Value)};
    YColor color = GetColor();
    color.SetHSV(hsv);
    // SetColor reads the components back from rounded bytes. At value 1, red, green and blue can
    // each be only 0 or 1, so a saturation of 100 cannot survive the way back; the lines below
    // restore it.
    SetColor(color, false);
    // Keep the sliders where the user put them, also where the colour alone could not say (grey, black).
    StoreHSV(hsv);
    // StoreHSV skips the hue for grey, and both hue and saturation for black, so they are written
    // here in any case.
    values_[Hue]->GetCell().SetQuietly(hsv.hue);
    values_[Saturation]->GetCell().SetQuietly(hsv.saturation);
    // SetHSV instead of SetColor, so that the field also keeps the hue of a grey and its marker
    // stays put.
    field_->SetHSV(hsv);
    FireChangeEvent();
}

void YColorEditor::OnHexEntered() {
    ApplyUserColor(YColor::FromHexString(hexEdit_->GetText()), true);
}

void YColorEditor::OnModeChange() {
    const int index = modeGroup_.GetSelectedIndex();
    // With no box selected the index is negative and the field keeps its mode.
    if (index >= 0)
        field_->SetMode(YColorEditorField::Mode(index));
}

void YColorEditor::CopyColor() const {
    try {
        YClipboard::CopyXML(kClipboardFormat, YXMLItem("YColor", GetColor().ToHexString()));
    } catch (const YException&) {
        // A clipboard that another program holds; the user can try again.
    }
}

bool YColorEditor::PasteColor() {
    YXMLItem document;
    try {
        YClipboard::PasteXML(kClipboardFormat, document);
    } catch (const YException&) {
        return false;
    }
    // The root's name may differ in case, but an empty text is refused before the colour is
    // touched.
    if (!document.GetName().EqualsNoCase("YColor") || document.GetText().IsEmpty())
        return false;
    // A pasted colour counts as the user's change and fires changeEvent.
    ApplyUserColor(YColor::FromHexString(document.GetText()), true);
    return true;
}

void YColorEditor::LoadFromXML(const YXMLItem& element) {
    YPanel::LoadFromXML(element);
    if (const YString* text = element.FindAttribute(kColorKey))
        SetColor(YColor::FromHexString(*text));
}

YSize YColorEditor::GetContentSize() const {
    return {ScaleX(32), ScaleY(32)};
}

void YColorEditor::PaintContent(YDrawer& drawer) {
    // The colour fills the panel behind its controls, which makes the background a preview.
    drawer.FillRectangle(GetInclusiveClientRect(), GetColor());
}

void YColorEditor::AppendHelp(YXMLItem& collector) const {
    YPanel::AppendHelp(collector);
    collector.SetAttribute("controlname", TranslateString("Color editor"));
    collector.SetAttribute(
        "control", TranslateString("Color editor lets you pick a color from the palette, from the field of hue, "
                                   "saturation and value, with the sliders or as hexadecimal text RRGGBBAA. The check "
                                   "boxes choose which component the strip beside the field shows."));
}

bool YColorEditor::StoreState(YXMLItem& element) const {
    YPanel::StoreState(element);
    // Written whatever `saveSubcontrolState` says; only LoadState depends on it.
    element.SetAttribute(kColorKey, GetColor().ToHexString());
    return true;
}

void YColorEditor::LoadState(const YXMLItem& element) {
    YPanel::LoadState(element);
    if (!saveSubcontrolState)
        return;
    if (const YString* text = element.FindAttribute(kColorKey))
        SetColor(YColor::FromHexString(*text));
    // The check boxes may stand differently after the base has loaded its state, so the field
    // takes its mode from them again.
    OnModeChange();
}
