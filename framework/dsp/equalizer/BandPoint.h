#pragma once

#include "dsp/filters/FilterType.h"

#include <array>
#include <cstdint>

class YRandom;
class YStoreContext;

/// One band of the equalizer: a point on its graph, and the filter that the point stands for.
struct BandPoint {
    using Type = YAudioFilters::FilterType;

    struct Range {
        double minimum, maximum;

        double Clamp(double value) const { return value > minimum ? (value < maximum ? value : maximum) : minimum; }
        double ToPosition(double value) const { return (value - minimum) / (maximum - minimum); }
        double FromPosition(double position) const { return minimum + position * (maximum - minimum); }
    };

    /// 20 Hz to 20 kHz.
    static constexpr Range kXRange{1.3010299956639813, 4.301029995663981};
    static constexpr Range kYRange{-24, 24}, kWidthRange{0, 1}, kHarmonicsDepthRange{-1, 1}, kSemitonesRange{1, 48};
    /// A band has any type but the all-passes.
    static constexpr int kTypeCount = int(Type::Notch) + 1;
    static constexpr int kMaxOrder = 9, kMaxHarmonics = 16;
    /// A Q of 1 / sqrt 2.
    static constexpr double kDefaultWidth =
        0.9670623167325063 * 0.9670623167325063 * 0.9670623167325063 * 0.9670623167325063;

    double x = 3; ///< The frequency, as log10 Hz.
    double y = 0; ///< The gain in dB.
    bool enabled = true;
    double width = kDefaultWidth; ///< See WidthToQ.
    Type type = Type::Peak;
    /// The types without a gain are made of `order` + 1 equal sections.
    int order = 0;
    /// Stored, but every band acts on every channel.
    bool left = true, right = true;

    // The types with a gain repeat at harmonics of their frequency.
    double harmonicsDepth = 0; ///< The factor on the gain in dB from each harmonic to the next.
    int harmonicsMaxCount = kMaxHarmonics;
    double harmonicsSemitones = 12;
    std::array<bool, kMaxHarmonics> harmonics{true, true, true, true, true, true, true, true,
                                              true, true, true, true, true, true, true, true};
    bool harmonicsLinear = false;

    /// Gives everything but the position and the switch its default.
    void ResetSettings() { *this = {.x = x, .y = y, .enabled = enabled}; }
    /// Brings every field into its range.
    void Clamp();
    /// Moves position and width by up to `amount` (0..1) of their ranges; from 0.5 on it draws type and switch too.
    void Randomize(double amount, YRandom& random);
    /// Saves or loads. Loading never fails, and clamps.
    void Store(YStoreContext& context);

    bool operator==(const BandPoint&) const = default;

private:
    void StoreWidth(YStoreContext& context);
};

// Which of a band's settings a type makes use of.
namespace YAudioFilters {

constexpr bool HasGain(FilterType type) {
    return type == FilterType::Peak || type == FilterType::LowShelf || type == FilterType::HighShelf;
}
constexpr bool HasSlope(FilterType type) {
    return kFilterTypes[int(type)].slope != 0;
}
constexpr bool HasQ(FilterType type) {
    return !HasOnePole(type);
}
/// Editors offer the peak alone, and the other types in pairs.
constexpr bool StartsTypeRow(FilterType type) {
    return type == FilterType::Peak || int(type) % 2 == 1;
}

} // namespace YAudioFilters
