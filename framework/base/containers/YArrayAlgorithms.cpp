/*
 * Resamples float arrays in place, searches ascending doubles by bisection, and swaps byte orders.
 * The first two check their counts or indices against the span and throw on a bad one, but only
 * after the cases that need no work have returned.
 */
#include "base/containers/YArrayAlgorithms.h"

#include "base/YException.h"

#include <algorithm>

void StretchArrayLinear(std::span<float> values, int oldCount, int newCount) {
    if (newCount < 2 || oldCount < 1 || oldCount == newCount)
        return;
    if (size_t(std::max(oldCount, newCount)) > values.size())
        ThrowIndexOutOfRange();
    if (oldCount == 1) {
        std::fill_n(values.begin(), newCount, values[0]);
        return;
    }

    // From 3 values to 5 the step is 0.5, so index 3 reads position 1.5, halfway between values 1
    // and 2.
    const double step = double(oldCount - 1) / (newCount - 1);
    // Saved first, because stretching overwrites this element before the new end is written.
    const float last = values[oldCount - 1];
    const auto interpolate = [&](int i) {
        const int below = int(step * i);
        const double fraction = step * i - below;
        values[i] = float((1 - fraction) * values[below] + fraction * values[below + 1]);
    };
    // Either order reads only what has not been overwritten yet.
    for (int i = 1; i < newCount - 1; ++i)
        interpolate(newCount < oldCount ? i : newCount - 1 - i);
    values[newCount - 1] = last;
}

int SearchAscending(std::span<const double> values, int first, int last, double value, bool upper) {
    constexpr double tolerance = 1e-50;
    if (last < first)
        return -1;
    if (first < 0 || size_t(last) >= values.size())
        ThrowIndexOutOfRange();
    if (values[first] >= value - tolerance)
        return first;
    if (values[last] <= value + tolerance)
        return last;
    // From here on values[first] lies below the value and values[last] above it, so once the two
    // are adjacent they are its neighbours.
    while (last - first > 1) {
        const int middle = first + (last - first) / 2;
        if (values[middle] < value - tolerance)
            first = middle;
        else if (values[middle] > value + tolerance)
            last = middle;
        else
            return middle;
    }
    return upper ? last : first;
}

void SwapBytes16(std::span<uint16_t> values) {
    for (uint16_t& value : values)
        value = __builtin_bswap16(value);
}

void SwapBytes32(std::span<uint32_t> values) {
    for (uint32_t& value : values)
        value = __builtin_bswap32(value);
}
