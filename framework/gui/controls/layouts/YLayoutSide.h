#pragma once

#include "gui/controls/layouts/YLayout.h"

/// A row or a column. Items without a layout ratio keep their length, and the others share the rest by theirs.
class YLayoutSideBase : public YLayout {
public:
    void LoadChildAttributes(YControl& control, const YXMLItem& element) override;

protected:
    /// Items follow each other along `flow`.
    YLayoutSideBase(YControl& owner, YAxis flow) : YLayout(owner), flow_(flow) {}

    YAxis GetFlow() const { return flow_; }
    /// That of the thickest visible item.
    int GetThickness(SizeComputer computer) const;
    /// The length that the items need at a thickness.
    int GetLength(int thickness, SizeComputer computer);
    void ArrangeLine(const YRect& line);
    YElasticity GetItemsStretch() const;

private:
    struct Totals {
        int ratios = 0;
        /// What does not stretch, with the spacing after every item.
        int fixed = 0;
        int stretchedPlastic = 0;
    };

    bool Stretches(const YControl& item) const;
    /// Also gives plastic items their length.
    Totals MeasureLine(int thickness, SizeComputer computer);

    YAxis flow_;
};

/// A strip along one edge, as thick as its thickest item.
class YLayoutSide : public YLayoutSideBase {
public:
    enum class Side { Left, Top, Right, Bottom };

    YLayoutSide(YControl& owner, Side side);

    YRect Arrange(const YRect& area) override;
    void ComputeSize(YLayoutSize& size, SizeComputer computer) override;
    YElasticity GetElasticity() const override;

private:
    bool IsAtLowEdge() const { return side_ == Side::Left || side_ == Side::Top; }
    void FitSinglePlasticItem(int length);

    Side side_;
};

/// A row or column that takes all the room that is left.
class YLayoutClient : public YLayoutSideBase {
public:
    YLayoutClient(YControl& owner, YAxis flow) : YLayoutSideBase(owner, flow) {}

    YRect Arrange(const YRect& area) override;
    void ComputeSize(YLayoutSize& size, SizeComputer computer) override;
    YElasticity GetElasticity() const override { return GetItemsStretch(); }
};

/// A layout whose constructor's argument is part of its type.
template <class Layout, auto kind>
struct YLayoutOfKind final : Layout {
    explicit YLayoutOfKind(YControl& owner) : Layout(owner, kind) {}
};

using YLayoutLeft = YLayoutOfKind<YLayoutSide, YLayoutSide::Side::Left>;
using YLayoutTop = YLayoutOfKind<YLayoutSide, YLayoutSide::Side::Top>;
using YLayoutRight = YLayoutOfKind<YLayoutSide, YLayoutSide::Side::Right>;
using YLayoutBottom = YLayoutOfKind<YLayoutSide, YLayoutSide::Side::Bottom>;
using YLayoutHorizontal = YLayoutOfKind<YLayoutClient, YAxis::X>;
using YLayoutVertical = YLayoutOfKind<YLayoutClient, YAxis::Y>;
