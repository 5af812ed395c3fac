/*
 * Paints controls and their parts from the loaded looks. PaintControl branches on the control's
 * type: check boxes, trackers, dials and scroll bars have painters of their own, and other types
 * get a background and, if they have one, a caption. The Draw methods paint a single part, such as
 * a list item or a tab, where the caller wants it. They keep nothing between calls: the drawer's
 * state decides how a part looks, and since later drawing covers earlier, the order of the calls
 * matters.
 */
#include "gui/styles/YTexturedStyle.h"

#include "gui/controls/YCaptionBar.h"
#include "gui/graphics/YClipGuard.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/styles/YDialPainter.h"

namespace {

/// Also takes what is not a number to 0.
double ClampToUnit(double value) {
    // NaN fails the comparison and so takes the branch to 0. Writing the test the other way round,
    // as value <= 0, would let it through.
    return value > 0 ? std::min(value, 1.0) : 0;
}

YDrawState EnabledOnlyIf(bool enabled, YDrawState state) {
    // Can only disable: an item that is enabled inside a disabled control stays disabled.
    state.enabled = state.enabled && enabled;
    return state;
}

void PaintResizeGrip(YDrawer& drawer, YPoint corner) {
    constexpr int kOpacity = 180;
    // Both distances use the vertical scale, which keeps the triangle's two short sides equal.
    // Unscaled, a corner at (100, 100) gives the points (94, 98), (98, 98) and (98, 94), with the
    // right angle towards the corner.
    const int gap = drawer.ScaleY(2), reach = drawer.ScaleY(6);
    const YPoint triangle[] = {corner - YPoint{reach, gap}, corner - YPoint{gap, gap}, corner - YPoint{gap, reach}};
    drawer.FillPolygon(triangle, drawer.GetColor(YStdColor::Shape).WithOpacity(kOpacity));
}

/// In the middle of the whole bar if the buttons allow it, or else in the middle of the room that they leave.
YRect CenterCaptionText(const YRect& whole, const YRect& free, int textWidth) {
    if (whole.Width() <= textWidth)
        return free;
    // With a bar 200 wide and a text of 100, the text would span 50 to 150. If buttons leave only
    // 0 to 140, that does not fit, and the text is centred in those 140 instead, inset by 20 on
    // either side.
    const YRect centered = whole.Inset((whole.Width() - textWidth) / 2, 0);
    return free.Contains(centered) ? centered : free.Inset((free.Width() - textWidth) / 2, 0);
}

} // namespace

void YTexturedStyle::PaintControl(const YControl& control, YDrawer& drawer) const {
    // The value is clamped here, so the dial painter gets a number from 0 to 1 whatever the
    // control reports.
    const auto dial = [&](const YTexturedLooks::Dial& look) {
        return YDialPainter(look, drawer, ClampToUnit(control.GetFace().to));
    };
    switch (const YControlType type = control.GetControlType()) {
        using enum YControlType;
    case CheckBox: return PaintCheckBox(control, drawer);
    case Tracker:
    case ProgressBar: return PaintTracker(control, drawer);
    case Rotator: return dial(looks_.rotator).PaintRotator(control.GetEffectiveSize());
    case Knob: return dial(looks_.knob).PaintKnob(control.GetEffectiveSize());
    case HScrollBar:
    case VScrollBar: return PaintScrollBar(control, drawer);
    default:
        PaintPanel(control, drawer);
        // The grip is painted after the panel, which would otherwise cover it. Being resizable in
        // one direction is enough.
        if (type == Window && (control.resizable.x || control.resizable.y))
            PaintResizeGrip(drawer, control.GetRect().BottomRight());
    }
}

void YTexturedStyle::PaintPanel(const YControl& control, YDrawer& drawer) const {
    const YImageSet* image = looks_.FindImage(control.GetControlType());
    if (!image)
        return;
    const YRect rect = control.GetRect();
    const YTexturedLooks::Caption* caption = looks_.FindCaption(control.GetControlType(), control.GetCaptionType());
    if (!caption)
        return image->Draw(drawer, rect);

    // The background either starts below the caption's picture or runs up behind it, where it
    // shows through a translucent caption. It must be drawn before the caption for that reason.
    image->Draw(drawer, {0, caption->backgroundUnderCaption ? caption->imageHeight : 0, rect.right, rect.bottom});
    const YDrawState state = drawer.GetDrawState();
    // The bottom edge is inclusive: an imageHeight of 24 covers rows 0 to 23, and a background
    // that starts below the caption begins at row 24.
    caption->image.GetState(state).DrawClipped(drawer, {0, 0, rect.right, caption->imageHeight - 1},
                                               caption->image.GetOpacity(state));
    PaintCaptionText(control, drawer, *caption);
}

void YTexturedStyle::PaintCaptionText(const YControl& control, YDrawer& drawer,
                                      const YTexturedLooks::Caption& caption) const {
    const YCaptionBar* bar = YCaptionBar::Find(control);
    // The bar comes from PrepareControl, so a control that has not been prepared gets its caption
    // picture but no text.
    YContent content = control.GetCaptionContent();
    if (!bar || content->IsEmpty())
        return;
    YContentData& text = content.Edit();
    text.textFlags = text.textFlags | YTextFlags::SingleLine;
    // The style's font and colour replace those of the content. The font must be set before
    // MeasureContent is called below, since the width depends on it.
    text.font = caption.font;
    text.textColor = GetDefinition().Fade(caption.textColor, drawer.GetDrawState());

    // The bar's rectangles are relative to the bar, so they are moved by its position in the
    // control. The offset shifts the text vertically only.
    const YPoint origin = bar->GetPosition() + YPoint{0, caption.textOffset};
    const YRect free = bar->GetClientRect().Moved(origin);
    text.Paint(drawer, caption.centerText ? CenterCaptionText(bar->GetClientArea().Moved(origin), free,
                                                              text.MeasureContent(drawer).width)
                                          : free);
}

void YTexturedStyle::PaintCheckBox(const YControl& control, YDrawer& drawer) const {
    const YControlFace face = control.GetFace();
    // Without a radiobutton element in the definition, both looks are the same, as Read copies the
    // check box.
    const YTexturedLooks::Check& look = face.radio ? looks_.radioButton : looks_.checkBox;
    look.image.Draw(drawer, control.GetRect());

    const YRect box{0, 0, GetMetric(YStdSize::CheckBoxIconSize), control.GetRect().bottom};
    // An icon takes the place of the mark, so such a control does not show its check state here.
    if (face.icon)
        return drawer.DrawBitmapPlaced(box, *face.icon, face.icon->GetRect(), YPlacement::Center, face.iconOpacity);
    // The marks were read in the order off, on, grayed, which the values of the check state must
    // follow.
    const YImageSet& mark = look.marks[size_t(face.check)];
    mark.GetState(drawer.GetDrawState()).DrawPlaced(drawer, box, mark.GetOpacity(drawer.GetDrawState()));
}

void YTexturedStyle::PaintTracker(const YControl& control, YDrawer& drawer) const {
    const YTexturedLooks::Tracker& look = GetTrackerLook(control);
    const YRect track = GetTrackRect(control);
    // A width is found only if the look has a value button, so the optional may be dereferenced
    // here.
    if (FindValueButtonWidth(control))
        look.valueButton->Draw(drawer, {track.right + 1, 0, control.GetRect().right, track.bottom});

    const YControlFace face = control.GetFace();
    const auto place = [&](double value) {
        // Maps 0 to 1 onto the columns between the borders. With the track's right at 109 and a
        // border of 5, 0 gives 5, 0.5 gives 54 and 1 gives 104. Fractions are cut off, and values
        // outside the range stop at the borders.
        return int((track.right - 2 * look.borderSize) * ClampToUnit(value)) + look.borderSize;
    };
    const int from = place(face.from), to = place(face.to);
    const auto drawColumns = [&](const YImageSet& image, int left, int right) {
        // The image is laid out over the whole track and then clipped to the columns, so its
        // texture stays in place and is not squeezed as the value changes. The clip ends with each
        // call.
        const YClipGuard clip(drawer, {left, 0, right, track.bottom});
        image.Draw(drawer, track);
    };
    // With the overlay, the image lies under the selector and shows through where that is
    // translucent. Without it, the image is left out there: a selector from 5 to 54 leaves it
    // columns 0 to 4 and 55 onwards.
    if (look.selectorOverlay) {
        look.image.Draw(drawer, track);
    } else {
        drawColumns(look.image, 0, from - 1);
        drawColumns(look.image, to + 1, track.right);
    }
    drawColumns(look.selector, from, to);
}

void YTexturedStyle::PaintScrollBar(const YControl& control, YDrawer& drawer) const {
    const YTexturedLooks::ScrollBar& look = GetScrollBarLook(control);
    look.image.Draw(drawer, control.GetRect());
    // Drawn over the background. The arrow size is the one that GetScrollBarArrowSize reports, so
    // both describe the same room for the locator.
    look.locator.Draw(drawer, control.GetLocator(look.arrowSize, look.locator.GetNormal().look.size.height));
}

void YTexturedStyle::DrawCheckIcon(const YControl&, YDrawer& drawer, YCheckBoxState state, const YRect& rect) const {
    const YBitmap& icon = looks_.checkIcons[size_t(state)];
    // The icon is stretched to the given rectangle, whatever its own size, and its opacity is
    // faded to suit the drawer's state.
    drawer.StretchBlt(rect, icon, icon.GetRect(), GetDefinition().Fade(looks_.checkIconAlpha, drawer.GetDrawState()));
}

void YTexturedStyle::DrawListItem(const YControl& control, YDrawer& drawer, const YRect& rect, ItemState item) const {
    const YTexturedLooks::Selection& look =
        control.GetControlType() == YControlType::Menu ? looks_.menuSelection : looks_.listSelection;
    const YDrawState state = EnabledOnlyIf(item.enabled, drawer.GetDrawState());
    // An item can be both selected and current. The cursor is drawn second so that the selection
    // does not hide it.
    if (item.selected)
        look.selectedItem.Draw(drawer, rect, state);
    if (item.current)
        look.selector.Draw(drawer, rect, state);
}

void YTexturedStyle::DrawTreeExpander(const YControl&, YDrawer& drawer, const YRect& rect, YPoint center,
                                      bool open) const {
    const YColor line = GetDefinition().Fade(looks_.treeLineColor, drawer.GetDrawState());
    // A width of 16 gives a radius of 6, which keeps the circle inside the rectangle. The offset
    // shortens the lines of the cross from the rectangle's edges, not from the circle.
    const int radius = rect.Width() / 2 - 2, offset = looks_.treeCrossOffset;
    drawer.FillCircle(rect.Center(), radius, GetDefinition().Fade(looks_.treeFillColor, drawer.GetDrawState()));
    drawer.Circle(rect.Center(), radius, line);
    drawer.HorizontalLine(rect.left + offset, center.y, rect.right - offset - 1, line);
    // A closed node shows a plus. An open one keeps only the horizontal line and shows a minus.
    if (!open)
        drawer.VerticalLine(center.x, rect.top + offset, rect.bottom - offset - 1, line);
}

void YTexturedStyle::DrawTreeLines(const YControl&, YDrawer& drawer, YPoint from, YPoint to) const {
    const YColor full = GetDefinition().Fade(looks_.treeLineColor, drawer.GetDrawState());
    // Half the opacity, rounded up: 255 gives 128, and 1 stays 1, so a visible line never loses
    // its second colour altogether.
    const YColor half = full.WithAlpha((full.Alpha() + 1) >> 1);
    // The checkered line needs direct access to a bitmap. Any other drawer gets a plain line in
    // the full colour.
    if (auto* raster = dynamic_cast<YDrawerToYBitmap*>(&drawer))
        return raster->GetBitmap().CheckerLine(from, to, full, half);
    drawer.MoveTo(from);
    drawer.LineTo(to, full);
}

void YTexturedStyle::DrawTab(const YControl&, YDrawer& drawer, const YRect& rect, bool selected) const {
    (selected ? looks_.tabSet.selectedItem : looks_.tabSet.item).Draw(drawer, rect);
}

void YTexturedStyle::DrawMenuBarItem(const YControl&, YDrawer& drawer, const YRect& rect, bool selected,
                                     bool enabled) const {
    (selected ? looks_.menuBar.selectedItem : looks_.menuBar.item)
        .Draw(drawer, rect, EnabledOnlyIf(enabled, drawer.GetDrawState()));
}

void YTexturedStyle::DrawSplitter(const YControl&, YDrawer& drawer, const YRect& rect, bool vertical,
                                  bool dragging) const {
    YDrawState state = drawer.GetDrawState();
    // The splitter has no look of its own for dragging and borrows the pressed one. The drawer's
    // own pressed flag is replaced, so only dragging counts.
    state.pressed = dragging;
    (vertical ? looks_.verticalSplitter : looks_.horizontalSplitter).Draw(drawer, rect, state);
}
