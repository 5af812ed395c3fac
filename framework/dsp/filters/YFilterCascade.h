#pragma once

#include "dsp/filters/BiquadChain.h"

#include <array>

/// One channel's states for a YFilterCascade.
struct YBiquadStateArray : std::array<YBiquadState, 10> {
    void Reset() { fill({}); }
};

/// Up to ten sections in series; n low-pass or high-pass sections make a Butterworth filter of order 2n.
/// A new cascade has no sections. Real-time safe.
class YFilterCascade {
public:
    static constexpr int kMaxSections = 10;

    /// The Q of section `index` (from 0, highest Q first) of a Butterworth filter of `sections` sections.
    static double GetButterworthQ(int sections, int index);

    /// `sections` is kept within 1..10. `resonance` multiplies the Q of the first section.
    void Setup(YAudioFilters::FilterType type, double frequency, double sampleRate, int sections, double resonance = 1);
    /// One section of any design; see Filter::Setup.
    void SetupSingle(YAudioFilters::FilterType type, double gain, double frequency, double sampleRate, double q);
    /// 12 dB per octave for each step of `order`; order 0 is one pole, 6 dB per octave.
    void SetupLowPass(double frequency, double sampleRate, int order);
    void SetupHighPass(double frequency, double sampleRate, int order);

    int GetCount() const { return count_; }
    std::span<const YAudioFilters::Filter> GetSections() const { return std::span(sections_).first(count_); }

    /// One channel; the destination may be the source.
    void Process(YBiquadStateArray& states, const float* source, float* destination, int count) const;
    /// One channel for each of `states`, two at a time.
    void Process(std::span<YBiquadStateArray> states, const float* const* sources, float* const* destinations,
                 int count) const;

    double Process(YBiquadStateArray& states, double sample) const {
        for (int i = 0; i < count_; ++i)
            sample = sections_[i].Process(states[i], sample);
        return sample;
    }

private:
    std::array<YAudioFilters::Filter, kMaxSections> sections_;
    int count_ = 0;
};
