/*
 * Shows two of hue, saturation and value as a square and the third as a strip, and turns drags
 * into new components. The components in `hsv_` are the source; both bitmaps are drawn from them
 * ahead of painting, so a change must render what depends on it before it invalidates. GetAxes and
 * the render methods each hold the assignment of components to axes for every mode, and the two
 * must agree. Setters fire no event; a drag does.
 */
#include "editors/colors/YColorEditorField.h"

#include <algorithm>

namespace {

YColor FromHSV(int hue, int saturation, int value) {
    YColor color = YColors::Black;
    // The casts wrap, so callers must pass 0 to 255.
    color.SetHSV({uint8_t(hue), uint8_t(saturation), uint8_t(value)});
    return color;
}

/// The weights sum to 65535, so a grey of 128 stays just below the threshold.
bool IsLight(YColor color) {
    // A grey of 128 gives 8388480 against the limit of 8388608 and is dark; 129 gives 8454015 and
    // is light.
    return 19595 * color.Red() + 38469 * color.Green() + 7471 * color.Blue() >= 128 * 65536;
}

int ClampComponent(int value) {
    return std::clamp(value, 0, 255);
}

} // namespace

YColorEditorField::YColorEditorField(YControl* parent, const YString& id) : YControl(parent, id) {
    SetControlType(YControlType::NoBackground);
    layoutRatio = {0, 0};
    // Makes the bitmaps exist before the first paint.
    Render();
}

YColor YColorEditorField::GetColor() const {
    return FromHSV(hsv_.hue, hsv_.saturation, hsv_.value);
}

// Follows the same rule as the editor's StoreHSV, so that marker and sliders agree on greys and
// black.
void YColorEditorField::SetColor(YColor color) {
    const YHSV hsv = color.GetHSV();
    hsv_.value = hsv.value;
    if (hsv.value != 0) {
        hsv_.saturation = hsv.saturation;
        if (hsv.saturation != 0)
            hsv_.hue = hsv.hue;
    }
    Render();
}

void YColorEditorField::SetHSV(YHSV hsv) {
    hsv_ = hsv;
    Render();
}

void YColorEditorField::SetMode(Mode mode) {
    mode_ = mode;
    Render();
}

// The pointers lead into `hsv_`, so writing through them edits the field's components.
YColorEditorField::Axes YColorEditorField::GetAxes() {
    switch (mode_) {
    case Mode::Hue: return {&hsv_.saturation, &hsv_.value, &hsv_.hue};
    case Mode::Saturation: return {&hsv_.hue, &hsv_.value, &hsv_.saturation};
    case Mode::Value: break;
    }
    return {&hsv_.hue, &hsv_.saturation, &hsv_.value};
}

void YColorEditorField::RenderStrip() {
    strip_.Create({kStripWidth, kFieldSize});
    // One row for each component value, the highest on top. PaintContent looks pixels up at 255
    // minus the component, so kFieldSize has to be 256.
    for (int component = 0; component < kFieldSize; ++component) {
        // The hue strip uses full saturation and value, so that its hues stay visible while the
        // colour is grey or black.
        const YColor color = mode_ == Mode::Hue          ? FromHSV(component, 255, 255)
                             : mode_ == Mode::Saturation ? FromHSV(hsv_.hue, component, hsv_.value)
                                                         : FromHSV(hsv_.hue, hsv_.saturation, component);
        strip_.FillSpan(0, kFieldSize - 1 - component, kStripWidth - 1, color);
    }
}

void YColorEditorField::RenderField() {
    field_.Create({kFieldSize, kFieldSize});
    for (int up = 0; up < kFieldSize; ++up) {
        YColor* row = field_.EditRow(kFieldSize - 1 - up);
        for (int across = 0; across < kFieldSize; ++across)
            row[across] = mode_ == Mode::Hue          ? FromHSV(hsv_.hue, across, up)
                          : mode_ == Mode::Saturation ? FromHSV(across, hsv_.saturation, up)
                                                      : FromHSV(across, up, hsv_.value);
    }
}

void YColorEditorField::Render() {
    RenderStrip();
    RenderField();
    Invalidate();
}

YSize YColorEditorField::GetContentSize() const {
    return {ScaleX(kFieldSize + kStripGap + kStripWidth + kMarkRoom), ScaleY(kFieldSize)};
}

YRect YColorEditorField::GetFieldRect() const {
    const YRect& content = GetInclusiveClientRect();
    return YRect::FromSize({content.left, content.top}, {ScaleX(kFieldSize), ScaleY(kFieldSize)});
}

YRect YColorEditorField::GetStripRect() const {
    const YRect field = GetFieldRect();
    // `right` is the last column inside the field, hence the 1 before the gap.
    return YRect::FromSize({field.right + 1 + ScaleX(kStripGap), field.top}, {ScaleX(kStripWidth), field.Height()});
}

void YColorEditorField::PaintContent(YDrawer& drawer) {
    const YRect fieldRect = GetFieldRect(), stripRect = GetStripRect();
    // Component 0 lies on the bottom row and 255 on the top one: at a height of 256, 255 * 255 /
    // 255 moves 255 rows up.
    const auto toRow = [&](int component) { return fieldRect.bottom - component * (fieldRect.Height() - 1) / 255; };
    const auto blit = [&](const YRect& rect, const YBitmap& bitmap) {
        if (rect.Size() == bitmap.GetSize())
            drawer.BitBlt(rect, bitmap, {}, 255, YColorOp::Copy);
        else
            drawer.StretchBlt(rect, bitmap, bitmap.GetRect(), 255, YColorOp::Copy);
    };
    blit(fieldRect, field_);
    blit(stripRect, strip_);

    // GetAxes is not const because it hands out writable pointers; here they are only read.
    const Axes axes = const_cast<YColorEditorField*>(this)->GetAxes();
    const YPoint marker{fieldRect.left + *axes.across * (fieldRect.Width() - 1) / 255, toRow(*axes.up)};
    // Read from the unscaled bitmap, where components are pixel positions at any display scale.
    const YColor under = field_.GetPixel({*axes.across, 255 - *axes.up});
    drawer.Circle(marker, ScaleX(4), IsLight(under) ? YColors::Black : YColors::White);

    const YColor tick = drawer.GetColor(YStdColor::Shape);
    const int row = toRow(*axes.strip);
    drawer.HorizontalLine(stripRect.left - ScaleX(8), row, stripRect.left - 1, tick);
    drawer.HorizontalLine(stripRect.right + 1, row, stripRect.right + ScaleX(8), tick);
}

bool YColorEditorField::HandleMouseEvent(const YSystemEvent& event) {
    const bool drag =
        event.kind == YSystemEvent::LeftDown || (event.kind == YSystemEvent::MouseMove && IsButtonHeld(YButtons::Left));
    if (!drag)
        return YControl::HandleMouseEvent(event);

    const YRect fieldRect = GetFieldRect();
    const YPoint point = ToLocal(event);
    const auto toComponent = [](int offset, int length) {
        // Clamping lets a drag leave the control and stay at the edge: with a length of 256, an
        // offset of 300 gives 255 and one of -20 gives 0. The maximum avoids a division by zero at
        // length 1.
        return ClampComponent(offset * 255 / std::max(length - 1, 1));
    };
    const int across = toComponent(point.x - fieldRect.left, fieldRect.Width());
    const int up = 255 - toComponent(point.y - fieldRect.top, fieldRect.Height());
    const Axes axes = GetAxes();
    // The gap before the strip belongs to it, so that a drag along its edge does not leap into the square.
    if (point.x >= fieldRect.left + ScaleX(kFieldSize + kStripGap / 2)) {
        *axes.strip = uint8_t(up);
        // The square depends only on the strip's component, and the strip only on the square's
        // two, so a drag renders just the other bitmap.
        RenderField();
    } else {
        *axes.across = uint8_t(across);
        *axes.up = uint8_t(up);
        RenderStrip();
    }
    Invalidate();
    FireChangeEvent();
    return true;
}
