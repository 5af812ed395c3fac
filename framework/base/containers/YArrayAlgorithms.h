#pragma once

#include <cstdint>
#include <span>

/// Resamples the first `oldCount` values to `newCount` in place, by linear interpolation, keeping both ends.
/// The span holds the larger of the two counts. Nothing happens for a new count below 2.
void StretchArrayLinear(std::span<float> values, int oldCount, int newCount);

/// In ascending values from index `first` to `last`: the index of the one within 1e-50 of `value`, else of its lower or
/// upper neighbour; a value outside the range gives the nearer end. -1 for an empty range.
int SearchAscending(std::span<const double> values, int first, int last, double value, bool upper);
inline int SearchAscending(std::span<const double> values, double value, bool upper) {
    return SearchAscending(values, 0, int(values.size()) - 1, value, upper);
}

/// Reverse the byte order of each value.
void SwapBytes16(std::span<uint16_t> values);
void SwapBytes32(std::span<uint32_t> values);
