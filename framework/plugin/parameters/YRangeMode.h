#pragma once

#include "base/text/YEnumNames.h"

class YStoreContext;

/// How a controller's travel is laid over a parameter's positions. The numbers are stored.
enum class YRangeMode { UpAndDown, FullRange, UpOnly, DownOnly, Interval };

inline constexpr const char* kRangeModeNames[] = {"Up and down", "Full range", "Up only", "Down only", "Interval"};
inline constexpr YEnumNames<YRangeMode> kRangeModes{kRangeModeNames};

/// Maps x, from -1 to 1, to a position. An interval runs from `value` to `maxValue`; the other modes place a stretch
/// of width `range` around, above or below `value`, and keep it inside 0..1.
double MapControllerPosition(double x, double value, double maxValue, double range, YRangeMode mode, bool invert);

/// The attribute "FullRange", which holds the mode's number and is always written.
void StoreRangeMode(const YStoreContext& context, YRangeMode& mode, YRangeMode whenAbsent);
