/*
 * Draws the parts of a rich text that are not letters: images, lines, rectangles and bars. The
 * base class turns size and alignment into a rectangle, clips it to the area offered, and passes
 * it to the subclass's DrawContent. What a subclass needs at least comes from GetSize, which
 * measuring and painting both ask anew, so nothing computed is kept between them. Subclasses
 * therefore only read their attributes, state a natural size and fill the rectangle they get.
 */
#include "gui/controls/richtext/YSTMLObject.h"

#include "gui/controls/richtext/YSTML.h"
#include "gui/controls/richtext/YSTMLAttributes.h"
#include "gui/graphics/YBitmap.h"

namespace {

/// Where an extent starts between two inclusive edges. Both kinds of layout count start, centre, end.
template <class Layout>
int Place(int first, int last, int extent, Layout layout) {
    // With inclusive edges, `last - first` is one less than the room, so an extent that just fills
    // it also starts at `first`. One that is too large starts there too and sticks out only at the
    // end, where Paint cuts it off.
    if (extent > last - first || layout == Layout{})
        return first;
    // For edges 0 and 9 and an extent of 4, the end layout gives 9 - 4 + 1 = 6, which covers 6 to
    // 9.
    return layout == Layout::Center ? (last - extent + first) / 2 : last - extent + 1;
}

} // namespace

YSTMLObject::YSTMLObject(const YSTMLAttributes& attributes, YSTMLSize defaultWidth) : width_(defaultWidth) {
    attributes.Read(u"width"_y, width_);
    attributes.Read(u"height"_y, height_);
    attributes.Read(u"align"_y, align_, kHorizontalObjectLayouts);
    attributes.Read(u"valign"_y, verticalAlign_, kVerticalObjectLayouts);
}

// Gives the natural size whatever the limit; "width" and "height" come in only with ComputeHeight
// and Paint.
YSize YSTMLObject::Measure(const YSTMLContext& context, int) {
    return GetSize(context);
}

// A percentage counts as 0 in GetFixed, so an object with height "50%" is laid out at its natural
// height. The share is taken in Paint, where the final rectangle is known.
int YSTMLObject::ComputeHeight(const YSTMLContext& context, int, int) {
    return std::max(GetSize(context).height, height_.GetFixed(context.drawer, YAxis::Y));
}

void YSTMLObject::Paint(const YSTMLContext& context, const YRect& rect, bool inverted) {
    const YSize natural = GetSize(context);
    // Resolve never goes below the natural size, so the result can be larger than `rect`.
    const YSize size{width_.Resolve(context.drawer, YAxis::X, natural.width, rect.Width()),
                     height_.Resolve(context.drawer, YAxis::Y, natural.height, rect.Height())};
    const YPoint origin{Place(rect.left, rect.right, size.width, align_),
                        Place(rect.top, rect.bottom, size.height, verticalAlign_)};
    // The content gets the clipped rectangle, not the full one. An image 40 wide in a space of 30
    // is thus squeezed into 30 rather than cropped.
    const YRect placed = YRect::Intersect(YRect::FromSize(origin, size), rect);
    if (!placed.IsEmpty())
        DrawContent(context, placed, inverted);
}

// The sources are tried in rising order of precedence, each overwriting the one before: with both
// "id" and "bitmap" given, the bitmap is shown. "id" and "number" fill the same alternative of the
// variant, and so lead to the same lookup.
YSTMLImage::YSTMLImage(const YSTMLAttributes& attributes) : YSTMLObject(attributes) {
    if (const YString* id = attributes.Find(u"id"_y))
        source_ = id->FourCharacterCode();
    if (const YString* number = attributes.Find(u"number"_y))
        source_ = uint32_t(number->ToInteger());
    if (const YString* icon = attributes.Find(u"icon"_y))
        source_ = kStdIcons.Parse(*icon);
    if (const YString* bitmap = attributes.Find(u"bitmap"_y))
        source_ = kStdBitmaps.Parse(*bitmap);
}

const YBitmap* YSTMLImage::FindBitmap(const YSTMLContext& context) const {
    if (const auto* icon = std::get_if<YStdIcon>(&source_))
        return &context.drawer.GetStdIcon(*icon);
    if (const auto* bitmap = std::get_if<YStdBitmap>(&source_))
        return &context.drawer.GetStdBitmap(*bitmap);
    // Only the number is left at this point, so std::get finds its alternative. The result can be
    // null, which both callers check.
    return context.document.LookupImage(std::get<uint32_t>(source_), context.drawer);
}

YSize YSTMLImage::GetSize(const YSTMLContext& context) const {
    const YBitmap* bitmap = FindBitmap(context);
    return bitmap ? bitmap->GetSize() : YSize();
}

void YSTMLImage::DrawContent(const YSTMLContext& context, const YRect& rect, bool) const {
    const YBitmap* bitmap = FindBitmap(context);
    if (!bitmap || bitmap->IsEmpty())
        return;
    YDrawer& drawer = context.drawer;
    // An exact fit is copied pixel for pixel; any other size is scaled from the whole bitmap. The
    // inverted flag is ignored, so images keep their colours on any ground.
    if (bitmap->GetSize() == rect.Size())
        drawer.BitBlt(rect, *bitmap, {}, drawer.GetStateAlpha());
    else
        drawer.StretchBlt(rect, *bitmap, bitmap->GetRect(), drawer.GetStateAlpha());
}

// The default width of 100% makes a line span the space it is offered, unless the mark-up sets
// another width.
YSTMLLine::YSTMLLine(const YSTMLAttributes& attributes) : YSTMLObject(attributes, {YSTMLSize::Kind::Percent, 100}) {
    attributes.Read(u"size"_y, thickness_);
    attributes.Read(u"color"_y, color_, kStdColors);
    attributes.Read(u"alpha"_y, alpha_, 10);
    attributes.Read(u"hspace"_y, space_.width);
    attributes.Read(u"vspace"_y, space_.height);
}

void YSTMLLine::DrawContent(const YSTMLContext& context, const YRect& rect, bool inverted) const {
    const YColor color = context.drawer.GetColor(color_).WithOpacity(alpha_);
    const int top = (rect.top + rect.bottom - thickness_) / 2;
    // "hspace" shortens the line at both ends. In a rectangle from 0 to 12 with the default 6, one
    // pixel remains, at 6; anything narrower leaves the line empty and it is not drawn. "vspace"
    // has no part here, as it only adds to the height in GetSize.
    const YRect line{rect.left + space_.width, top, rect.right - space_.width, top + thickness_ - 1};
    if (color.Alpha() > 0 && !line.IsEmpty())
        context.drawer.FillRectangle(line, inverted ? color.Inverted() : color);
}

YSTMLRectangle::YSTMLRectangle(const YSTMLAttributes& attributes) : YSTMLObject(attributes) {
    attributes.Read(u"color"_y, color_);
    attributes.Read(u"bordercolor"_y, borderColor_);
}

void YSTMLRectangle::DrawContent(const YSTMLContext& context, const YRect& rect, bool) const {
    YRect inside = rect;
    if (borderColor_.Alpha() > 0) {
        context.drawer.Rectangle(rect, borderColor_);
        // The fill stays inside the border, so a translucent one does not mix with it. A rectangle
        // of 2 by 2 is all border and has no inside left.
        inside = rect.Inset(1, 1);
    }
    if (color_.Alpha() > 0 && !inside.IsEmpty())
        context.drawer.FillRectangle(inside, color_);
}

YSTMLIndicator::YSTMLIndicator(const YSTMLAttributes& attributes) : YSTMLObject(attributes) {
    attributes.Read(u"color"_y, color_);
    attributes.Read(u"bordercolor"_y, borderColor_);
    attributes.Read(u"value"_y, value_);
    attributes.Read(u"min"_y, minimum_);
    attributes.Read(u"max"_y, maximum_);
    attributes.Read(u"middle"_y, middle_);
}

void YSTMLIndicator::DrawContent(const YSTMLContext& context, const YRect& rect, bool) const {
    // With an empty or reversed scale there is nothing to divide by, so neither bar nor mark is
    // drawn, only the frame.
    const bool hasScale = minimum_ < maximum_;
    const auto positionOf = [&](double value) {
        const double span = rect.right - rect.left;
        // On a rectangle from 0 to 100 with a scale from -1 to 1, the value -0.5 gives 100 * 0.5 /
        // 2 = 25. The offset is limited to the span before the cast, because converting a double
        // that does not fit an int is undefined.
        const double offset = hasScale ? span * (value - minimum_) / (maximum_ - minimum_) : 0;
        // Written so that NaN gives the left edge.
        return rect.left + (offset > 0 ? int(std::min(offset, span)) : 0);
    };
    const int middle = positionOf(middle_);
    // The value may lie on either side of the middle: with the middle at 50 and the value at 25,
    // the edges arrive swapped and Normalized puts them in order.
    if (hasScale && color_.Alpha() > 0)
        FillShaded(context.drawer, YRect{middle, rect.top + 1, positionOf(value_), rect.bottom - 1}.Normalized(),
                   color_);
    if (borderColor_.Alpha() == 0)
        return;
    // Drawn after the bar so that frame and mark stay visible on top of it. The border colour
    // serves both, so a transparent one hides both.
    context.drawer.Rectangle(rect.Inset(1, 1), borderColor_);
    if (hasScale)
        context.drawer.FillRectangle({middle - 1, rect.top + 2, middle + 1, rect.bottom - 2}, borderColor_);
}
