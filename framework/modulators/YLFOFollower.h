#pragma once

#include "dsp/dynamics/YDynamicsProcessorFollower.h"
#include "dsp/dynamics/YDynamicsProcessorSideChain.h"
#include "modulators/YLFOInput.h"
#include "modulators/YLFOProjection.h"
#include "modulators/YLFORecords.h"

/// How a level between the follower's two limits becomes its value. Direct follows the waveform itself.
enum class YLFOFollowerMode { Linear, Squared, Logarithmic, Direct };
inline constexpr const char* kLFOFollowerModeNames[] = {"Linear", "Squared", "Logarithmic", "Direct"};
inline constexpr YEnumNames<YLFOFollowerMode> kLFOFollowerModes{kLFOFollowerModeNames};

/// The mode of a modulator that follows the level of its input.
class YLFOFollower {
public:
    enum Record {
        LFOModulation,
        Attack,
        Release,
        Hold,
        RMSLength,
        Phase,
        IntervalSize,
        Threshold,
        LevelMin,
        LevelMax,
        BandPassMin,
        BandPassMax,
        BandPassQ
    };
    /// Hosts reach only this much of the RMS length's range.
    static constexpr YParameterRange kAutomatedRMSLength = YParameters::Continuous(0, 0.01, 0, YParameters::Square);

    YLFOFollower();

    /// `ApplySettings` follows a change of the four times.
    YLFORecords records;
    YLFOProjection projection{records[Phase], records[IntervalSize]};
    std::atomic<YLFOFollowerMode> mode;
    /// The detector is given full scale while the power reaches the threshold, and silence otherwise.
    std::atomic<bool> maximize;

    // The advanced settings. Change them under the lock, and call `ApplySettings`.
    YDynamicsProcessorFollower::Settings detectorSettings;
    YDynamicsProcessorFollower::YAttackReleaseProcessor detector;
    YDynamicsProcessorSideChain sideChain;

    void Reset();
    void Store(YStoreContext& context);

    void SetSampleRate(double sampleRate);
    /// Clears the detector and the filters.
    void Restart();
    /// Keeps the level.
    void ApplySettings();

    /// 0..1, as of the last `Process`.
    double GetValue() const { return value_; }
    void Process(const YLFOInput& input);

private:
    void ResetAdvanced();
    void StoreAdvanced(YStoreContext& context);
    void FollowRecords();
    double MapLevel(double level, YLFOFollowerMode scale) const;

    YDynamicsProcessorFollower::LevelState level_;
    std::array<YDynamicsProcessorSideChain::ChannelState, kMaxChannels> filterStates_{};
    /// The states are large, and most modulators never use them.
    bool filtersHaveRun_ = false;
    double value_ = 0;

    /// The records from `LevelMin` on, as the band-pass and the level range were last worked out for.
    std::optional<std::array<double, 5>> followed_;
    double lowDecibels_ = 0, highDecibels_ = 0, lowLevel_ = 0, highLevel_ = 0;
};
