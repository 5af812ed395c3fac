#pragma once

#include "values/YReadOuts.h"

/// The signal generator's shapes. A shape position from 0 to 15 blends two neighbours.
inline constexpr const char* kGeneratorShapeNames[] = {
    "Exponencial",    "Triangle",     "Sine power 8",     "Sine power 4", "Sine square", "Sine", "Harmonics",
    "More harmonics", "Disharmonics", "Sine square root", "Sine 4-root",  "Rectangle",   "Saw",  "Full saw",
    "Noise",          "Mess"};
inline constexpr int kGeneratorShapeCount = int(std::size(kGeneratorShapeNames));

struct YShapeBlend {
    int index;       ///< Never the last shape.
    double fraction; ///< The share of the next one.
};

constexpr YShapeBlend SplitShapeIndex(double position) {
    if (position >= kGeneratorShapeCount - 1)
        return {kGeneratorShapeCount - 2, 1};
    return position > 0 ? YShapeBlend{int(position), position - int(position)} : YShapeBlend{0, 0};
}

/// "Sine", or "70% Sine, 30% Harmonics".
YString FormatPercentPair(double position);
std::optional<double> ParsePercentPair(const YString& text);

inline constexpr YTextCallback ShapeTextCallback{FormatPercentPair, ParsePercentPair};
