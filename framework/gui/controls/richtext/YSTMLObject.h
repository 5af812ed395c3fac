/*
 * Declares the drawn items of a rich text and the base that sizes and places them. Layout and
 * painting run through the base, which calls GetSize for the least room needed and DrawContent for
 * the picture. An object can stand as an item of its own in a container, or inside a paragraph,
 * where GetSize tells the line breaker how much room it takes.
 */
#pragma once

#include "gui/controls/YControlIds.h"
#include "gui/controls/richtext/YSTMLItem.h"

#include <variant>

/// Something drawn, not written. It takes its natural size or its "width" and "height", whichever is larger.
class YSTMLObject : public YSTMLItem {
public:
    // The fallback for shapes without a size of their own. A rectangle or an indicator thus shows
    // as a single pixel unless the mark-up gives it a width and a height.
    virtual YSize GetSize(const YSTMLContext&) const { return {1, 1}; }

    YSize Measure(const YSTMLContext& context, int maximalWidth) override;
    int GetMinimalWidth(const YSTMLContext& context) override { return GetSize(context).width; }
    int GetMinimalHeight(const YSTMLContext& context) override { return GetSize(context).height; }
    void Paint(const YSTMLContext& context, const YRect& rect, bool inverted) override;

protected:
    // Leaves both sizes unset, for objects that are made by code and not from a tag.
    YSTMLObject() = default;
    explicit YSTMLObject(const YSTMLAttributes& attributes, YSTMLSize defaultWidth = {});

    int ComputeHeight(const YSTMLContext& context, int width, int height) override;
    // Called by Paint alone, with a rectangle that is not empty and lies within the area offered.
    // It may be smaller than GetSize asked for.
    virtual void DrawContent(const YSTMLContext& context, const YRect& rect, bool inverted) const = 0;

private:
    // Private to the base: subclasses see only the rectangle that results from them.
    YSTMLSize width_, height_;
    YHorizontalObjectLayout align_ = YHorizontalObjectLayout::Left;
    YVerticalObjectLayout verticalAlign_ = YVerticalObjectLayout::Center;
};

/// <img>: one of the style's icons or bitmaps, or an image of the document's own.
class YSTMLImage final : public YSTMLObject {
public:
    explicit YSTMLImage(const YSTMLAttributes& attributes);
    explicit YSTMLImage(YStdIcon icon) : source_(icon) {}

    YSize GetSize(const YSTMLContext& context) const override;

private:
    // Looks the bitmap up on each call, and may return null.
    const YBitmap* FindBitmap(const YSTMLContext& context) const;
    void DrawContent(const YSTMLContext& context, const YRect& rect, bool inverted) const override;

    // Starts as the number 0, since a variant holds its first alternative by default. An image tag
    // without a source therefore asks the document for image 0.
    std::variant<uint32_t, YStdIcon, YStdBitmap> source_;
};

/// <hline>
class YSTMLLine final : public YSTMLObject {
public:
    explicit YSTMLLine(const YSTMLAttributes& attributes);

    // The extra 1 leaves at least one pixel of line between the side spaces. The defaults give 13
    // by 13.
    YSize GetSize(const YSTMLContext&) const override { return {2 * space_.width + 1, thickness_ + 2 * space_.height}; }

private:
    void DrawContent(const YSTMLContext& context, const YRect& rect, bool inverted) const override;

    int thickness_ = 1;
    YStdColor color_ = YStdColor::Shape;
    uint8_t alpha_ = 200;
    // Space on each side, not in total: the width holds "hspace", the height "vspace".
    YSize space_ = {6, 6};
};

/// <rectangle>
class YSTMLRectangle final : public YSTMLObject {
public:
    explicit YSTMLRectangle(const YSTMLAttributes& attributes);

private:
    void DrawContent(const YSTMLContext& context, const YRect& rect, bool inverted) const override;

    YColor color_{0xFFFF0000}, borderColor_;
};

/// <indicator>: a bar from a mark at "middle" to "value", on a scale from "min" to "max".
class YSTMLIndicator final : public YSTMLObject {
public:
    explicit YSTMLIndicator(const YSTMLAttributes& attributes);

private:
    void DrawContent(const YSTMLContext& context, const YRect& rect, bool inverted) const override;

    YColor color_{0xFFFF0000}, borderColor_ = YColors::Black;
    // By default the scale runs from 0 to 1 and the bar grows from its left end.
    double value_ = 0, minimum_ = 0, maximum_ = 1, middle_ = 0;
};
