#pragma once

#include <array>

class YString;

namespace YAudioFilters {

/// The types that end in 6 (dB per octave) have one pole, the others two.
enum class FilterType {
    Peak,
    LowShelf,
    HighShelf,
    LowPass,
    HighPass,
    LowPass6,
    HighPass6,
    BandPass,
    Notch,
    AllPass,
    AllPass6
};

constexpr bool HasOnePole(FilterType type) {
    return type == FilterType::LowPass6 || type == FilterType::HighPass6 || type == FilterType::AllPass6;
}

struct FilterTypeInfo {
    const char* storedName;
    const char* displayName;
    const char* iconName;
    /// dB per octave and section; 0 for types that are not labelled with a slope.
    int slope;
};

/// In the order of the enumeration. The two all-passes share a stored name, which reads back as the first.
inline constexpr std::array<FilterTypeInfo, 11> kFilterTypes = {{
    {"Peak", "Peak", "peak", 0},
    {"LowShelf", "Low-shelf", "lowshelf", 0},
    {"HighShelf", "High-shelf", "highshelf", 0},
    {"LowPass", "Low-pass", "lowpass", 12},
    {"HighPass", "High-pass", "highpass", 12},
    {"LowPass6", "Low-pass", "lowpass", 6},
    {"HighPass6", "High-pass", "highpass", 6},
    {"BandPass", "Band-pass", "bandpass", 0},
    {"Notch", "Notch", "notch", 0},
    {"AllPass", "All-pass", "allpass", 12},
    {"AllPass", "All-pass", "allpass", 6},
}};

/// Throws YException for an unknown type.
const FilterTypeInfo& GetFilterTypeInfo(FilterType type);

/// "Peak", or "Low-pass (24 dB/oct)" for two sections and a space as the separator.
YString FormatFilterSlopeText(FilterType type, int sections, const YString& separator);

} // namespace YAudioFilters
