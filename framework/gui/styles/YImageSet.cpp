/*
 * Reads a control element's look from XML into up to seven states and paints them. Placement and
 * flat look pass down as values from element to state, and placement on to each image, where each
 * level overrides only the attributes it gives. Contrast, saturation and tints are worked into the
 * bitmaps while reading, so the main colours must be in the reader's settings by then. Painting
 * picks a state by Choose, then a texture by FindLayer, and lays the flat rectangle over it.
 */
#include "gui/styles/YImageSet.h"

#include "base/xml/YXMLItem.h"
#include "gui/controls/YAxis.h"
#include "gui/graphics/YClipGuard.h"
#include "gui/styles/YStyleReader.h"

namespace {

using Reader = YStyleReader;

// An empty text counts as missing, so the parser is only called with something to parse.
template <class Enum>
Enum ReadName(const YXMLItem& element, const char* name, Enum (*parse)(const YString&), Enum fallback) {
    const YString text = element.GetAttribute(name);
    return text.IsEmpty() ? fallback : parse(text);
}

// The fallback goes through unzoomed, because an inherited size was already zoomed when its parent
// was read.
YSize ReadSize(const Reader& reader, const YXMLItem& element, const char* width, const char* height,
               YSize fallback = {}) {
    return {reader.ReadLength(element, width, fallback.width), reader.ReadLength(element, height, fallback.height)};
}

// Takes the parent's placement by value and uses each of its fields as the fallback for the same
// attribute, so the parent's copy stays as it was for the next child.
YImagePlacement ReadPlacement(const Reader& reader, const YXMLItem& element, YImagePlacement placement) {
    placement.minimalSize = ReadSize(reader, element, "minw", "minh", placement.minimalSize);
    // Taking the larger of this and an empty size raises negative corners to 0, which the
    // arithmetic in ReadLayer needs.
    placement.corner = Larger({}, ReadSize(reader, element, "hcorner", "vcorner", placement.corner));
    placement.horizontalFill = ReadName(element, "hfill", ParseBitmapFill, placement.horizontalFill);
    placement.verticalFill = ReadName(element, "vfill", ParseBitmapFill, placement.verticalFill);
    placement.fill = ReadName(element, "fill", ParseBitmapFill, placement.fill);
    // The attributes are numbered from 0, so the first entry reads "changecolortomain0", and its
    // index is also that of the main colour.
    for (int index = 0; uint8_t & tint : placement.tints)
        tint = Reader::ReadByte(element, "changecolortomain" + YString::FromInteger(index++), tint);
    placement.tintsSaturation = Reader::ReadByte(element, "colorizewithsaturation", placement.tintsSaturation) != 0;
    return placement;
}

// Works like ReadPlacement: what the element leaves out keeps the value handed in, and that is
// already in pixels.
YStateLook ReadLook(const Reader& reader, const YXMLItem& element, YStateLook look) {
    look.size = ReadSize(reader, element, "width", "height", look.size);
    look.minimalSizeByCorners = Reader::ReadByte(element, "minimalsizebycorners", look.minimalSizeByCorners) != 0;
    look.cornerRadius = reader.ReadLength(element, "cornersize", look.cornerRadius);
    look.op = ReadName(element, "op", ParseColorOp, look.op);
    look.alpha = Reader::ReadByte(element, "alpha", look.alpha);
    look.color = Reader::ReadColor(element, "color", look.color);
    look.outlineColor = Reader::ReadColor(element, "rectanglecolor", look.outlineColor);
    look.inset = ReadSize(reader, element, "rectangleborderx", "rectanglebordery", look.inset);
    // The one attribute that is not inherited.
    look.gradient = Reader::ReadInteger(element, "Gradient", YStateLook::kDefaultGradient);
    return look;
}

/// Visits the main colours that tint, each with its strength as its alpha.
template <class Visitor>
void ForEachTint(const Reader& reader, const YImagePlacement& placement, Visitor visit) {
    // Tints run in index order, each on the result of the one before, so with several of them the
    // order matters. A strength of 0 is skipped.
    for (size_t index = 0; index < placement.tints.size(); ++index)
        if (placement.tints[index] != 0)
            visit(reader.GetSettings().mainColors[index].WithOpacity(placement.tints[index]));
}

/// Keeps the colour's brightness and alpha.
YColor Tinted(YColor color, YColor tint, bool withSaturation) {
    const YHSV own = color.GetHSV(), wanted = tint.GetHSV();
    YColor target;
    target.SetHSV({wanted.hue, withSaturation ? wanted.saturation : own.saturation, own.value});
    // The tint's alpha is its strength and sets how far the colour moves towards the target. The
    // colour's own alpha is put back afterwards, so tinting never changes how opaque it is.
    return YColor::Interpolate(color, target, tint.Alpha()).WithAlpha(color.Alpha());
}

// Reads from the image element alone, so nothing here is inherited. Contrast and brightness are
// fractions scaled to 255, so a contrast of 1.5 is passed as 382 and a brightness of 0.1 as 25,
// while the saturation offset is passed in whole units.
void Adjust(YBitmap& bitmap, const YXMLItem& element) {
    const double contrast = Reader::ReadDecimal(element, "changecontrast", 1);
    const double brightness = Reader::ReadDecimal(element, "changebrightness", 0);
    if (contrast != 1 || brightness != 0)
        bitmap.AdjustContrastBrightness(int(contrast * 255), int(brightness * 255));
    const double offset = Reader::ReadDecimal(element, "changesaturation", 0);
    const double factor = Reader::ReadDecimal(element, "multiplysaturation", 1);
    if (offset != 0 || factor != 1)
        bitmap.AdjustSaturation(int(offset), float(factor));
}

// Fixes the placement against the real texture, then recolours the bitmap. The adjustments come
// before the tints, so the tints work on the adjusted colours.
YImageLayer ReadLayer(Reader& reader, const YXMLItem& element, const YImagePlacement& inherited) {
    YImageLayer layer{ReadPlacement(reader, element, inherited), reader.LoadBitmap(element.GetRequiredAttribute("id"))};
    YImagePlacement& placement = layer.placement;
    for (YAxis axis : kAxes) {
        int& corner = Along(placement.corner, axis);
        // Uses the corner as written, before the next step cuts it, so that both corners and at
        // least one pixel between them fit. Corners of 8 need 17 pixels, even if a texture 10 wide
        // then reduces them to 4.
        Along(placement.minimalSize, axis) = std::max(Along(placement.minimalSize, axis), 2 * corner + 1);
        // Corners that the texture cannot hold would be cut from outside it.
        corner = std::min(corner, (Along(layer.bitmap.GetSize(), axis) - 1) / 2);
    }
    Adjust(layer.bitmap, element);
    ForEachTint(reader, placement, [&](YColor tint) {
        placement.tintsSaturation ? layer.bitmap.Tint(tint) : layer.bitmap.Colorize(tint);
    });
    return layer;
}

YStateImage ReadState(Reader& reader, const YXMLItem& element, const YImagePlacement& inherited,
                      const YStateLook& look) {
    // The state's own placement serves twice: its images inherit it, and its tints recolour the
    // flat colours below. An image that overrides the tints changes its own texture only.
    YStateImage state{ReadLook(reader, element, look), {}};
    const YImagePlacement placement = ReadPlacement(reader, element, inherited);
    for (const YXMLItem* image : element.GetSubItems("image"))
        state.layers.push_back(ReadLayer(reader, *image, placement));
    // The first texture decides the size, so "width" and "height" count only for a state without
    // images.
    if (!state.layers.empty())
        state.look.size = state.layers.front().bitmap.GetSize();
    ForEachTint(reader, placement, [&](YColor tint) {
        for (YColor* color : {&state.look.color, &state.look.outlineColor})
            *color = Tinted(*color, tint, placement.tintsSaturation);
    });
    return state;
}

// Multiplies two values of 0..255 without a division. Adding 1 to alpha makes 255 neutral: 200 *
// 256 >> 8 is 200, while an alpha of 127 gives 100 and an alpha of 0 gives 0.
int ScaleOpacity(int opacity, int alpha) {
    return opacity * (alpha + 1) >> 8;
}

/// Darker than a light colour, and lighter than a dark one.
YColor GetGradientMiddle(YColor color, int gradient) {
    // The strongest channel stands for the brightness, and the others are scaled along with it to
    // keep the hue. With a gradient of 16, a strongest channel of 200 becomes 184 and a channel of
    // 100 beside it becomes 92. Both casts wrap at 256, so a gradient of -16 is a step of 240 and
    // takes 200 to 216.
    const int value = std::max({color.Red(), color.Green(), color.Blue()}), step = uint8_t(gradient);
    const int shifted = uint8_t(value >= 128 ? value - step : value + step);
    // Black has no proportions to keep and would divide by zero, so all its channels take the
    // shifted value and it turns grey.
    const auto shift = [&](int channel) { return value > 0 ? channel * shifted / value : shifted; };
    return YColor::FromRGB(shift(color.Red()), shift(color.Green()), shift(color.Blue()), color.Alpha());
}

// Fills first and outlines second, so the outline stays visible. A colour whose alpha is 0 is left
// out. Round corners take a plain fill, whatever the gradient.
void DrawRectangle(YDrawer& drawer, const YStateLook& look, const YRect& rect, int opacity, int gradient) {
    // The inset may have used up the whole rectangle.
    if (rect.IsEmpty())
        return;
    const bool round = look.cornerRadius >= 1;
    if (look.color.Alpha() != 0) {
        const YColor color = look.color.WithOpacity(opacity);
        if (round)
            drawer.FillRoundRectangle(rect, look.cornerRadius, color, look.op);
        else if (gradient != 0)
            drawer.FillMirroredGradient(rect, color, GetGradientMiddle(color, gradient), YGradientDirection::Down,
                                        look.op);
        else
            drawer.FillRectangle(rect, color, look.op);
    }
    if (look.outlineColor.Alpha() != 0) {
        const YColor color = look.outlineColor.WithOpacity(opacity);
        if (round)
            drawer.RoundRectangle(rect, look.cornerRadius, color, look.op);
        else
            drawer.Rectangle(rect, color, look.op);
    }
}

} // namespace

// The order of the layers decides: a small texture listed first would hide the larger ones after
// it. Both sides must fit, and null means that only the flat rectangle gets drawn.
const YImageLayer* YStateImage::FindLayer(const YRect& rect) const {
    const auto layer = std::ranges::find_if(layers, [&](const YImageLayer& candidate) {
        return candidate.placement.minimalSize.width <= rect.Width() &&
               candidate.placement.minimalSize.height <= rect.Height();
    });
    return layer != layers.end() ? &*layer : nullptr;
}

void YStateImage::Draw(YDrawer& drawer, const YRect& rect, int opacity) const {
    if (const YImageLayer* layer = FindLayer(rect)) {
        const YImagePlacement& placement = layer->placement;
        drawer.DrawBitmapBordered(rect, layer->bitmap, layer->bitmap.GetRect(), placement.corner, placement.fill,
                                  placement.horizontalFill, placement.verticalFill, ScaleOpacity(opacity, look.alpha),
                                  look.op);
    }
    // Drawn even when no texture fits. The look's alpha weakens the texture only, so the rectangle
    // gets the plain opacity.
    DrawRectangle(drawer, look, rect.Inset(look.inset.width, look.inset.height), opacity, look.gradient);
}

void YStateImage::DrawClipped(YDrawer& drawer, const YRect& rect, int opacity) const {
    const YClipGuard clip(drawer, rect);
    // The bottom edge is inclusive: a top of 10 and a height of 20 end at 29. As the texture is
    // chosen by this full height, one that needs more height than the visible part is still found.
    Draw(drawer, {rect.left, rect.top, rect.right, rect.top + look.size.height - 1}, opacity);
}

void YStateImage::DrawPlaced(YDrawer& drawer, const YRect& rect, int opacity) const {
    if (const YImageLayer* layer = FindLayer(rect))
        drawer.DrawBitmapPlaced(rect, layer->bitmap, layer->bitmap.GetRect(), YPlacement::Center,
                                ScaleOpacity(opacity, look.alpha), look.op);
    DrawRectangle(drawer, look, rect, opacity, 0);
}

YImageSet::YImageSet(YStyleReader& reader, const YXMLItem& element)
    : border_(ReadSize(reader, element, "borderx", "bordery")), contentOffset_{
                                                                    reader.ReadLength(element, "contentoffsetx"),
                                                                    reader.ReadLength(element, "contentoffsety")} {
    // Must stay in the order of the State enum, which indexes it. The same names with "alpha"
    // added are the opacity attributes.
    constexpr const char* kNames[kStateCount] = {"normal",  "focused",   "hl",      "focusedhl",
                                                 "clicked", "clickedhl", "disabled"};
    const YImagePlacement placement = ReadPlacement(reader, element, {});
    const YStateLook look = ReadLook(reader, element, {});
    for (size_t state = 0; state < kStateCount; ++state) {
        const YString name = kNames[state];
        // Only the normal state is required, since Choose falls back on it and GetNormal
        // dereferences it unchecked.
        if (const YXMLItem* child = state == Normal ? &element.GetRequiredSubItem(name) : element.FindSubItem(name))
            states_[state] = ReadState(reader, *child, placement, look);
        // Read even for a state without an element, because GetOpacity uses it while the picture
        // comes from another state.
        opacities_[state] = Reader::ReadByte(element, name + "alpha", 255);
    }
}

template <class Predicate>
YImageSet::State YImageSet::Choose(YDrawState state, Predicate accept) {
    // A disabled control ignores hover, focus and press. Without a disabled look it gets the
    // normal one.
    if (!state.enabled)
        return accept(Disabled) ? Disabled : Normal;
    // The order is the priority: pressed before focused before hover, with each combination ahead
    // of its simpler form. A control that is pressed and hovered takes Clicked if ClickedHover is
    // not accepted.
    const std::pair<State, bool> candidates[] = {{ClickedHover, state.pressed && state.hover},
                                                 {Clicked, state.pressed},
                                                 {FocusedHover, state.focused && state.hover},
                                                 {Focused, state.focused},
                                                 {Hover, state.hover}};
    for (const auto& [candidate, applies] : candidates)
        if (applies && accept(candidate))
            return candidate;
    return Normal;
}

const YStateImage& YImageSet::GetState(YDrawState state) const {
    return *states_[Choose(state, [this](State candidate) { return states_[candidate].has_value(); })];
}

int YImageSet::GetOpacity(YDrawState state) const {
    // Accepts every state, unlike GetState. With only "normal" and "clicked" defined, a pressed
    // and hovered control shows the clicked picture at the opacity of "clickedhlalpha".
    return opacities_[Choose(state, [](State) { return true; })];
}

YSize YImageSet::GetMinimalSize() const {
    const YStateImage& normal = GetNormal();
    if (normal.layers.empty())
        return normal.look.size;
    // The last texture is the last resort of FindLayer, so its own size is the default minimum.
    if (!normal.look.minimalSizeByCorners)
        return normal.layers.back().bitmap.GetSize();
    // Gathers the largest demand on each side, so that at this size every layer fits and the first
    // is chosen.
    YSize size;
    for (const YImageLayer& layer : normal.layers)
        size = Larger(size, layer.placement.minimalSize);
    return size;
}

YSize YImageSet::GetFirstImageSize() const {
    return GetNormal().layers.empty() ? YSize() : GetNormal().look.size;
}
