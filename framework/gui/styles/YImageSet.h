#pragma once

#include "gui/graphics/YBitmap.h"
#include "gui/graphics/YDrawer.h"
#include "gui/styles/YStyleSettings.h"

#include <optional>

class YStyleReader;

/// How a texture is laid into a rectangle, and how it is tinted.
struct YImagePlacement {
    /// The least rectangle that the texture is used for.
    YSize minimalSize;
    /// The corners are drawn unscaled.
    YSize corner;
    YBitmapFill horizontalFill = YBitmapFill::Stretch, verticalFill = YBitmapFill::Stretch, fill = YBitmapFill::Stretch;
    /// How strongly each main colour tints, 0..255.
    std::array<uint8_t, YStyleSettings::kMainColorCount> tints{};
    /// When clear, a tint changes the hue alone, and greys stay grey.
    bool tintsSaturation = true;
};

struct YImageLayer {
    YImagePlacement placement;
    YBitmap bitmap;
};

/// The flat part of a state: a rectangle that is drawn over the texture.
struct YStateLook {
    static constexpr int kDefaultGradient = 16;

    /// Of the first texture, where there is one.
    YSize size;
    bool minimalSizeByCorners = false;
    int cornerRadius = 0;
    YColorOp op = YColorOp::Alphablend;
    /// Of the texture.
    uint8_t alpha = 255;
    YColor color, outlineColor;
    YSize inset;
    /// By how much the brightness of a square fill changes towards its middle row.
    int gradient = kDefaultGradient;
};

/// The look of an element in one state. Opacities are 0..255.
struct YStateImage {
    /// The first that is not too large for the rectangle; null when all are.
    const YImageLayer* FindLayer(const YRect& rect) const;

    /// The texture in nine pieces, then the rectangle.
    void Draw(YDrawer& drawer, const YRect& rect, int opacity) const;
    /// At its own height, cut to the rectangle.
    void DrawClipped(YDrawer& drawer, const YRect& rect, int opacity) const;
    /// The texture whole, centred and shrunk if need be, then the rectangle without inset and gradient.
    void DrawPlaced(YDrawer& drawer, const YRect& rect, int opacity) const;

    YStateLook look;
    /// Alternatives for different sizes, not a stack.
    std::vector<YImageLayer> layers;
};

/// An element of a textured style, such as a button's face, in up to seven states. Textures are adjusted and tinted
/// when they are read, so painting only blends them.
class YImageSet {
public:
    /// Draws nothing.
    YImageSet() { opacities_.fill(255); }
    /// Attributes are inherited from the element by its states, and from those by their textures. Throws `YException`.
    YImageSet(YStyleReader& reader, const YXMLItem& element);

    /// The most specific state that is defined.
    const YStateImage& GetState(YDrawState state) const;
    /// That of the most specific state, whether it is defined or not.
    int GetOpacity(YDrawState state) const;
    const YStateImage& GetNormal() const { return *states_[Normal]; }
    YStateImage& GetNormal() { return *states_[Normal]; }

    YSize GetMinimalSize() const;
    /// Of the first normal texture; empty without one.
    YSize GetFirstImageSize() const;
    YSize GetBorder() const { return border_; }
    YPoint GetContentOffset() const { return contentOffset_; }

    void Draw(YDrawer& drawer, const YRect& rect, YDrawState state) const {
        GetState(state).Draw(drawer, rect, GetOpacity(state));
    }
    void Draw(YDrawer& drawer, const YRect& rect) const { Draw(drawer, rect, drawer.GetDrawState()); }

private:
    enum State { Normal, Focused, Hover, FocusedHover, Clicked, ClickedHover, Disabled, kStateCount };

    /// The most specific state that applies and is accepted, or else the normal one.
    template <class Predicate>
    static State Choose(YDrawState state, Predicate accept);

    std::array<std::optional<YStateImage>, kStateCount> states_{YStateImage()};
    std::array<uint8_t, kStateCount> opacities_{};
    YSize border_;
    YPoint contentOffset_;
};
