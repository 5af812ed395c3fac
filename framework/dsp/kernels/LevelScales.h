#pragma once

#include <cmath>

inline double DecibelsToGain(double decibels) {
    return std::pow(10.0, decibels * 0.05);
}

/// Curves that map a linear value to a display position: 0 for silence, 1 for full scale.
namespace YDisplayCurves {

inline double Absolute(double value) {
    return std::abs(value);
}

inline double Square(double value) {
    return value * value;
}

/// Linear in decibels, with -90 dB and anything quieter at 0.
inline double Decibels90(double value) {
    return std::abs(value) < 0.0000316227766 ? 0 : 20 * std::log10(std::abs(value)) / 90 + 1;
}

/// Linear in decibels, with -120 dB and anything quieter at 0.
inline double Decibels120(double value) {
    return std::abs(value) < 0.000001 ? 0 : 20 * std::log10(std::abs(value)) / 120 + 1;
}

} // namespace YDisplayCurves
