/*
 * Passes drawing calls on to a target drawer, moving them from this drawer's coordinates to the
 * target's by adding `offset_`. Without a target, drawing does nothing and the getters return
 * neutral defaults. The composite operations, such as tiling, placing, bordered frames and
 * mirrored gradients, are built here from simpler calls in local coordinates, and the offset is
 * added only when one of those reaches a forwarding method. Rectangles include their right and
 * bottom edges, which explains the steps of one pixel between neighbouring pieces.
 */
#include "gui/graphics/YDrawer.h"

#include "base/YException.h"
#include "base/text/YEnumNames.h"
#include "base/text/YTranslation.h"
#include "gui/graphics/YBitmap.h"
#include "gui/graphics/YFont.h"

namespace {

// A function-local static, so that the getters can return a reference that stays valid when there
// is no target.
const YBitmap& GetEmptyBitmap() {
    static const YBitmap empty;
    return empty;
}

const YFont& GetUnstyledFont() {
    static const YFont font(12);
    return font;
}

// Works on a copy because the caller's points are read-only. The temporary lives until the
// forwarded call returns, so the target may view it as a span during the call.
std::vector<YPoint> MovePoints(std::span<const YPoint> points, YPoint offset) {
    std::vector<YPoint> moved(points.begin(), points.end());
    for (YPoint& point : moved)
        point += offset;
    return moved;
}

/// Cuts `first..last` into bands of `size`, and calls `draw(first, last)` for each that reaches into the visible range.
template <class Draw>
void ForEachBand(int first, int last, int size, int firstVisible, int lastVisible, Draw draw) {
    // Counts the whole bands before the visible range and skips them, yet keeps every start at a
    // multiple of `size` from `first`, so the pattern does not shift with the clip. With 0..100,
    // size 16 and 40..60 visible, two bands are skipped and 32..47 and 48..63 are drawn. `size`
    // must be positive. The 64-bit arithmetic keeps `start += size` from overflowing near the end
    // of the `int` range.
    const int64_t hidden = std::max<int64_t>(0, int64_t{firstVisible} - first) / size;
    for (int64_t start = first + hidden * size; start <= std::min(last, lastVisible); start += size)
        draw(int(start), int(std::min<int64_t>(start + size - 1, last)));
}

/// Narrows `first..last` so that its ends lie `extent` apart, unless it is to be filled.
void Align(int& first, int& last, int64_t extent, bool fill, bool atStart, bool atEnd) {
    if (fill)
        return;
    // The room left over goes after the piece, before it, or half to each side. For 0..99 and an
    // extent of 19 the spare is 80: at the start that gives 0..19, at the end 80..99, otherwise
    // 40..59. `atStart` wins if both flags are set.
    const int64_t spare = int64_t{last} - first - extent;
    first = int(first + (atStart ? 0 : atEnd ? spare : spare / 2));
    last = int(first + extent);
}

/// The columns and rows at which a frame is cut into nine pieces.
class FrameGrid {
public:
    // The values index the arrays in `GetPiece`, so their order matters.
    enum Band { Start, Middle, End };

    FrameGrid(const YRect& outer, YSize border) : outer_(outer), inner_(outer.Inset(border.width, border.height)) {}

    // Combines a column band and a row band into one of the nine rectangles. With an outer range
    // of 0..99 and an inner one of 10..89, the bands are 0..9, 10..89 and 90..99, with neither gap
    // nor overlap.
    YRect GetPiece(Band column, Band row) const {
        const YPoint firsts[] = {outer_.TopLeft(), inner_.TopLeft(), inner_.BottomRight() + YPoint{1, 1}};
        const YPoint lasts[] = {inner_.TopLeft() - YPoint{1, 1}, inner_.BottomRight(), outer_.BottomRight()};
        return {firsts[column].x, firsts[row].y, lasts[column].x, lasts[row].y};
    }

private:
    YRect outer_, inner_;
};

} // namespace

YBitmapFill ParseBitmapFill(const YString& name) {
    static constexpr const char* kNames[] = {"Stretch", "HPattern", "VPattern", "Pattern"};
    return YEnumNames<YBitmapFill>(kNames).ParseStrict(name, "YBitmapFill");
}

// A width of 0 means that none was set; the drawer then reaches from its offset to the target's
// right edge. An offset of 30 in a target 200 wide gives 170.
int YDrawer::GetWidth() const {
    return size_.width != 0 || !target_ ? size_.width : target_->GetWidth() - offset_.x;
}

int YDrawer::GetHeight() const {
    return size_.height != 0 || !target_ ? size_.height : target_->GetHeight() - offset_.y;
}

const YBitmap& YDrawer::GetStdIcon(YStdIcon icon) const {
    return target_ ? target_->GetStdIcon(icon) : GetEmptyBitmap();
}

const YBitmap& YDrawer::GetStdBitmap(YStdBitmap bitmap) const {
    return target_ ? target_->GetStdBitmap(bitmap) : GetEmptyBitmap();
}

const YFont& YDrawer::GetFont(YStdFont font) const {
    return target_ ? target_->GetFont(font) : GetUnstyledFont();
}

YColor YDrawer::GetColor(YStdColor color) const {
    return target_ ? target_->GetColor(color) : YColors::Black;
}

int YDrawer::GetMetric(YStdSize metric) const {
    return target_ ? target_->GetMetric(metric) : 0;
}

int YDrawer::GetStateAlpha() const {
    return target_ ? target_->GetStateAlpha() : 255;
}

int YDrawer::ScaleX(int pixels) const {
    return target_ ? target_->ScaleX(pixels) : pixels;
}

int YDrawer::ScaleY(int pixels) const {
    return target_ ? target_->ScaleY(pixels) : pixels;
}

YDrawState YDrawer::GetDrawState() const {
    return target_ ? target_->GetDrawState() : YDrawState{.enabled = true};
}

void YDrawer::SetDrawState(YDrawState state) {
    if (target_)
        target_->SetDrawState(state);
}

// Undoes the shift that `SetClipRect` applies, so a rectangle read here can be set again
// unchanged, as `YClipGuard` does when it restores the clip.
YRect YDrawer::GetClipRect() const {
    return target_ ? target_->GetClipRect().Moved(-offset_) : YRect();
}

void YDrawer::SetClipRect(const YRect& rect) {
    if (target_)
        target_->SetClipRect(rect.Moved(offset_));
}

void YDrawer::PatBlt(const YRect& rect, const YBitmap& source, const YRect& part, int opacity, YColorOp op) {
    // The part is cut to the source first, so the tile's size and start are those of pixels that
    // exist. An empty tile must stop here, since `ForEachBand` divides by its size.
    const YRect tile = YRect::Intersect(part, source.GetRect()), clip = GetClipRect();
    if (tile.IsEmpty())
        return;
    ForEachBand(rect.top, rect.bottom, tile.Height(), clip.top, clip.bottom, [&](int top, int bottom) {
        ForEachBand(rect.left, rect.right, tile.Width(), clip.left, clip.right, [&](int left, int right) {
            // Bands at the right and bottom may be narrower than the tile; they show its top left
            // portion because each blit starts there.
            BitBlt({left, top, right, bottom}, source, tile.TopLeft(), opacity, op);
        });
    });
}

void YDrawer::BitBlt(const YRect& rect, const YBitmap& source, YPoint from, int opacity, YColorOp op) {
    if (target_)
        target_->BitBlt(rect.Moved(offset_), source, from, opacity, op);
}

void YDrawer::BlendBlt(const YRect& rect, const YAlphaMask& mask, YPoint from, YColor color, YColorOp op) {
    if (target_)
        target_->BlendBlt(rect.Moved(offset_), mask, from, color, op);
}

void YDrawer::StretchBlt(const YRect& rect, const YBitmap& source, const YRect& part, int opacity, YColorOp op) {
    if (target_)
        target_->StretchBlt(rect.Moved(offset_), source, part, opacity, op);
}

// Stretches across the width and repeats down the height.
void YDrawer::StretchBltH(const YRect& rect, const YBitmap& source, const YRect& part, int opacity, YColorOp op) {
    const YRect tile = YRect::Intersect(part, source.GetRect()), clip = GetClipRect();
    if (tile.IsEmpty())
        return;
    ForEachBand(rect.top, rect.bottom, tile.Height(), clip.top, clip.bottom, [&](int top, int bottom) {
        // The last band may be cut short, so it takes only as many source rows as it covers and
        // keeps the vertical scale at 1:1. A tile of rows 4..19 drawn over 0..20 gives bands 0..15
        // and 16..20, the second from rows 4..8. The columns come from the uncut `part`.
        StretchBlt({rect.left, top, rect.right, bottom}, source,
                   {part.left, tile.top, part.right, tile.top + (bottom - top)}, opacity, op);
    });
}

// The counterpart of `StretchBltH`: repeats across the width and stretches down the height.
void YDrawer::StretchBltV(const YRect& rect, const YBitmap& source, const YRect& part, int opacity, YColorOp op) {
    const YRect tile = YRect::Intersect(part, source.GetRect()), clip = GetClipRect();
    if (tile.IsEmpty())
        return;
    ForEachBand(rect.left, rect.right, tile.Width(), clip.left, clip.right, [&](int left, int right) {
        StretchBlt({left, rect.top, right, rect.bottom}, source,
                   {tile.left, part.top, tile.left + (right - left), part.bottom}, opacity, op);
    });
}

void YDrawer::DrawBitmapPlaced(const YRect& rect, const YBitmap& source, const YRect& part, YPlacement placement,
                               int opacity, YColorOp op) {
    // Sizes here run from the centre of the first pixel to that of the last.
    const auto extent = [](int first, int last) { return int(std::clamp<int64_t>(int64_t{last} - first, 0, INT_MAX)); };
    const auto extents = [&](const YRect& r) { return YSize{extent(r.left, r.right), extent(r.top, r.bottom)}; };
    const YSize natural = extents(part), room = extents(rect);
    if (natural.IsEmpty() || room.IsEmpty())
        return;
    // Scaling to fit happens only when the part exceeds the room in either direction, so a small
    // image keeps its natural size unless a fill flag widens it.
    const bool fits = natural.width <= room.width && natural.height <= room.height;
    const YSize size = fits ? natural : ScaleToFit(natural, room);

    using enum YPlacement;
    YRect placed = rect;
    // Each axis is aligned on its own. With neither side's flag set the image is centred: an
    // extent of 31 in 0..99 has 68 to spare and lands on 34..65.
    Align(placed.left, placed.right, size.width, HasFlag(placement, FillWidth), HasFlag(placement, Left),
          HasFlag(placement, Right));
    Align(placed.top, placed.bottom, size.height, HasFlag(placement, FillHeight), HasFlag(placement, Top),
          HasFlag(placement, Bottom));
    // Compared after alignment, because a fill flag can change the extent on one axis even when
    // the image fits. Equal extents mean a plain copy without scaling.
    if (extents(placed) == natural)
        BitBlt(placed, source, part.TopLeft(), opacity, op);
    else
        StretchBlt(placed, source, part, opacity, op);
}

// The operation passed in is ignored; text reaches the target as `Alphablend`.
void YDrawer::AlignedTextOut(const YFont& font, const YRect& rect, const YString& text, YTextFlags flags, YColor color,
                             YColorOp) {
    if (target_)
        target_->AlignedTextOut(font, rect.Moved(offset_), text, flags, color, YColorOp::Alphablend);
}

// The current point is kept by the target, not here, so other drawers on the same target can move
// it between this call and `LineTo`.
void YDrawer::MoveTo(YPoint point) {
    if (target_)
        target_->MoveTo(point + offset_);
}

void YDrawer::LineTo(YPoint point, YColor color, YColorOp op) {
    if (target_)
        target_->LineTo(point + offset_, color, op);
}

void YDrawer::MoveToF(YPointF point) {
    if (target_)
        target_->MoveToF({point.x + offset_.x, point.y + offset_.y});
}

void YDrawer::LineToF(YPointF point, YColor color, YColorOp op) {
    if (target_)
        target_->LineToF({point.x + offset_.x, point.y + offset_.y}, color, op);
}

void YDrawer::Rectangle(const YRect& rect, YColor color, YColorOp op) {
    if (target_)
        target_->Rectangle(rect.Moved(offset_), color, op);
}

void YDrawer::FillRectangle(const YRect& rect, YColor color, YColorOp op) {
    if (target_)
        target_->FillRectangle(rect.Moved(offset_), color, op);
}

void YDrawer::FillRectangleGradient(const YRect& rect, YColor from, YColor to, YGradientDirection direction,
                                    YColorOp op) {
    if (target_)
        target_->FillRectangleGradient(rect.Moved(offset_), from, to, direction, op);
}

void YDrawer::RoundRectangle(const YRect& rect, int radius, YColor color, YColorOp op) {
    if (target_)
        target_->RoundRectangle(rect.Moved(offset_), radius, color, op);
}

void YDrawer::FillRoundRectangle(const YRect& rect, int radius, YColor color, YColorOp op) {
    if (target_)
        target_->FillRoundRectangle(rect.Moved(offset_), radius, color, op);
}

void YDrawer::Circle(YPoint center, int radius, YColor color, YColorOp op) {
    if (target_)
        target_->Circle(center + offset_, radius, color, op);
}

void YDrawer::FillCircle(YPoint center, int radius, YColor color, YColorOp op) {
    if (target_)
        target_->FillCircle(center + offset_, radius, color, op);
}

void YDrawer::PolyLine(std::span<const YPoint> points, YColor color, YColorOp op) {
    if (target_)
        target_->PolyLine(MovePoints(points, offset_), color, op);
}

void YDrawer::FillPolygon(std::span<const YPoint> points, YColor color, YColorOp op) {
    if (target_)
        target_->FillPolygon(MovePoints(points, offset_), color, op);
}

YColor YDrawer::GetPixel(YPoint point) const {
    return target_ ? target_->GetPixel(point + offset_) : YColors::Black;
}

void YDrawer::SetPixel(YPoint point, YColor color) {
    if (target_)
        target_->SetPixel(point + offset_, color);
}

// The ends may come in either order, and both are drawn.
void YDrawer::HorizontalLine(int x1, int y, int x2, YColor color, YColorOp op) {
    FillRectangle(YRect{x1, y, x2, y}.Normalized(), color, op);
}

void YDrawer::VerticalLine(int x, int y1, int y2, YColor color, YColorOp op) {
    FillRectangle(YRect{x, y1, x, y2}.Normalized(), color, op);
}

// Fewer than two points draw nothing and leave the current point alone. Otherwise the line relies
// on each `LineToF` continuing where the last one ended. The offset is added in the calls, not
// here.
void YDrawer::PolyLineF(std::span<const YPointF> points, YColor color, YColorOp op) {
    if (points.size() < 2)
        return;
    MoveToF(points.front());
    for (const YPointF point : points.subspan(1))
        LineToF(point, color, op);
}

void YDrawer::FillMirroredGradient(const YRect& rect, YColor edge, YColor middle, YGradientDirection direction,
                                   YColorOp op) {
    if (rect.IsEmpty())
        return;
    // The second half starts one pixel after the centre, so no row or column is painted twice,
    // which would show with a blending operation. With the centre at row 4 of 0..9, the halves are
    // 0..4 and 5..9.
    const YPoint center = rect.Center(), next = center + YPoint{1, 1};
    YRect first = rect, second = rect;
    if (direction == YGradientDirection::Down) {
        first.bottom = center.y;
        second.top = next.y;
    } else {
        first.right = center.x;
        second.left = next.x;
    }
    FillRectangleGradient(first, edge, middle, direction, op);
    FillRectangleGradient(second, middle, edge, direction, op);
}

// Accepts corners in any order, as the rectangle is normalized. The fill comes first so that the
// outline, opaque whatever the colour's own alpha, lies on top. An opaque colour is filled with
// alpha 256 * 50 >> 8 = 50.
void YDrawer::DrawSelectionRect(const YRect& rect, YStdColor color) {
    constexpr int kFillOpacity = 50;
    const YColor shade = GetColor(color);
    FillRectangle(rect.Normalized(), shade.WithOpacity(kFillOpacity));
    Rectangle(rect.Normalized(), shade.WithAlpha(255));
}

void YDrawer::DrawBitmapLayout(const YRect& rect, const YBitmap& source, const YRect& part, YBitmapFill fill,
                               int opacity, YColorOp op) {
    if (source.IsEmpty())
        return;
    // The pattern names tell the axis that repeats, while the suffix of the stretch methods tells
    // the axis that stretches. That is why `HPattern` goes to `StretchBltV` and `VPattern` to
    // `StretchBltH`.
    switch (fill) {
    case YBitmapFill::Stretch: return StretchBlt(rect, source, part, opacity, op);
    case YBitmapFill::HPattern: return StretchBltV(rect, source, part, opacity, op);
    case YBitmapFill::VPattern: return StretchBltH(rect, source, part, opacity, op);
    case YBitmapFill::Pattern: return PatBlt(rect, source, part, opacity, op);
    }
    // Reached only by a value outside the enumeration, and only with a source that has pixels,
    // since an empty one returns earlier.
    throw YException(TranslateString("Invalid bitmap layout flags specified for processing."));
}

void YDrawer::DrawBitmapBordered(const YRect& rect, const YBitmap& source, const YRect& part, YSize border,
                                 YBitmapFill center, YBitmapFill horizontalEdges, YBitmapFill verticalEdges,
                                 int opacity, YColorOp op) {
    if (source.IsEmpty())
        return;
    // At the part's own size all nine pieces would be copied unscaled, so one blit does the same
    // work and the fill modes do not matter.
    if (rect.BottomRight() - rect.TopLeft() == part.BottomRight() - part.TopLeft())
        return BitBlt(rect, source, part.TopLeft(), opacity, op);

    using enum FrameGrid::Band;
    // Both grids use the same border, so corners have equal sizes in source and destination and
    // can be copied unscaled; only the edges and the centre need a fill mode.
    const FrameGrid to(rect, border), from(part, border);
    const auto fill = [&](FrameGrid::Band column, FrameGrid::Band row, YBitmapFill how) {
        DrawBitmapLayout(to.GetPiece(column, row), source, from.GetPiece(column, row), how, opacity, op);
    };
    // Without a border on this axis the top and bottom bands have no rows, so their fills are
    // skipped. The test on the width does the same for the side bands.
    if (border.height > 0) {
        fill(Middle, Start, horizontalEdges);
        fill(Middle, End, horizontalEdges);
    }
    for (const auto column : {Start, End})
        for (const auto row : {Start, End})
            BitBlt(to.GetPiece(column, row), source, from.GetPiece(column, row).TopLeft(), opacity, op);
    if (border.width > 0) {
        fill(Start, Middle, verticalEdges);
        fill(End, Middle, verticalEdges);
    }
    fill(Middle, Middle, center);
}
