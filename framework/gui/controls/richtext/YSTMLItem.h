#pragma once

#include "gui/controls/YAxis.h"
#include "gui/graphics/YDrawer.h"

#include <memory>
#include <vector>

class YSTML;
class YSTMLAttributes;

/// Stands for "as wide as it likes". Extents saturate here, so that a few of them can be added as int.
inline constexpr int kSTMLUnbounded = 1 << 28;

constexpr int LimitSTMLExtent(int64_t extent) {
    return int(std::clamp<int64_t>(extent, -kSTMLUnbounded, kSTMLUnbounded));
}

/// What every item needs to measure and paint itself.
struct YSTMLContext {
    const YSTML& document;
    YDrawer& drawer;
    YStdFont font; ///< For text outside any font tag.
    YColor color;  ///< For text outside any colour tag.
};

/// A width or height as mark-up gives it: "24", "50%" or the name of one of the style's metrics.
struct YSTMLSize {
    enum class Kind { Pixels, Percent, Metric };

    Kind kind = Kind::Pixels;
    int value = 0;
    YStdSize metric = {};

    bool IsSet() const { return value != 0 || kind == Kind::Metric; }
    bool IsPercent() const { return kind == Kind::Percent; }
    /// In scaled pixels; 0 for a percentage.
    int GetFixed(const YDrawer& drawer, YAxis axis) const;
    int GetShareOf(int available) const { return LimitSTMLExtent(int64_t{available} * value / 100); }
    /// The extent of something that needs `needed` and is offered `available`. What it needs always wins.
    int Resolve(const YDrawer& drawer, YAxis axis, int needed, int available) const;
};

/// A node of a rich text. Rectangles are inclusive; `inverted` says that the surroundings are filled with the text
/// colour.
class YSTMLItem {
public:
    virtual ~YSTMLItem() = default;

    /// Decides and remembers the height for painting.
    int Layout(const YSTMLContext& context, int width, int height) {
        return height_ = LimitSTMLExtent(ComputeHeight(context, width, height));
    }
    int GetHeight() const { return height_; }

    /// The width really used, and the height needed, when at most `maximalWidth` wide.
    virtual YSize Measure(const YSTMLContext& context, int maximalWidth) = 0;
    virtual int GetMinimalWidth(const YSTMLContext& context) = 0;
    virtual int GetMinimalHeight(const YSTMLContext& context) = 0;
    virtual void Paint(const YSTMLContext& context, const YRect& rect, bool inverted) = 0;
    virtual bool CanWrap() const { return false; }

protected:
    struct Border {
        int width = 0;
        uint8_t alpha = 255;
    };

    virtual int ComputeHeight(const YSTMLContext& context, int width, int height) = 0;

    /// Reads "invert", "fillalpha" and "fill".
    void LoadBackground(const YSTMLAttributes& attributes);
    /// Answers whether the content is to be painted inverted.
    bool PaintBackground(const YSTMLContext& context, YRect rect, bool inverted, Border border = {0, 255}) const;
    /// Fills with a colour that grows a little lighter or darker towards the middle row.
    static void FillShaded(YDrawer& drawer, const YRect& rect, YColor color);

private:
    int height_ = 0;
    bool invert_ = false;
    uint8_t fillAlpha_ = 0; ///< Of the text colour; wins over `fill_`.
    YColor fill_;
};

/// Items stacked from top to bottom: a document, or a table cell.
class YSTMLContainer : public YSTMLItem {
public:
    template <class Item>
    Item& Add(std::unique_ptr<Item> item) {
        return static_cast<Item&>(*items_.emplace_back(std::move(item)));
    }

    YSize Measure(const YSTMLContext& context, int maximalWidth) override;
    int GetMinimalWidth(const YSTMLContext& context) override;
    int GetMinimalHeight(const YSTMLContext& context) override;
    /// Items keep their full heights, even past the bottom. The background is a cell's to paint.
    void Paint(const YSTMLContext& context, const YRect& rect, bool inverted) override;
    bool CanWrap() const override;

protected:
    int ComputeHeight(const YSTMLContext& context, int width, int height) override;

private:
    std::vector<std::unique_ptr<YSTMLItem>> items_;
};
