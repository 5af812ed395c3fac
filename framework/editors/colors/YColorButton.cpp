/*
 * Draws a button as a framed swatch and keeps its colour as hexadecimal text in XML and in saved
 * state. The selecting button adds a modal colour editor to the click: while the window is open,
 * each change in the editor goes straight into the button, and any result but Ok puts the earlier
 * colour back.
 */
#include "editors/colors/YColorButton.h"

#include "base/text/YTranslation.h"
#include "base/xml/YXMLItem.h"
#include "editors/colors/YColorEditor.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/buttons/YDialogFooter.h"

namespace {

constexpr const char* kButtonColorKey = "color";

} // namespace

YColorButton::YColorButton(YControl* parent, const YString& id, YValueCell<YColor> color)
    : YButton(parent, id), color_(color) {}

void YColorButton::SetColor(YColor color) {
    if (color_.Set(color))
        Invalidate();
}

void YColorButton::BindColor(YColor* variable) {
    color_.Bind(variable);
    // The variable may hold another colour than the one on screen, so this repaints without
    // comparing.
    Invalidate();
}

void YColorButton::LoadFromXML(const YXMLItem& element) {
    YButton::LoadFromXML(element);
    if (const YString* text = element.FindAttribute(kButtonColorKey))
        SetColor(YColor::FromHexString(*text));
}

YSize YColorButton::GetContentSize() const {
    return {ScaleX(32), ScaleY(16)};
}

void YColorButton::PaintContent(YDrawer& drawer) {
    const YRect swatch = GetContentRect().Inset(4, 4);
    if (swatch.IsEmpty())
        return;
    const YColor frame = GetStyleColor(YStdColor::Shape).WithOpacity(drawer.GetStateAlpha());
    drawer.Rectangle(swatch, frame);
    // The frame's alpha replaces the colour's own, so a translucent colour shows as strongly as an
    // opaque one.
    drawer.FillRectangle(swatch.Inset(1, 1), GetColor().WithAlpha(frame.Alpha()));
}

bool YColorButton::StoreState(YXMLItem& element) const {
    YButton::StoreState(element);
    element.SetAttribute(kButtonColorKey, GetColor().ToHexString());
    return true;
}

void YColorButton::LoadState(const YXMLItem& element) {
    YButton::LoadState(element);
    if (const YString* text = element.FindAttribute(kButtonColorKey))
        SetColor(YColor::FromHexString(*text));
}

YColorSelectButton::YColorSelectButton(YControl* parent, const YString& id, YValueCell<YColor> color)
    : YColorButton(parent, id, color) {
    SetHelp(TranslateString("<name>Color button</name> shows a color editor to configure particular color."));
}

void YColorSelectButton::Click(YPoint point) {
    // Handlers of the click, and later those that run during the modal window, may destroy this
    // button; the reference then tests false and no member may be touched.
    const YControlRef<YColorSelectButton> self = this;
    YButton::Click(point);
    if (!self)
        return;

    // Taken after the base click, so that a colour set by its handlers is the one a cancel returns
    // to.
    const YColor original = GetColor();
    YWindow window(this, GetID() + u"Editor"_y, TranslateString("Select a color"), false);
    window.SetCaptionType(YCaptionType::Normal);
    AddOkCancelButtons(window);
    auto& editor = window.AddLayout<YLayoutClient>(YAxis::Y).Create<YColorEditor>("editor");
    editor.SetColor(original);
    editor.changeEvent.Add(this, [this, &editor] {
        SetColor(editor.GetColor());
        FireChangeEvent();
    });

    const YModalValue result = window.ShowModal(this);
    if (!self)
        return;
    if (result != YModalValue::Ok)
        SetColor(original);
    // Fired after a cancel as well, so that listeners who followed the changes learn of the
    // return.
    FireChangeEvent();
}
