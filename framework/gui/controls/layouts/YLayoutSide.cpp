/*
 * Lines up controls along one axis, for strips at an edge as well as for a line that fills the
 * area. Both kinds take the path through MeasureLine, which sums up fixed lengths and ratios;
 * GetLength turns these into a needed length, and ArrangeLine into positions. YLayoutSide cuts its
 * strip off the area and returns the rest, while YLayoutClient leaves nothing. Measuring also
 * writes sizes into plastic items, so it has to come before their effective size is read.
 */
#include "gui/controls/layouts/YLayoutSide.h"

#include "base/xml/YXMLItem.h"

void YLayoutSideBase::LoadChildAttributes(YControl& control, const YXMLItem& element) {
    control.layoutSpace = element.GetAttributeInt("space", control.layoutSpace);
}

/// Collapsing acts on the height alone.
bool YLayoutSideBase::Stretches(const YControl& item) const {
    // A collapsed item in a column thus counts with its measured length, and its share of the free
    // height goes to the others.
    return item.layoutRatio[flow_] != 0 && !(flow_ == YAxis::Y && item.IsCollapsed());
}

// Zero when no item is visible, which YLayoutSide takes as the sign to use up no room, not even
// the spacing.
int YLayoutSideBase::GetThickness(SizeComputer computer) const {
    int thickness = 0;
    for (const YControl* item : GetItems())
        if (item->IsVisible())
            thickness = std::max(thickness, Measure(*item, Across(flow_), computer));
    return thickness;
}

// A stretched item that is not plastic adds only its ratio here, and callers deal with its length.
// Spacing is counted after the last item too, so callers correct for one: items of 30 and 50 with
// a spacing of 4 give a fixed total of 88, of which GetLength makes 84.
YLayoutSideBase::Totals YLayoutSideBase::MeasureLine(int thickness, SizeComputer computer) {
    Totals totals;
    const int spacing = GetSpacing();
    for (YControl* item : GetItems()) {
        if (!item->IsVisible())
            continue;
        const bool stretches = Stretches(*item);
        if (item->plastic) {
            // The border on both sides is taken off first, as the item itself has only the inner
            // thickness.
            const int length =
                item->ComputePlasticExtent(Across(flow_), thickness - 2 * item->layoutBorder[Across(flow_)]);
            SetLength(*item, flow_, length);
            (stretches ? totals.stretchedPlastic : totals.fixed) += length + 2 * item->layoutBorder[flow_];
        } else if (!stretches) {
            totals.fixed += Measure(*item, flow_, computer);
        }
        if (stretches)
            totals.ratios += item->layoutRatio[flow_];
        totals.fixed += spacing + item->layoutSpace;
    }
    return totals;
}

int YLayoutSideBase::GetLength(int thickness, SizeComputer computer) {
    // Has to run first, as it supplies the sum of ratios by which each need is scaled up. With
    // needs of 30 and 40 at ratios 1 and 2, the shared room must be 90 for the first and 60 for
    // the second, so 90 is taken.
    const Totals totals = MeasureLine(thickness, computer);
    // Enough for every stretched item's share to reach its own need.
    int shared = 0;
    for (const YControl* item : GetItems())
        if (item->IsVisible() && Stretches(*item) && !item->plastic)
            shared =
                std::max(shared, ShareOf(Measure(*item, flow_, computer), totals.ratios, item->layoutRatio[flow_]));
    // Without visible items, taking off the spacing would give a negative length.
    return std::max(totals.fixed + totals.stretchedPlastic + shared - GetSpacing(), 0);
}

void YLayoutSideBase::ArrangeLine(const YRect& line) {
    const Totals totals = MeasureLine(Along(line.Size(), Across(flow_)), SizeComputer::Current);
    const int spacing = GetSpacing();
    // The added spacing makes up for the one counted after the last item. On a line of 100 with a
    // spacing of 5, a fixed item of 30 and two stretched ones at ratios 1 and 2, the fixed total
    // is 45, 60 are free, and the shares are 20 and 40.
    int free = std::max(Along(line.Size(), flow_) + spacing - totals.fixed, 0);
    int ratios = totals.ratios;
    YRect cell = line;
    for (YControl* item : GetItems()) {
        if (!item->IsVisible())
            continue;
        int length = Along(item->GetEffectiveSize(), flow_) + 2 * item->layoutBorder[flow_];
        if (Stretches(*item)) {
            // Sharing what is left gives the last item the remainder.
            length = ShareOf(free, item->layoutRatio[flow_], ratios);
            free -= length;
            ratios -= item->layoutRatio[flow_];
        }
        // Edges are inclusive, hence the 1. The cell keeps the line's full thickness, and only its
        // extent along the flow moves on.
        High(cell, flow_) = Low(cell, flow_) + length - 1;
        item->PlaceInRect(cell);
        Low(cell, flow_) += length + item->layoutSpace + spacing;
    }
}

YElasticity YLayoutSideBase::GetItemsStretch() const {
    YElasticity elasticity;
    for (const YControl* item : GetItems())
        elasticity = elasticity | GetStretch(*item);
    return elasticity;
}

YLayoutSide::YLayoutSide(YControl& owner, Side side)
    : YLayoutSideBase(owner, side == Side::Left || side == Side::Right ? YAxis::Y : YAxis::X), side_(side) {}

/// A plastic item that has the strip to itself makes that as thick as it needs at this length.
void YLayoutSide::FitSinglePlasticItem(int length) {
    // Hidden items count as well, so a second item turns this off even while it is not shown.
    if (GetItems().size() != 1)
        return;
    if (YControl& item = *GetItems().front(); item.plastic && item.IsVisible())
        Along(item.minimumSize, Across(GetFlow())) = item.ComputePlasticExtent(GetFlow(), length);
}

YRect YLayoutSide::Arrange(const YRect& area) {
    const YAxis depth = Across(GetFlow());
    // Comes before GetThickness, because it changes the item's minimum size across the flow.
    FitSinglePlasticItem(Along(area.Size(), GetFlow()));
    const int thickness = GetThickness(SizeComputer::Current);
    if (thickness == 0)
        return area;

    YRect strip = area, rest = area;
    // With an area of 0..199, a thickness of 20 and a spacing of 4, a strip at the low edge gets
    // 0..19 and the rest starts at 24; at the high edge it gets 180..199 and the rest ends at 175.
    if (IsAtLowEdge()) {
        High(strip, depth) = Low(area, depth) + thickness - 1;
        Low(rest, depth) += thickness + GetSpacing();
    } else {
        Low(strip, depth) = High(area, depth) - thickness + 1;
        High(rest, depth) -= thickness + GetSpacing();
    }
    ArrangeLine(strip);
    return rest;
}

void YLayoutSide::ComputeSize(YLayoutSize& size, SizeComputer computer) {
    const YAxis flow = GetFlow(), depth = Across(flow);
    // There is no area yet to give a length, so the owner's scaled minimum client size stands in
    // for it.
    if (computer == SizeComputer::Minimal)
        FitSinglePlasticItem(GetOwner().GetStyle().Scale(flow, Along(GetOwner().minimumClientSize, flow)));
    const int thickness = GetThickness(computer);
    if (thickness == 0)
        return;

    const int excess = size.TakeStrip(depth, thickness + GetSpacing());
    // The gap is the excess limited to 0..spacing: with a spacing of 4, an excess of 10 gives 4
    // and one of -3 gives 0.
    Along(IsAtLowEdge() ? size.lowGap : size.highGap, depth) = std::max(std::min(excess, GetSpacing()), 0);
    Along(size.lowGap, flow) = Along(size.highGap, flow) = 0;
    Along(size.need, flow) = std::max(Along(size.need, flow), GetLength(thickness, computer));
}

YElasticity YLayoutSide::GetElasticity() const {
    YElasticity elasticity = GetItemsStretch();
    // Across the flow, the items' own measure fixes the thickness, so a stretching item does not
    // make the strip elastic there.
    elasticity[Across(GetFlow())] = false;
    return elasticity;
}

YRect YLayoutClient::Arrange(const YRect& area) {
    // Items get the whole depth of the area, not just the thickness of the thickest one.
    ArrangeLine(area);
    return {};
}

void YLayoutClient::ComputeSize(YLayoutSize& size, SizeComputer computer) {
    if (GetItems().empty())
        return;
    const int thickness = GetThickness(computer);
    size.TakeStrip(Across(GetFlow()), thickness + GetSpacing());
    Along(size.need, GetFlow()) = std::max(Along(size.need, GetFlow()), GetLength(thickness, computer));
    size.ClearGaps();
}
