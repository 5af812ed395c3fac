/*
 * Turns pointer positions, descriptions and stored state into a unit direction, and draws it as a
 * line inside a circle. Whichever way a vector comes in, it passes through `Normalized` and is
 * written to the cell quietly, so `changeEvent` comes from `SetFromPoint` alone, which the mouse
 * handler calls. Painting reads the cell back and flips y by the same `yUpwards` rule as the
 * pointer code, so the line ends under the pointer's direction.
 */
#include "editors/colors/YVector2DEditor.h"

#include "base/text/YStringList.h"
#include "base/text/YTranslation.h"
#include "base/xml/YXMLItem.h"

#include <cmath>

namespace {

// Doubles near 1 lie about 1e-16 apart, so for them this amounts to a test for equality.
constexpr double kSameComponent = 1e-50;

/// Two numbers separated by one of the characters; nothing when the text has another form.
std::optional<YVector2D> ParsePair(const YString& text, char16_t separator) {
    const YStringList parts = text.Split(separator);
    // "0;-2" split at a comma is one part and "1,2,3" is three; both are refused.
    if (parts.GetCount() != 2)
        return std::nullopt;
    const YString x = parts[0].Trimmed(), y = parts[1].Trimmed();
    if (x.IsEmpty() || y.IsEmpty())
        return std::nullopt;
    return YVector2D{x.ToDouble(), y.ToDouble()};
}

} // namespace

YVector2D YVector2D::Normalized() const {
    const double length = std::hypot(x, y);
    // (3, 4) has length 5 and gives (0.6, 0.8); a zero length skips the division.
    return length > 0 ? YVector2D{x / length, y / length} : *this;
}

YVector2DEditor::YVector2DEditor(YControl* parent, const YString& id, YValueCell<YVector2D> vector)
    : YControl(parent, id), vector_(vector) {
    tabStop = true;
    layoutRatio = {0, 0};
    NormalizeInPlace();
}

void YVector2DEditor::NormalizeInPlace() {
    vector_.SetQuietly(vector_.Get().Normalized());
}

void YVector2DEditor::SetVector(YVector2D vector) {
    const YVector2D present = GetVector();
    // The argument is compared before it is normalised: passing (3, 4) while (0.6, 0.8) is held
    // writes the same direction again and repaints.
    if (std::abs(vector.x - present.x) < kSameComponent && std::abs(vector.y - present.y) < kSameComponent)
        return;
    vector_.SetQuietly(vector.Normalized());
    Invalidate();
}

void YVector2DEditor::BindVector(YVector2D* variable) {
    // Bind first, so that the normalising works on the new variable and not on the old one.
    vector_.Bind(variable);
    NormalizeInPlace();
    Invalidate();
}

void YVector2DEditor::SetFromPoint(YPoint pointInWindow) {
    const YRect& content = GetInclusiveClientRect();
    const YPoint center = content.Center(), point = pointInWindow - GetAbsolutePosition();
    // With the centre at (32, 32), a pointer at (42, 22) gives dy = -10, or 10 with `yUpwards`.
    const double dx = point.x - center.x, dy = yUpwards ? center.y - point.y : point.y - center.y;
    vector_.SetQuietly(YVector2D{dx, dy}.Normalized());
    Invalidate();
    FireChangeEvent();
}

void YVector2DEditor::LoadFromXML(const YXMLItem& element) {
    YControl::LoadFromXML(element);
    const YString* text = element.FindAttribute("value");
    if (!text)
        return;
    std::optional<YVector2D> vector = ParsePair(*text, u',');
    if (!vector)
        vector = ParsePair(*text, u';');
    if (vector)
        SetVector(*vector);
}

YSize YVector2DEditor::GetContentSize() const {
    return {ScaleX(64), ScaleY(64)};
}

void YVector2DEditor::PaintContent(YDrawer& drawer) {
    const YRect& content = GetInclusiveClientRect();
    if (content.IsEmpty())
        return;
    const YColor color = GetStyleColor(YStdColor::Shape).WithOpacity(drawer.GetStateAlpha());
    // Scales the alpha by about 120/256: 255 gives 30720 / 256 = 120, and 0 stays 0.
    const YColor faded = color.WithAlpha((color.Alpha() * 120 + 120) / 256);
    const YPoint center = content.Center();
    const int radius = std::min(content.Width(), content.Height()) / 2 - 1;
    drawer.FillCircle(center, ScaleX(3), faded);
    drawer.Circle(center, radius, faded);

    const YVector2D vector = GetVector();
    const double y = yUpwards ? -vector.y : vector.y;
    drawer.MoveToF({float(center.x), float(center.y)});
    // A unit vector ends on the circle; a zero vector ends at the centre and leaves just the dot.
    drawer.LineToF({float(center.x + radius * vector.x), float(center.y + radius * y)}, color);
}

void YVector2DEditor::AppendHelp(YXMLItem& collector) const {
    YControl::AppendHelp(collector);
    collector.SetAttribute("controlname", TranslateString("Vector editor"));
    collector.SetAttribute("control",
                           TranslateString("Vector editor is a simple control used to specify a 2D vector."));
    collector.AddSubItem("controlitem",
                         TranslateString("<control>Click/drag using left mouse button</control> to set the vector "
                                         "direction."));
}

bool YVector2DEditor::HandleMouseEvent(const YSystemEvent& event) {
    if (event.kind != YSystemEvent::LeftDown && event.kind != YSystemEvent::MouseMove)
        return YControl::HandleMouseEvent(event);
    Invalidate();
    // A move without the left button changes no value, but is still consumed.
    if (IsButtonHeld(YButtons::Left) || event.kind == YSystemEvent::LeftDown)
        SetFromPoint({event.x, event.y});
    return true;
}

bool YVector2DEditor::StoreState(YXMLItem& element) const {
    YControl::StoreState(element);
    const YVector2D vector = GetVector();
    element.SetAttributeDouble("x", vector.x);
    element.SetAttributeDouble("y", vector.y);
    return true;
}

void YVector2DEditor::LoadState(const YXMLItem& element) {
    YControl::LoadState(element);
    const YVector2D present = GetVector();
    // An absent attribute falls back to the present component, so an empty state changes nothing.
    SetVector({element.GetAttributeDouble("x", present.x), element.GetAttributeDouble("y", present.y)});
}
