/*
 * Turns the input into a value of 0 to 1 that follows its level. Each block is cut into pieces,
 * which pass through the side chain's filters if these are active; then either their squares feed
 * a level detector or, in Direct mode, only the extremes of the waveform are noted. MapLevel
 * places the result between the two limits. Settings come in by two ways: the four times and the
 * advanced settings need ApplySettings, while the limits and the band-pass are checked for changes
 * in each Process.
 */
#include "modulators/YLFOFollower.h"

#include "dsp/kernels/FloatKernels.h"
#include "dsp/kernels/LevelScales.h"

#include <numbers>

namespace {

using namespace YParameters;
using DetectorSettings = YDynamicsProcessorFollower::Settings;
using SideChain = YDynamicsProcessorSideChain;

// In the order of the Record enumeration. The band-pass edges are held as logarithms of the
// frequency, and the level limits in decibels.
constexpr YLFORecordSpec kFollowerRecords[] = {
    {"LFOModulation", "Follower - LFO modulation", Continuous(0, 1, 0), 10, PercentTextCallback},
    {"Attack", "Follower - Attack", Continuous(0, 1, 0.01, Square), 5, MillisecondsTextCallback},
    {"Release", "Follower - Release", Continuous(0, 1, 0.1, Square), 5, MillisecondsTextCallback},
    {"Hold", "Follower - Hold", Continuous(0, 1, 0, Square), 62, MillisecondsTextCallback},
    {"RMSLength", "Follower - RMS length", Continuous(0, DetectorSettings::kMaxRMSLength, 0, Square), 62,
     MillisecondsTextCallback, "", 0.01},
    {"PhaseShift", "Follower - Phase", YLFOProjection::kPhaseRange, 5, DegreesTextCallback},
    {"IntervalSize", "Follower - Interval size", YLFOProjection::kIntervalRange, 5, DegreesTextCallback},
    {"Threshold", "Follower - Threshold", Continuous(0, 1, 0.025), 5, DecibelTextCallback},
    {"LevelMin", "Follower - Level min", Continuous(-120, 0, -50), 9, {}, kDecibelFormat},
    {"LevelMax", "Follower - Level max", Continuous(-120, 0, 0), 9, {}, kDecibelFormat},
    {"BandPassMin", "Follower - Bandpass min", Continuous(kLog20Hz, kLog20kHz, kLog20Hz), 6, LogFrequencyTextCallback},
    {"BandPassMax", "Follower - Bandpass max", Continuous(kLog20Hz, kLog20kHz, kLog20kHz), 6, LogFrequencyTextCallback},
    {"BandPassQ",
     "Follower - Bandpass Q",
     Continuous(SideChain::kLowestQ, SideChain::kHighestQ, std::numbers::sqrt2 / 2, FourthPower),
     6,
     {},
     "{0.2}"},
};

} // namespace

YLFOFollower::YLFOFollower() : records(kFollowerRecords) {
    // Also gives the mode and the maximizing switch their defaults, and sets up the detector.
    Reset();
}

void YLFOFollower::Reset() {
    records.Reset();
    projection.enabled = maximize = false;
    mode = YLFOFollowerMode::Logarithmic;
    value_ = 0;
    // Must precede ApplySettings, which writes the four times from the records into the settings
    // that are replaced here.
    ResetAdvanced();
    ApplySettings();
}

void YLFOFollower::ResetAdvanced() {
    // Everything returns to its default but the sample rate, which belongs to the host and not to
    // the settings.
    detectorSettings = {.sampleRate = detectorSettings.sampleRate};
    detector.ResetCustomShapes();
    sideChain.ResetSettings();
}

void YLFOFollower::Store(YStoreContext& context) {
    records.Store(context);
    projection.Store(context);
    context.Store("Maximize", maximize, false);
    YLFOFollowerMode stored = mode;
    // The variable holds the present mode, so only the answer tells whether the settings named
    // one. Where they did not, loading takes Linear, not the Logarithmic of Reset.
    const bool present = context.StoreEnum("FollowerMode", stored, kLFOFollowerModes);
    if (auto advanced = context.Child("Advanced"))
        StoreAdvanced(*advanced);
    else
        ResetAdvanced();
    if (context.IsLoading()) {
        mode = present ? stored : YLFOFollowerMode::Linear;
        sideChain.RecomputeEqualizer();
        // Comes last, because the records decide the four times, whatever the advanced settings
        // brought.
        ApplySettings();
    }
}

void YLFOFollower::StoreAdvanced(YStoreContext& context) {
    detectorSettings.Store(context);
    detector.StoreCustomShapes(context);
    sideChain.Store(context);
}

void YLFOFollower::SetSampleRate(double sampleRate) {
    // The detector is not set up for the new rate here. That happens in ApplySettings, which
    // Restart calls.
    detectorSettings.sampleRate = sampleRate;
    level_.Reserve(sampleRate);
    sideChain.SetSampleRate(sampleRate);
}

void YLFOFollower::Restart() {
    level_.Clear();
    // Reads the flag and clears it at once, so the filters are reset only if they have run since
    // the last time.
    if (std::exchange(filtersHaveRun_, false))
        std::ranges::for_each(filterStates_, SideChain::ResetChannel);
    ApplySettings();
}

void YLFOFollower::ApplySettings() {
    detectorSettings.attack = records[Attack].Value();
    detectorSettings.release = records[Release].Value();
    detectorSettings.rmsLength = records[RMSLength].Value();
    detectorSettings.peakHold = records[Hold].Value();
    detector.Setup(detectorSettings);
    detector.InitState(level_);
    sideChain.bandPass.enabled = true;
    // Forces the next Process to work out the limits and the band-pass again even if their records
    // are unchanged, as the side chain's settings may have been replaced.
    followed_.reset();
}

/// An editor writes these records without notice.
void YLFOFollower::FollowRecords() {
    const std::array values{records[LevelMin].Value(), records[LevelMax].Value(), records[BandPassMin].Value(),
                            records[BandPassMax].Value(), records[BandPassQ].Value()};
    // An empty followed_ equals nothing, so the first call after ApplySettings goes on.
    if (followed_ == values)
        return;
    followed_ = values;
    const auto [levelMin, levelMax, lowEdge, highEdge, q] = values;

    lowDecibels_ = levelMin;
    // Keeps the limits at least 1 dB apart, or MapLevel could divide by zero. A minimum of -20
    // with a maximum of -40 becomes -20 to -19.
    highDecibels_ = std::max(levelMin + 1, levelMax);
    lowLevel_ = DecibelsToGain(lowDecibels_);
    highLevel_ = DecibelsToGain(highDecibels_);

    // The records hold base-10 logarithms, so 3 means 1000 Hz. The clamp keeps the edges within
    // what the side chain accepts.
    const auto toHertz = [](double edge) {
        return std::clamp(std::pow(10.0, edge), SideChain::kLowestEdge, SideChain::kHighestEdge);
    };
    sideChain.bandPass = {true, toHertz(lowEdge), toHertz(highEdge), q, q};
    sideChain.UpdateBandPass();
}

void YLFOFollower::Process(const YLFOInput& input) {
    FollowRecords();
    // Read once, as another thread may change the mode in mid-block, and the loop and the mapping
    // must agree on it.
    const YLFOFollowerMode scale = mode;
    float filtered[kMaxChannels][YLFOInput::kPieceLength], power[YLFOInput::kPieceLength];
    // Upside down, so that any sample replaces both. If they are still so after the loop, there
    // were no samples.
    YFloatBounds extremes{INFINITY, -INFINITY};

    for (int offset = 0; offset < input.count; offset += YLFOInput::kPieceLength) {
        YLFOInput piece = input.GetPiece(offset);
        if (sideChain.IsActive()) {
            std::array<float*, kMaxChannels> outputs;
            std::ranges::copy(filtered, outputs.begin());
            sideChain.Process(std::span(filterStates_).first(piece.channelCount), piece.channels.data(), outputs.data(),
                              piece.count);
            // From here on the piece points at the filtered samples, and the caller's input stays
            // untouched.
            std::ranges::copy(outputs, piece.channels.begin());
            filtersHaveRun_ = true;
        }
        // Direct needs no power, so the detector stands still and keeps its level while this mode
        // is chosen.
        if (scale == YLFOFollowerMode::Direct) {
            for (int c = 0; c < piece.channelCount; ++c) {
                const YFloatBounds bounds = GetMinMaxFloat(piece.channels[c], piece.count);
                extremes = {std::min(extremes.minimum, bounds.minimum), std::max(extremes.maximum, bounds.maximum)};
            }
            continue;
        }
        piece.SumSquares(power);
        if (maximize) {
            const auto threshold = float(records[Threshold].Value());
            for (float& sample : std::span(power, piece.count))
                sample = sample >= threshold ? 1 : 0;
        }
        // Makes the sum over the channels their mean, so that the level does not grow with the
        // number of channels.
        ScaleFloatsInPlace(power, piece.count, 1.0f / float(piece.channelCount));
        detector.Process(level_, power, piece.count);
    }

    // A block without samples counts as silence.
    const bool heard = extremes.minimum <= extremes.maximum;
    // Direct takes the middle between the extremes: -0.2 and 0.6 give 0.2.
    const double level = scale != YLFOFollowerMode::Direct ? level_.level
                         : heard                           ? (extremes.minimum + extremes.maximum) / 2
                                                           : 0;
    const double value = MapLevel(level, scale);
    // Written so that a NaN, which fails the comparison, becomes 0 and does not reach the targets.
    value_ = value > 0 ? std::min(value, 1.0) : 0;
}

double YLFOFollower::MapLevel(double level, YLFOFollowerMode scale) const {
    const double share = (level - lowLevel_) / (highLevel_ - lowLevel_);
    switch (scale) {
    case YLFOFollowerMode::Linear: break;
    // Below the lower limit the share is negative and has no real root.
    case YLFOFollowerMode::Squared: return std::sqrt(std::max(share, 0.0));
    case YLFOFollowerMode::Logarithmic:
        // Raising the level to the lower limit gives 0 for all that is quieter, and keeps silence
        // away from the logarithm.
        return (20 * std::log10(std::max(level, lowLevel_)) - lowDecibels_) / (highDecibels_ - lowDecibels_);
    // The waveform has both signs, so the range starts at the negative of the lower limit. With
    // limits of 0.1 and 1, -0.1 gives 0, silence about 0.09, and 1 gives 1.
    case YLFOFollowerMode::Direct: return (level + lowLevel_) / (highLevel_ + lowLevel_);
    }
    return share;
}
