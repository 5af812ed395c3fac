#pragma once

#include "dsp/filters/Delay.h"
#include "dsp/kernels/YRelaxed.h"
#include "dsp/kernels/YRunningAverage.h"
#include "dsp/loudness/YKWeighting.h"

#include <array>

/// Automatic gain compensation: scales an effect's output, by at most 40 dB, to the K-weighted loudness that its input
/// had over the last 0.4 s. Handles up to eight channels. Only SetUp allocates.
class YGainCompensator {
public:
    /// `alignmentDelay` is the effect's latency in samples. The output then fades in over one block, and is not
    /// amplified for two seconds.
    void SetUp(double sampleRate, int channels, int alignmentDelay = 0);

    /// Before the effect runs.
    void MeasureInput(const float* const* inputs, int count, int channels);
    /// In place of MeasureInput for a generator: the output is brought to a fixed mean power of 0.05.
    void UseFixedReference() { inputPower_ = 0.05; }
    /// After the effect has run.
    void MeasureOutputAndApply(float* const* outputs, int count, int channels);

    /// The gain that the last block ended on; 0 before the first. For any thread.
    double GetGain() const { return gain_; }

private:
    static constexpr int kMaxChannels = YKWeighting::kMaxChannels;

    struct Meter {
        YKWeighting weighting;
        YRunningAverage power;
        std::array<YAudioFilters::Delay, kMaxChannels> delays;

        void SetUp(double sampleRate, int channels, int delay);
        double Measure(const float* const* channels, int count, int channelCount);
    };

    Meter input_, output_;
    double inputPower_ = 0;
    int holdSamples_ = 0;
    YRelaxed<double> gain_;
};
