/*
 * Keeps rich text as a tree of items and passes measuring and drawing on to its root container.
 * Each such call builds a new context from the drawer, so fonts and colours follow the drawer in
 * use. Images stay outside the tree and are looked up by key.
 */
#include "gui/controls/richtext/YSTML.h"

#include "base/YException.h"
#include "gui/controls/richtext/YSTMLParser.h"

namespace {

YSTMLContext MakeContext(const YSTML& document, YDrawer& drawer, YStdFont font, YColor color = {}) {
    return {document, drawer, font == YStdFont::Own ? YStdFont::Normal : font,
            color.Alpha() > 0 ? color : drawer.GetColor(YStdColor::Text)};
}

} // namespace

YSTML::YSTML() : root_(std::make_shared<YSTMLContainer>()) {}

YSTML::YSTML(const YString& text, bool singleLine) {
    SetText(text, singleLine);
}

void YSTML::SetText(const YString& text, bool singleLine) {
    // A new container, rather than a cleared one, leaves copies that share the former tree
    // unchanged. What was parsed before an exception stays in it.
    root_ = std::make_shared<YSTMLContainer>();
    try {
        YSTMLParser(*root_, singleLine).Parse(text);
    } catch (const YException&) {
        // A stray "<" in a preset's name must not keep a window from opening.
    }
}

void YSTML::SetImage(uint32_t key, Image image) {
    images_.insert_or_assign(key, image);
}

// Null for an unknown key. Standard icons and bitmaps are fetched from the drawer at each call.
const YBitmap* YSTML::LookupImage(uint32_t key, YDrawer& drawer) const {
    const auto entry = images_.find(key);
    if (entry == images_.end())
        return nullptr;
    if (const auto* icon = std::get_if<YStdIcon>(&entry->second))
        return &drawer.GetStdIcon(*icon);
    if (const auto* bitmap = std::get_if<YStdBitmap>(&entry->second))
        return &drawer.GetStdBitmap(*bitmap);
    return std::get<const YBitmap*>(entry->second);
}

void YSTML::Draw(YDrawer& drawer, const YRect& rect, bool inverted, YStdFont font, YColor color) const {
    const YSTMLContext context = MakeContext(*this, drawer, font, color);
    const YRect area = YRect::Intersect(rect, {-kSTMLUnbounded, -kSTMLUnbounded, kSTMLUnbounded, kSTMLUnbounded});
    // Must precede Paint, which stacks the items by the heights that this layout gave them.
    root_->Layout(context, area.Width(), area.Height());
    root_->Paint(context, area, inverted);
}

YSize YSTML::MeasureText(YDrawer& drawer, int maximalWidth, YStdFont font) const {
    return root_->Measure(MakeContext(*this, drawer, font), LimitSTMLExtent(maximalWidth));
}

int YSTML::ComputeWidthForHeight(YDrawer& drawer, int maximalHeight, YStdFont font) const {
    int tooNarrow = ComputeMinimalWidth(drawer, font);
    int wideEnough = MeasureText(drawer, kSTMLUnbounded, font).width;
    // Halves the range between a width taken as too narrow and one taken as wide enough: from 40
    // and 200 it tries 120, and goes on with 40..120 if the text fits. The upper bound is never
    // checked against the height, so when no tried width fits, the unwrapped width is returned.
    while (wideEnough - tooNarrow > 1) {
        const int width = (tooNarrow + wideEnough) / 2;
        (MeasureText(drawer, width, font).height <= maximalHeight ? wideEnough : tooNarrow) = width;
    }
    return wideEnough;
}

int YSTML::ComputeMinimalWidth(YDrawer& drawer, YStdFont font) const {
    return root_->GetMinimalWidth(MakeContext(*this, drawer, font));
}

int YSTML::ComputeMinimalHeight(YDrawer& drawer, YStdFont font) const {
    return root_->GetMinimalHeight(MakeContext(*this, drawer, font));
}

bool YSTML::CanWrap() const {
    return root_->CanWrap();
}
