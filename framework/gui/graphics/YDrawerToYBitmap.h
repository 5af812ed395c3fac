/*
 * Implements the painting calls of the drawer interface on one bitmap, which it points at and does
 * not own. Its base is built without a target, so style queries, scaling and the draw state, which
 * are not overridden here, keep the base's answers. Since the clip and the current points live in
 * the bitmap, a short-lived drawer can carry on where another one stopped.
 */
#pragma once

#include "gui/graphics/YBitmap.h"
#include "gui/graphics/YDrawer.h"

/// The software rasteriser: a drawer that writes into a bitmap, and gives the same pixels on every system.
/// It is cheap to make, keeps its clip rectangle and current points in the bitmap, and lets no exception out.
class YDrawerToYBitmap : public YDrawer {
public:
    // Only the address is kept, so the bitmap must outlive the drawer or be replaced through
    // SetBitmap before the next call.
    explicit YDrawerToYBitmap(YBitmap& bitmap) : bitmap_(&bitmap) {}

    // A const drawer still gives write access, because constness covers the pointer and not the
    // bitmap.
    YBitmap& GetBitmap() const { return *bitmap_; }
    // The clip and current points change along with the bitmap, while the text shadow opacity
    // belongs to the drawer and stays.
    void SetBitmap(YBitmap& bitmap) { bitmap_ = &bitmap; }

    int GetWidth() const override;
    int GetHeight() const override;
    YRect GetClipRect() const override;
    void SetClipRect(const YRect& rect) override;
    void PatBlt(const YRect& rect, const YBitmap& source, const YRect& part, int opacity = 255,
                YColorOp op = YColorOp::Alphablend) override;
    void BitBlt(const YRect& rect, const YBitmap& source, YPoint from, int opacity = 255,
                YColorOp op = YColorOp::Alphablend) override;
    void BlendBlt(const YRect& rect, const YAlphaMask& mask, YPoint from, YColor color,
                  YColorOp op = YColorOp::Alphablend) override;
    void StretchBlt(const YRect& rect, const YBitmap& source, const YRect& part, int opacity = 255,
                    YColorOp op = YColorOp::Alphablend) override;
    void StretchBltH(const YRect& rect, const YBitmap& source, const YRect& part, int opacity = 255,
                     YColorOp op = YColorOp::Alphablend) override;
    void StretchBltV(const YRect& rect, const YBitmap& source, const YRect& part, int opacity = 255,
                     YColorOp op = YColorOp::Alphablend) override;
    void AlignedTextOut(const YFont& font, const YRect& rect, const YString& text, YTextFlags flags, YColor color,
                        YColorOp op = YColorOp::Alphablend) override;
    // Sets the start for LineTo only; LineToF has its own point, set by MoveToF.
    void MoveTo(YPoint point) override;
    void LineTo(YPoint point, YColor color, YColorOp op = YColorOp::Alphablend) override;
    void MoveToF(YPointF point) override;
    void LineToF(YPointF point, YColor color, YColorOp op = YColorOp::Alphablend) override;
    void Rectangle(const YRect& rect, YColor color, YColorOp op = YColorOp::Alphablend) override;
    void FillRectangle(const YRect& rect, YColor color, YColorOp op = YColorOp::Alphablend) override;
    void FillRectangleGradient(const YRect& rect, YColor from, YColor to, YGradientDirection direction,
                               YColorOp op = YColorOp::Alphablend) override;
    void RoundRectangle(const YRect& rect, int radius, YColor color, YColorOp op = YColorOp::Alphablend) override;
    void FillRoundRectangle(const YRect& rect, int radius, YColor color, YColorOp op = YColorOp::Alphablend) override;
    void Circle(YPoint center, int radius, YColor color, YColorOp op = YColorOp::Alphablend) override;
    void FillCircle(YPoint center, int radius, YColor color, YColorOp op = YColorOp::Alphablend) override;
    // Replaces the integer current point, and leaves it at the last of the points when lines are
    // drawn.
    void PolyLine(std::span<const YPoint> points, YColor color, YColorOp op = YColorOp::Alphablend) override;
    void FillPolygon(std::span<const YPoint> points, YColor color, YColorOp op = YColorOp::Alphablend) override;
    YColor GetPixel(YPoint point) const override;
    void SetPixel(YPoint point, YColor color) override;

private:
    // Never null, since it is set from references only.
    YBitmap* bitmap_;
};
