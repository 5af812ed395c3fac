#include "gui/controls/tests/support/PlainStyle.h"

#include "gui/controls/YCaptionBar.h"

#include <cmath>
#include <numbers>

namespace YTest {

namespace {

using enum YControlType;

constexpr YColor kColors[kStdColorCount] = {YColor(0xFFF0F0F0), YColor(0xFFA0A8B0), YColor(0xFF40A0FF),
                                            YColor(0xFFC0C0C0), YColor(0xFF101010), YColor(0xFFFF4040),
                                            YColor(0xFF40E040), YColor(0xFF4060FF)};

bool HasCaption(const YControl& control) {
    return control.GetCaptionType() != YCaptionType::None;
}

/// The icon's number, as a row of bars.
YBitmap MakeIcon(int number) {
    YBitmap icon({PlainStyle::kIconSize, PlainStyle::kIconSize}, kColors[size_t(YStdColor::Shape)]);
    for (int bit = 0; bit < 6; ++bit)
        if (number >> bit & 1)
            icon.FillRect({2 * bit, 2, 2 * bit + 1, PlainStyle::kIconSize - 3}, YColors::Black);
    return icon;
}

} // namespace

PlainStyle::PlainStyle()
    : bitmap_({32, 32}, kColors[size_t(YStdColor::Highlight)]), cursors_(size_t(kStdCursors.GetCount())) {
    using enum YStdSize;
    for (YStdSize metric :
         {DefLayoutSpace, XSpaceInContent, YSpaceInContent, TabSetLeftSize, TabSetRightSize, MenuBarLeftSize,
          MenuBarRightSize, HSplitterSize, VSplitterSize, WindowBorderSizeX, WindowBorderSizeY})
        Metric(metric) = 4;
    for (YStdSize metric :
         {ListBoxItemCheckBoxSize, TreeItemCheckBoxSize, CheckBoxIconSize, MaxStdIconSizeX, MaxStdIconSizeY})
        Metric(metric) = kIconSize;
    Metric(XBorderInContent) = Metric(YBorderInContent) = 1;
    Metric(DefaultListBoxItemHeight) = Metric(DefaultTreeItemHeight) = 20;
    Metric(MaxStdBitmapSizeX) = Metric(MaxStdBitmapSizeY) = bitmap_.GetWidth();
    Metric(AlphaEnabled) = 255;
    Metric(AlphaDisabled) = 100;

    constexpr int kFontHeights[kStdFontCount] = {13, 13, 13, 10, 15, 18, 22, 28};
    for (int font = 0; font < kStdFontCount; ++font)
        fonts_.emplace_back(kFontHeights[font], YStdFont(font) == YStdFont::Bold, YStdFont(font) == YStdFont::Italic);
    for (int icon = 0; icon < kStdIconCount; ++icon)
        icons_.push_back(MakeIcon(icon));
    for (size_t cursor = 0; cursor < cursors_.size(); ++cursor)
        cursors_[cursor].SetImage(icons_[cursor], {}, 128);
}

YColor PlainStyle::GetColor(YStdColor color, const YControl* control, YDrawState state) const {
    const YColor base = kColors[size_t(color)];
    if (!control)
        return base;
    return (control->invertedColors ? base.Inverted() : base)
        .WithOpacity(GetMetric(state.enabled ? YStdSize::AlphaEnabled : YStdSize::AlphaDisabled));
}

int PlainStyle::GetBorder(const YControl& control) const {
    switch (control.GetControlType()) {
    case Window:
    case Panel:
    case Control:
    case Button:
    case Edit:
    case Switcher:
    case ListBox:
    case TreeControl:
    case Menu: return border;
    default: return 0;
    }
}

int PlainStyle::GetTop(const YControl& control) const {
    return HasCaption(control) ? kCaptionHeight : GetBorder(control);
}

YRect PlainStyle::PlaceCaption(const YControl& control, YRect rect) const {
    if (HasCaption(control))
        rect.top = kCaptionHeight;
    return rect;
}

YStyle::Rects PlainStyle::GetClientRects(const YControl& control) const {
    const YRect inside = PlaceCaption(control, control.GetRect().Inset(GetBorder(control), GetBorder(control)));
    return {inside, inside};
}

YSize PlainStyle::GetMinimalContentSize(const YControl& control) const {
    const YControlType type = control.GetControlType();
    return type == HScrollBar || type == VScrollBar ? YSize{kArrowSize, kArrowSize} : YSize();
}

YSize PlainStyle::GetDefaultSize(const YControl& control) const {
    switch (control.GetControlType()) {
    case CaptionButton: return {16, 16};
    case Tracker:
    case ProgressBar: return {100, 20};
    case Rotator:
    case Knob: return {40, 40};
    default: return GetMinimalContentSize(control);
    }
}

YSize PlainStyle::GetFrameHeight(const YControl& control) const {
    return {0, HasCaption(control) ? kCaptionHeight : 2 * GetBorder(control)};
}

YSize PlainStyle::GetOuterSize(const YControl& control, YSize inner, Border) const {
    return {inner.width + 2 * GetBorder(control), inner.height + GetTop(control) + GetBorder(control)};
}

void PlainStyle::PrepareControl(YControl& control) {
    if (HasCaption(control))
        YCaptionBar::Prepare(control, YRect{0, 0, control.GetWidth() - 1, kCaptionHeight - 1}.Inset(4, 4));
    else
        YCaptionBar::Remove(control);
}

void PlainStyle::ReleaseControl(YControl& control) {
    YCaptionBar::Remove(control);
}

void PlainStyle::PaintControl(const YControl& control, YDrawer& drawer) const {
    const YControlType type = control.GetControlType();
    if (type == Empty || type == NoBackground || type == Static)
        return;

    const YDrawState state = drawer.GetDrawState();
    YColor fill = state.pressed ? kPressedColor : state.hover ? kHoverColor : kControlColor;
    if (type == Window || type == Panel)
        fill = type == Window ? kWindowColor : kPanelColor;
    drawer.FillRectangle(control.GetRect(), fill, YColorOp::Copy);
    if (state.focused)
        drawer.Rectangle(control.GetRect(), drawer.GetColor(YStdColor::Highlight));
    if (const YCaptionBar* bar = YCaptionBar::Find(control))
        control.GetCaptionContent()->Paint(drawer, bar->GetClientRect().Moved(bar->GetPosition()).Inset(0, -2));
    PaintValue(control, drawer);
}

void PlainStyle::PaintValue(const YControl& control, YDrawer& drawer) const {
    const YControlFace face = control.GetFace();
    const YRect rect = control.GetRect();
    switch (control.GetControlType()) {
    case Tracker:
    case ProgressBar:
        drawer.FillRectangle({int(rect.right * face.from), 0, int(rect.right * face.to), rect.bottom}, kPressedColor);
        break;
    case Rotator:
    case Knob: {
        const int radius = std::min(rect.right, rect.bottom) / 2;
        const double angle = std::numbers::pi * (1.5 * face.to - 0.25);
        drawer.Circle({radius, radius}, radius, drawer.GetColor(YStdColor::Shape));
        drawer.MoveTo({radius, radius});
        drawer.LineTo({int(radius * (1 - std::cos(angle))), int(radius * (1 - std::sin(angle)))},
                      drawer.GetColor(YStdColor::Highlight));
        break;
    }
    case HScrollBar:
    case VScrollBar:
        drawer.FillRectangle(control.GetLocator(kArrowSize, kArrowSize), drawer.GetColor(YStdColor::Shape));
        break;
    case CheckBox:
        DrawCheckIcon(control, drawer, face.check, AlignInRect({kIconSize, kIconSize}, rect, YAlignment::Left));
        break;
    default: break;
    }
}

void PlainStyle::DrawCheckIcon(const YControl&, YDrawer& drawer, YCheckBoxState state, const YRect& rect) const {
    drawer.Rectangle(rect, drawer.GetColor(YStdColor::Shape));
    if (state != YCheckBoxState::Off)
        drawer.FillRectangle(rect.Inset(3, 3),
                             drawer.GetColor(state == YCheckBoxState::On ? YStdColor::Highlight : YStdColor::Shape));
}

void PlainStyle::DrawListItem(const YControl&, YDrawer& drawer, const YRect& rect, ItemState item) const {
    if (item.selected)
        drawer.FillRectangle(rect, kPressedColor);
    if (item.current)
        drawer.Rectangle(rect, drawer.GetColor(YStdColor::Highlight));
}

void PlainStyle::DrawTreeExpander(const YControl& control, YDrawer& drawer, const YRect& rect, YPoint,
                                  bool open) const {
    DrawCheckIcon(control, drawer, open ? YCheckBoxState::Off : YCheckBoxState::Grayed, rect);
}

void PlainStyle::DrawTreeLines(const YControl&, YDrawer& drawer, YPoint from, YPoint to) const {
    drawer.MoveTo(from);
    drawer.LineTo(to, drawer.GetColor(YStdColor::Shape));
}

void PlainStyle::DrawTab(const YControl&, YDrawer& drawer, const YRect& rect, bool selected) const {
    drawer.FillRectangle(rect, selected ? kPressedColor : kPanelColor);
}

void PlainStyle::DrawMenuBarItem(const YControl& control, YDrawer& drawer, const YRect& rect, bool selected,
                                 bool) const {
    DrawTab(control, drawer, rect, selected);
}

void PlainStyle::DrawSplitter(const YControl&, YDrawer& drawer, const YRect& rect, bool, bool dragging) const {
    drawer.FillRectangle(rect, dragging ? kPressedColor : kHoverColor);
}

} // namespace YTest
