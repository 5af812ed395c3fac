#pragma once

#include "gui/graphics/YColor.h"
#include "gui/graphics/YColorOp.h"
#include "gui/graphics/YGeometry.h"
#include "gui/graphics/YStyleIds.h"
#include "gui/graphics/YTextFlags.h"

#include <span>

class YAlphaMask;
class YBitmap;
class YFont;
class YString;

/// How a piece of a bitmap covers a larger area.
enum class YBitmapFill : uint8_t {
    Stretch,
    HPattern, ///< Repeated across, stretched down.
    VPattern, ///< Repeated down, stretched across.
    Pattern,
};

/// Throws `YException` for a name that is not one of the enumerators'.
YBitmapFill ParseBitmapFill(const YString& name);

/// Where a bitmap lies in a larger area: one choice for each axis, joined with `|`.
enum class YPlacement : uint8_t {
    Center = 0,
    Left = 0x01,
    Right = 0x02,
    FillWidth = 0x04,
    Top = 0x08,
    Bottom = 0x10,
    FillHeight = 0x20,
};

constexpr YPlacement operator|(YPlacement a, YPlacement b) {
    return YPlacement(uint8_t(a) | uint8_t(b));
}
constexpr bool HasFlag(YPlacement flags, YPlacement flag) {
    return (uint8_t(flags) & uint8_t(flag)) != 0;
}

enum class YGradientDirection { Across = 1, Down = 2 };

/// The interface through which everything is painted. Rectangles are inclusive, opacities are 0..255, and nothing is
/// drawn outside the clip rectangle.
///
/// The class itself is a view of another drawer, to which it passes every call with the destination moved by an offset.
/// Without a target it draws nothing, and answers style queries with the built-in font, black and unscaled sizes.
class YDrawer {
public:
    YDrawer() = default;
    /// `offset` is where this drawer's origin lies in the target. A side of 0 reaches to the target's edge.
    YDrawer(YDrawer& target, YPoint offset, YSize size = {}) : target_(&target), offset_(offset), size_(size) {}
    YDrawer(const YDrawer&) = delete;
    YDrawer& operator=(const YDrawer&) = delete;
    virtual ~YDrawer() = default;

    virtual int GetWidth() const;
    virtual int GetHeight() const;

    // The style of the control that is being painted.
    virtual const YBitmap& GetStdIcon(YStdIcon icon) const;
    virtual const YBitmap& GetStdBitmap(YStdBitmap bitmap) const;
    virtual const YFont& GetFont(YStdFont font = YStdFont::Own) const;
    virtual YColor GetColor(YStdColor color) const;
    virtual int GetMetric(YStdSize metric) const;
    /// The opacity of icons in the current draw state.
    virtual int GetStateAlpha() const;
    virtual int ScaleX(int pixels) const;
    virtual int ScaleY(int pixels) const;
    virtual YDrawState GetDrawState() const;
    virtual void SetDrawState(YDrawState state);

    virtual YRect GetClipRect() const;
    virtual void SetClipRect(const YRect& rect);

    /// Tiles `rect` with a part of a bitmap, starting at its top left.
    virtual void PatBlt(const YRect& rect, const YBitmap& source, const YRect& part, int opacity = 255,
                        YColorOp op = YColorOp::Alphablend);
    /// `from` is the source pixel that lands on the top left of `rect`. `Copy` ignores the opacity.
    virtual void BitBlt(const YRect& rect, const YBitmap& source, YPoint from, int opacity = 255,
                        YColorOp op = YColorOp::Alphablend);
    /// Draws a colour through a mask.
    virtual void BlendBlt(const YRect& rect, const YAlphaMask& mask, YPoint from, YColor color,
                          YColorOp op = YColorOp::Alphablend);
    /// Bilinear; the centres of the corner pixels of `part` land on those of `rect`.
    virtual void StretchBlt(const YRect& rect, const YBitmap& source, const YRect& part, int opacity = 255,
                            YColorOp op = YColorOp::Alphablend);
    /// Stretches across and repeats down.
    virtual void StretchBltH(const YRect& rect, const YBitmap& source, const YRect& part, int opacity = 255,
                             YColorOp op = YColorOp::Alphablend);
    /// Repeats across and stretches down.
    virtual void StretchBltV(const YRect& rect, const YBitmap& source, const YRect& part, int opacity = 255,
                             YColorOp op = YColorOp::Alphablend);
    /// Aligns a part of a bitmap in `rect`, shrunk in proportion when it does not fit.
    virtual void DrawBitmapPlaced(const YRect& rect, const YBitmap& source, const YRect& part,
                                  YPlacement placement = YPlacement::Center, int opacity = 255,
                                  YColorOp op = YColorOp::Alphablend);

    /// Glyphs are cut by the clip rectangle, not by `rect`. A view of another drawer always uses `Alphablend`.
    virtual void AlignedTextOut(const YFont& font, const YRect& rect, const YString& text, YTextFlags flags,
                                YColor color, YColorOp op = YColorOp::Alphablend);

    // Anti-aliased lines, one pixel wide. The integer and the sub-pixel lines each have their own current point.
    virtual void MoveTo(YPoint point);
    virtual void LineTo(YPoint point, YColor color, YColorOp op = YColorOp::Alphablend);
    virtual void MoveToF(YPointF point);
    virtual void LineToF(YPointF point, YColor color, YColorOp op = YColorOp::Alphablend);

    virtual void Rectangle(const YRect& rect, YColor color, YColorOp op = YColorOp::Alphablend);
    virtual void FillRectangle(const YRect& rect, YColor color, YColorOp op = YColorOp::Alphablend);
    virtual void FillRectangleGradient(const YRect& rect, YColor from, YColor to, YGradientDirection direction,
                                       YColorOp op = YColorOp::Alphablend);
    virtual void RoundRectangle(const YRect& rect, int radius, YColor color, YColorOp op = YColorOp::Alphablend);
    virtual void FillRoundRectangle(const YRect& rect, int radius, YColor color, YColorOp op = YColorOp::Alphablend);
    virtual void Circle(YPoint center, int radius, YColor color, YColorOp op = YColorOp::Alphablend);
    virtual void FillCircle(YPoint center, int radius, YColor color, YColorOp op = YColorOp::Alphablend);
    virtual void PolyLine(std::span<const YPoint> points, YColor color, YColorOp op = YColorOp::Alphablend);
    /// Not anti-aliased; the outline counts as inside.
    virtual void FillPolygon(std::span<const YPoint> points, YColor color, YColorOp op = YColorOp::Alphablend);

    /// Opaque black outside the clip rectangle.
    virtual YColor GetPixel(YPoint point) const;
    /// Stores the colour without blending.
    virtual void SetPixel(YPoint point, YColor color);

    /// The opacity of the one-pixel shadow, in the inverted colour, under text whose lines are over 10 pixels high.
    int GetTextShadowAlpha() const { return textShadowAlpha_; }
    void SetTextShadowAlpha(int alpha) { textShadowAlpha_ = uint8_t(alpha); }

    /// The ends may come in either order.
    void HorizontalLine(int x1, int y, int x2, YColor color, YColorOp op = YColorOp::Alphablend);
    void VerticalLine(int x, int y1, int y2, YColor color, YColorOp op = YColorOp::Alphablend);
    void PolyLineF(std::span<const YPointF> points, YColor color, YColorOp op = YColorOp::Alphablend);
    /// Runs from `edge` to `middle` and back.
    void FillMirroredGradient(const YRect& rect, YColor edge, YColor middle, YGradientDirection direction,
                              YColorOp op = YColorOp::Alphablend);
    /// The area that a drag marks; its corners may come in any order.
    void DrawSelectionRect(const YRect& rect, YStdColor color);
    /// Covers `rect` with a part of a bitmap. Throws `YException` for an unknown fill.
    void DrawBitmapLayout(const YRect& rect, const YBitmap& source, const YRect& part, YBitmapFill fill,
                          int opacity = 255, YColorOp op = YColorOp::Alphablend);
    /// Draws a frame as nine pieces: corners of the size `border` stay as they are, and the rest is filled.
    void DrawBitmapBordered(const YRect& rect, const YBitmap& source, const YRect& part, YSize border,
                            YBitmapFill center, YBitmapFill horizontalEdges, YBitmapFill verticalEdges,
                            int opacity = 255, YColorOp op = YColorOp::Alphablend);

private:
    YDrawer* target_ = nullptr;
    YPoint offset_;
    YSize size_;
    uint8_t textShadowAlpha_ = 0;
};
