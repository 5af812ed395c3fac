#include "gui/controls/layouts/YLayoutCorner.h"

#include "base/YException.h"
#include "base/text/YTranslation.h"
#include "base/xml/YXMLItem.h"

namespace {

constexpr const char* kTargetNames[] = {"corner0", "corner1", "corner2", "corner3", "left", "top", "right", "bottom"};
constexpr YEnumNames<YLayoutCorner::Target> kTargets{kTargetNames};

enum Corner : size_t { TopLeft, TopRight, BottomLeft, BottomRight };

YLayoutSize MeasureStrip(YLayout& strip) {
    YLayoutSize size;
    if (std::ranges::any_of(strip.GetItems(), &YControl::IsVisible))
        strip.ComputeSize(size, YLayout::SizeComputer::Minimal);
    return size;
}

} // namespace

YLayoutCorner::YLayoutCorner(YControl& owner)
    : YLayout(owner), left_(owner), right_(owner), top_(owner), bottom_(owner) {}

YLayoutClient& YLayoutCorner::GetStrip(Target target) {
    switch (target) {
    case Target::Left: return left_;
    case Target::Top: return top_;
    case Target::Right: return right_;
    default: return bottom_;
    }
}

void YLayoutCorner::Place(YControl& control, Target target) {
    if (target >= Target::Left)
        return GetStrip(target).AddControl(control);
    YControl*& corner = corners_[size_t(target)];
    if (corner)
        Remove(*corner);
    Add(control);
    control.layoutPlacement = YAlignment::Center;
    corner = &control;
}

void YLayoutCorner::Remove(YControl& control) {
    YLayout::Remove(control);
    std::replace(corners_.begin(), corners_.end(), &control, static_cast<YControl*>(nullptr));
    for (YLayout* strip : std::initializer_list<YLayout*>{&left_, &top_, &right_, &bottom_})
        strip->Remove(control);
}

void YLayoutCorner::LoadChildAttributes(YControl& control, const YXMLItem& element) {
    const std::optional<Target> target = kTargets.Find(element.GetAttribute("target"));
    if (!target)
        throw YException(TranslateString("Invalid target for corner layout."));
    Place(control, *target);
    if (*target >= Target::Left)
        GetStrip(*target).LoadChildAttributes(control, element);
}

YLayoutCorner::Edges YLayoutCorner::ComputeEdges() {
    const YLayoutSize left = MeasureStrip(left_), top = MeasureStrip(top_);
    const YLayoutSize right = MeasureStrip(right_), bottom = MeasureStrip(bottom_);
    Edges edges{.low = {left.used.width, top.used.height},
                .high = {right.used.width, bottom.used.height},
                .need = {std::max(top.need.width, bottom.need.width), std::max(left.need.height, right.need.height)}};
    for (Corner corner : {TopLeft, TopRight, BottomLeft, BottomRight}) {
        if (!corners_[corner])
            continue;
        int& width = (corner == TopLeft || corner == BottomLeft ? edges.low : edges.high).width;
        int& height = (corner == TopLeft || corner == TopRight ? edges.low : edges.high).height;
        width = std::max(width, corners_[corner]->minimumSize.width);
        height = std::max(height, corners_[corner]->minimumSize.height);
    }
    return edges;
}

YRect YLayoutCorner::Arrange(const YRect& area) {
    const int spacing = GetOwner().GetMetric(YStdSize::DefLayoutSpace) + space;
    const auto [low, high, need] = ComputeEdges();
    const YRect inner{area.left + low.width, area.top + low.height, area.right - high.width, area.bottom - high.height};

    const YRect cells[] = {{area.left, area.top, inner.left - 1, inner.top - 1},
                           {inner.right + 1, area.top, area.right, inner.top - 1},
                           {area.left, inner.bottom + 1, inner.left - 1, area.bottom},
                           {inner.right + 1, inner.bottom + 1, area.right, area.bottom}};
    for (Corner corner : {TopLeft, TopRight, BottomLeft, BottomRight})
        if (corners_[corner])
            corners_[corner]->PlaceInRect(cells[corner]);

    const auto gap = [&](Corner corner) { return corners_[corner] ? spacing : 0; };
    left_.Arrange({area.left, inner.top + gap(TopLeft), inner.left - 1, inner.bottom - gap(BottomLeft)});
    top_.Arrange({inner.left + gap(TopLeft), area.top, inner.right - gap(TopRight), inner.top - 1});
    right_.Arrange({inner.right + 1, inner.top + gap(TopRight), area.right, inner.bottom - gap(BottomRight)});
    bottom_.Arrange({inner.left + gap(BottomLeft), inner.bottom + 1, inner.right - gap(BottomRight), area.bottom});

    const auto clearance = [spacing](int thickness) { return thickness > 0 ? spacing : 0; };
    return {inner.left + clearance(low.width), inner.top + clearance(low.height), inner.right - clearance(high.width),
            inner.bottom - clearance(high.height)};
}

void YLayoutCorner::ComputeSize(YLayoutSize& size, SizeComputer) {
    const auto [low, high, need] = ComputeEdges();
    const auto count = [this](Corner a, Corner b) { return (corners_[a] != nullptr) + (corners_[b] != nullptr); };
    size.TakeStrip(YAxis::X, low.width + high.width +
                                 GetSpacing() * std::max(count(TopLeft, BottomLeft), count(TopRight, BottomRight)));
    size.TakeStrip(YAxis::Y, low.height + high.height +
                                 GetSpacing() * std::max(count(TopLeft, TopRight), count(BottomLeft, BottomRight)));
    size.need = Larger(size.need, need);
    size.ClearGaps();
}

YElasticity YLayoutCorner::GetElasticity() const {
    return left_.GetElasticity() | top_.GetElasticity() | right_.GetElasticity() | bottom_.GetElasticity();
}
