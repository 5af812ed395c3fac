/*
 * Resets, varies and stores the equalizer's settings. One Store serves both directions: the
 * context says whether it saves or loads, and bands, areas, listen mode and global filters pass
 * through it in turn. Bands carry no key of their own, so the order of the points is what ties
 * each to its band.
 */
#include "dsp/equalizer/YEqualizerBase.h"

#include "base/xml/YStoreContext.h"
#include "dsp/filters/PassSlopes.h"

namespace {

void StoreGlobalFilters(YStoreContext& context, YEqualizerBase::GlobalFilters& filters) {
    constexpr auto kRange = BandPoint::kXRange;
    context.StoreClamped("HighPassF", filters.highPassFrequency, kRange.minimum, kRange.minimum, kRange.maximum);
    context.StoreEnum("HighPassType", filters.highPassOrder, YEnumNames<int>(kHighPassSlopeNames));
    context.StoreClamped("LowPassF", filters.lowPassFrequency, kRange.maximum, kRange.minimum, kRange.maximum);
    context.StoreEnum("LowPassType", filters.lowPassOrder, YEnumNames<int>(kLowPassSlopeNames));
}

} // namespace

void YEqualizerBase::ResetBands() {
    // Band i sits at (i + 1) / 7 of the axis, so band 1 is at 2/7 and none lies on an end.
    for (int i = 0; i < kBandCount; ++i)
        bands[i] = {.x = BandPoint::kXRange.FromPosition((i + 1.0) / (kBandCount + 1)), .enabled = i == 3};
    // Must follow the loop, which replaces whole bands and with them their types.
    bands.front().type = BandPoint::Type::LowShelf;
    bands.back().type = BandPoint::Type::HighShelf;
}

void YEqualizerBase::RandomizeBands(double amount, YRandom& random) {
    for (BandPoint& band : bands)
        band.Randomize(amount, random);
}

void YEqualizerBase::Store(YStoreContext& context) {
    YStoreContext graph = context.ChildOrEmpty("Graph");
    context.IsStoring() ? SaveBands(graph) : LoadBands(graph);
    YStoreContext areasContext = context.ChildOrEmpty("Areas");
    areas.Store(areasContext);
    context.Store("AutoListenEnabled", listenMode, false);
    if (globalFilters)
        StoreGlobalFilters(context, *globalFilters);
}

void YEqualizerBase::SaveBands(YStoreContext& context) {
    // Without this a second save into the same item would append six more points.
    context.GetItem().ClearChildren();
    for (BandPoint& band : bands) {
        auto point = YStoreContext::Storing(context.GetItem().AddSubItem("point"));
        band.Store(point);
    }
}

void YEqualizerBase::LoadBands(YStoreContext& context) {
    ResetBands();
    const auto points = context.GetItem().GetSubItems("point");
    for (size_t i = 0; i < bands.size(); ++i) {
        // Also undoes the fourth band's default. A stored point then sets the switch itself.
        bands[i].enabled = false;
        if (i < points.size()) {
            auto point = YStoreContext::Loading(*points[i]);
            bands[i].Store(point);
        }
    }
}
