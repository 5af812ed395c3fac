#pragma once

#include "dsp/kernels/YRelaxed.h"

#include <array>

/// What a meter of up to eight bars shows: for each channel a level that jumps up and falls back, a peak that is
/// held for a while, and the maximum. The audio thread adds values; any thread may read and reset.
class YMeterBallistics {
public:
    static constexpr int kMaxChannels = 8;

    enum class Kind {
        /// Fed with amplitudes; bars rise with the square root of the amplitude.
        Peak,
        /// Fed with gain factors; bars hang from 1 down to the square root of the gain.
        GainReduction,
        /// As GainReduction, on a scale linear in decibels.
        GainReductionLogarithmic
    };

    /// `bottomDecibels`, negative, is the end of the logarithmic scale.
    explicit YMeterBallistics(Kind kind = Kind::Peak, double bottomDecibels = -24);
    Kind GetKind() const { return kind_; }

    /// Gives the power a release of 0.3 s and the peak a hold of 2 s; until then both are 256 samples.
    void SetRate(double sampleRate);

    /// `value` stands for `samples` samples of the channel. Channels past the eighth are ignored.
    void AddValue(int channel, double value, int samples);
    /// Adds the block's largest magnitude.
    void AddBlock(int channel, const float* samples, int count);

    /// Positions on the bar: 0 is the bottom and 1 the top, which a peak above full scale exceeds.
    double GetLevelPosition(int channel) const;
    double GetHoldPosition(int channel) const;
    /// The largest amplitude since Reset; for gain reduction, the largest 1 - gain.
    double GetMaximum(int channel) const { return channels_[channel].maximum; }
    double GetMaximum() const;
    /// The amplitude to read out in decibels: the maximum, or for gain reduction the lowest gain.
    double GetReadOut() const { return kind_ == Kind::Peak ? GetMaximum() : 1 - GetMaximum(); }

    /// Clears the maximum.
    void Reset();
    /// Empties the bars; a peak meter also clears its maximum.
    void ResetBallistics();

private:
    struct Channel {
        YRelaxed<double> squaredPeak, held, maximum;
        YRelaxed<int> heldSamples;
    };

    double ToPosition(double value) const;

    Kind kind_;
    double bottomDecibels_;
    YRelaxed<double> releaseSamples_ = 256;
    YRelaxed<int> holdSamples_ = 256;
    std::array<Channel, kMaxChannels> channels_;
};
