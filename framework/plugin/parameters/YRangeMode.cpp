/*
 * Turns a controller's travel into a parameter position, and stores which layout of that travel is
 * in use.
 */
#include "plugin/parameters/YRangeMode.h"

#include "base/xml/YStoreContext.h"

#include <algorithm>

double MapControllerPosition(double x, double value, double maxValue, double range, YRangeMode mode, bool invert) {
    const double swing = invert ? -x : x, travel = (swing + 1) / 2, half = range / 2;
    switch (mode) {
    // The swing shrinks on both sides when one lacks room: value 0.9 with range 0.4 runs from 0.8
    // to 1.
    case YRangeMode::UpAndDown: return value + swing * std::min({half, value, 1 - value});
    // Here the centre gives way and the width stays: 0.9 with range 0.4 is centred on 0.8 and runs
    // from 0.6 to 1.
    case YRangeMode::FullRange: return std::max(half, std::min(value, 1 - half)) + swing * half;
    case YRangeMode::UpOnly: return value + travel * std::min(range, 1 - value);
    case YRangeMode::DownOnly: return value - travel * std::min(range, value);
    case YRangeMode::Interval: return value + travel * (maxValue - value);
    }
    return value;
}

void StoreRangeMode(const YStoreContext& context, YRangeMode& mode, YRangeMode whenAbsent) {
    int number = int(context.IsStoring() ? mode : whenAbsent);
    context.Store("FullRange", number);
    // A stored number outside the list goes to the nearest mode, so the cast gives a known one.
    mode = YRangeMode(std::clamp(number, 0, kRangeModes.GetCount() - 1));
}
