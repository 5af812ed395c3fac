/*
 * Resolves sizes, paints item backgrounds and stacks a container's items from top to bottom. A
 * container takes the largest width and the summed height of its items, with extents limited on
 * the way. Layout has to run before Paint, which reads the heights it left in the items.
 */
#include "gui/controls/richtext/YSTMLItem.h"

#include "gui/controls/richtext/YSTMLAttributes.h"

int YSTMLSize::GetFixed(const YDrawer& drawer, YAxis axis) const {
    // A percentage has no size of its own until Resolve knows the available room.
    if (kind == Kind::Percent)
        return 0;
    if (kind == Kind::Metric)
        return LimitSTMLExtent(drawer.GetMetric(metric));
    return LimitSTMLExtent(axis == YAxis::X ? drawer.ScaleX(value) : drawer.ScaleY(value));
}

// The needed size always wins, even over the available one. A fixed 300 with 200 available gives
// 200 when 50 are needed, but 250 when 250 are needed.
int YSTMLSize::Resolve(const YDrawer& drawer, YAxis axis, int needed, int available) const {
    if (!IsSet())
        return needed;
    return std::max(needed, IsPercent() ? GetShareOf(available) : std::min(GetFixed(drawer, axis), available));
}

void YSTMLItem::LoadBackground(const YSTMLAttributes& attributes) {
    attributes.Read(u"invert"_y, invert_);
    attributes.Read(u"fillalpha"_y, fillAlpha_, 16);
    attributes.Read(u"fill"_y, fill_);
}

void YSTMLItem::FillShaded(YDrawer& drawer, const YRect& rect, YColor color) {
    constexpr int kShade = 16;
    const int value = std::max({color.Red(), color.Green(), color.Blue()});
    const int shaded = value >= 128 ? value - kShade : value + kShade;
    // Scaling all channels by the same factor keeps their proportions: 200, 100, 50 becomes 184,
    // 92, 46. Black has no proportions and would divide by zero, so it becomes an even grey of 16.
    const auto scale = [&](int channel) { return value == 0 ? shaded : channel * shaded / value; };
    const YColor middle = YColor::FromRGB(scale(color.Red()), scale(color.Green()), scale(color.Blue()), color.Alpha());
    drawer.FillMirroredGradient(rect, color, middle, YGradientDirection::Down);
}

// An inverting background comes first and skips the border, then a fill alpha goes before a fill
// colour. The result is the inverted state after painting: flipped by an inverting background,
// false after a fill colour, otherwise as it was passed in.
bool YSTMLItem::PaintBackground(const YSTMLContext& context, YRect rect, bool inverted, Border border) const {
    YDrawer& drawer = context.drawer;
    const YColor text = drawer.GetColor(YStdColor::Text);
    const YColor ink = inverted ? text.Inverted() : text;
    if (invert_) {
        FillShaded(drawer, rect, ink);
        return !inverted;
    }
    // Each pass draws a frame one unit wide and shrinks the local rectangle, so the fill below
    // stays inside the border.
    for (int line = 0; line < border.width && !rect.IsEmpty(); ++line, rect = rect.Inset(1, 1))
        drawer.Rectangle(rect, ink.WithOpacity(border.alpha));

    if (fillAlpha_ > 0) {
        FillShaded(drawer, rect, ink.WithOpacity(fillAlpha_));
    } else if (fill_.Alpha() > 0) {
        YColor fill = fill_;
        if (inverted) {
            const YHSV hsv = fill.GetHSV();
            // Only the brightness is mirrored, say from 200 to 55, so the fill keeps its hue.
            fill.SetHSV({hsv.hue, hsv.saturation, uint8_t(255 - hsv.value)});
        }
        FillShaded(drawer, rect, fill);
        return false;
    }
    return inverted;
}

int YSTMLContainer::ComputeHeight(const YSTMLContext& context, int width, int height) {
    int used = 0;
    // Each item is offered the height that those before it left over. The sum may still exceed the
    // total, and is cut below: items of 60 and 50 in a height of 100 give 100.
    for (const auto& item : items_)
        used = LimitSTMLExtent(used + item->Layout(context, width, LimitSTMLExtent(height - used)));
    return std::min(used, height);
}

YSize YSTMLContainer::Measure(const YSTMLContext& context, int maximalWidth) {
    YSize total;
    for (const auto& item : items_) {
        const YSize size = item->Measure(context, maximalWidth);
        // Added in 64 bits, so the sum cannot overflow before it is limited.
        total = {LimitSTMLExtent(std::max(total.width, size.width)),
                 LimitSTMLExtent(int64_t{total.height} + size.height)};
    }
    return total;
}

int YSTMLContainer::GetMinimalWidth(const YSTMLContext& context) {
    int widest = 0;
    for (const auto& item : items_)
        widest = std::max(widest, item->GetMinimalWidth(context));
    return LimitSTMLExtent(widest);
}

int YSTMLContainer::GetMinimalHeight(const YSTMLContext& context) {
    int64_t total = 0;
    for (const auto& item : items_)
        total += item->GetMinimalHeight(context);
    return LimitSTMLExtent(total);
}

void YSTMLContainer::Paint(const YSTMLContext& context, const YRect& rect, bool inverted) {
    int top = rect.top;
    for (const auto& item : items_) {
        const int next = LimitSTMLExtent(top + item->GetHeight());
        // The bottom edge is inclusive: a height of 20 at 10 covers 10..29. Items beyond the
        // rectangle's bottom are still painted, as nothing here stops at it.
        item->Paint(context, {rect.left, top, rect.right, next - 1}, inverted);
        top = next;
    }
}

bool YSTMLContainer::CanWrap() const {
    return std::ranges::any_of(items_, &YSTMLItem::CanWrap);
}
