/*
 * Converts between a parameter's real values and the 0..1 positions that hosts see, with `Clamp`
 * as the last or first step in both directions.
 */
#include "plugin/parameters/YParameterSpec.h"

#include <algorithm>
#include <cmath>

double YParameterRange::Clamp(double value) const {
    if (std::isnan(value))
        return defaultValue;
    // Halves round upwards on both sides of zero: 2.5 becomes 3, and -2.5 becomes -2.
    if (type != YParameterType::Continuous)
        value = std::floor(value + 0.5);
    return std::max(minimum, std::min(value, maximum));
}

double YParameterRange::ToPosition(double value) const {
    if (!HasNumber())
        return 0;
    // `HasNumber` has ruled out equal limits, so the divisor is not zero.
    const double fraction = (Clamp(value) - minimum) / (maximum - minimum);
    switch (scale) {
    case YParameterScale::Square: return std::sqrt(fraction);
    case YParameterScale::FourthPower: return std::sqrt(std::sqrt(fraction));
    default: return fraction;
    }
}

double YParameterRange::FromPosition(double position) const {
    double fraction = std::clamp(position, 0.0, 1.0);
    // Every item gets an equal share of the travel, where the ends of an integer range get half a share.
    if (type == YParameterType::Enumeration)
        return Clamp(std::floor(fraction * (maximum + 1)));
    if (scale != YParameterScale::Linear)
        fraction *= fraction;
    // The fourth power is two squarings: position 0.5 gives 0.25, then 0.0625 of the range. The
    // two roots in `ToPosition` undo them.
    if (scale == YParameterScale::FourthPower)
        fraction *= fraction;
    return Clamp(minimum + fraction * (maximum - minimum));
}
