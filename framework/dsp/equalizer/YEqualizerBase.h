#pragma once

#include "dsp/equalizer/BandPoint.h"
#include "dsp/equalizer/YFrequencyAreas.h"

#include <optional>

class YSynchronizer;

/// All that a user sets on a six-band equalizer. YEqualizerProcessor turns it into filters.
///
/// Nothing here locks. The owner names its lock in `lock`; an editor holds that while it reads or changes a member.
class YEqualizerBase {
public:
    static constexpr int kBandCount = 6;

    /// A high-pass and a low-pass after the bands. Each is off while its frequency is at its end of the range.
    struct GlobalFilters {
        /// log10 Hz.
        double highPassFrequency = BandPoint::kXRange.minimum, lowPassFrequency = BandPoint::kXRange.maximum;
        /// Indexes kHighPassSlopeNames and kLowPassSlopeNames.
        int highPassOrder = 1, lowPassOrder = 1;
    };

    /// A band-pass that follows the mouse, and is heard in place of everything else.
    struct FreeListening {
        double frequency; ///< Hz.
        double width;     ///< As a band's.
    };

    YEqualizerBase() { ResetBands(); }

    std::array<BandPoint, kBandCount> bands;
    YFrequencyAreas areas;
    /// An owner that wants them emplaces them at construction. Only then are they stored.
    std::optional<GlobalFilters> globalFilters;

    /// In listen mode a selected band is heard alone. Of these three only the mode is stored.
    bool listenMode = false;
    int selectedBand = -1;
    std::optional<FreeListening> freeListening;

    YSynchronizer* lock = nullptr;

    /// Spreads the bands evenly at 0 dB, with shelves at the ends and only the fourth switched on.
    void ResetBands();
    /// See BandPoint::Randomize.
    void RandomizeBands(double amount, YRandom& random);
    /// Saves or loads. Loading never fails; a band that is not stored is reset and switched off.
    void Store(YStoreContext& context);

private:
    void SaveBands(YStoreContext& context);
    void LoadBands(YStoreContext& context);
};
