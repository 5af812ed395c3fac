#pragma once

#include "base/text/YString.h"
#include "dsp/equalizer/BandPoint.h"

#include <vector>

/// A named, coloured stretch of the frequency axis, which graphs show behind their curves for orientation.
struct YFrequencyArea {
    static constexpr int kMaxRows = 16;

    YString name = u"Undefined"_y;
    /// Two bits, as a list's check box keeps them; 0 hides the area.
    int checkState = 3;
    /// log10 Hz.
    double minimum = BandPoint::kXRange.minimum, maximum = BandPoint::kXRange.maximum;
    uint32_t color = 0x64FF0000; ///< 0xAARRGGBB.
    /// The first row that it covers, and how many.
    int row = 0, height = 1;

    bool IsEnabled() const { return checkState != 0; }
    void Store(YStoreContext& context);

    bool operator==(const YFrequencyArea&) const = default;
};

/// The areas of one graph, and how their rows are laid out. A plain value; whoever shares it between threads guards it.
struct YFrequencyAreas {
    static constexpr int kMinRowHeight = 2, kMaxRowHeight = 64;

    std::vector<YFrequencyArea> items;
    int rowHeight = 20; ///< Pixels.
    bool fromTop = false, invertRows = false, maximizeRows = false;
    double alpha = 0.5;

    /// Saves or loads; this is also the form of an areas preset. Loading never fails, and clamps.
    void Store(YStoreContext& context);

    bool operator==(const YFrequencyAreas&) const = default;
};
