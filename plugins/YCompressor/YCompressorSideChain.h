#pragma once

#include "dsp/filters/Filter.h"
#include "plugin/effect/YBlockState.h"

class YStoreContext;

/// The low-pass and high-pass through which the detector may listen. Real-time safe.
class YCompressorSideChain {
public:
    /// In Hz. A filter at its end of the range is off.
    static constexpr double kLowestFrequency = 20, kHighestFrequency = 20000;

    // `Update` must follow a change of these.
    bool enabled = false;
    /// The filtered signal is heard in place of the output.
    bool play = false;
    double highPassFrequency = kLowestFrequency, lowPassFrequency = kHighestFrequency;

    void Store(YStoreContext& context);
    void Update(double sampleRate);
    void Reset() { states_ = {}; }

    bool IsActive() const { return first_ < end_; }
    void Process(const float* const* inputs, float* const* outputs, int channelCount, int count);

private:
    enum { kLowPass, kHighPass, kSectionCount };

    std::array<YAudioFilters::Filter, kSectionCount> sections_;
    std::array<std::array<YBiquadState, kSectionCount>, kMaxChannels> states_;
    /// The sections in use.
    int first_ = 0, end_ = 0;
};
