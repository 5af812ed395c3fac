#pragma once

#include "dsp/equalizer/YEqualizerBase.h"
#include "dsp/filters/YFilterCascade.h"

/// Each band has room for its fundamental and all its harmonics.
inline constexpr int kMaxEqualizerSections = YEqualizerBase::kBandCount * (BandPoint::kMaxHarmonics + 1);

/// The history of one channel. A state serves whichever section has its index, so a change never restarts a filter.
struct YEqualizerChannelState {
    std::array<YBiquadState, kMaxEqualizerSections> bands{};
    YBiquadStateArray highPass{}, lowPass{};

    void Reset() { *this = {}; }
};

/// The equalizer's engine: designs one chain of biquad sections from the bands, and runs it. The caller owns the
/// channels' histories and holds the lock. Real-time safe.
class YEqualizerProcessor : public YEqualizerBase {
public:
    using Sections = std::span<const YAudioFilters::Filter>;

    /// `depth` (0..1) scales the bands' gains in dB; at 0 the bands are left out. Runs UpdateFilters.
    void Prepare(double sampleRate, double depth = 1);
    /// Call after every change of a setting. Only the bands that have changed are designed anew.
    void UpdateFilters();

    /// One channel for each of `states`: the bands, the high-pass, the low-pass. Two channels cost no more than one.
    /// The destinations may be the sources.
    void ProcessChannels(std::span<YEqualizerChannelState> states, const float* const* sources,
                         float* const* destinations, int count) const;
    void ProcessChannel(YEqualizerChannelState& state, const float* source, float* destination, int count) const {
        ProcessChannels({&state, 1}, &source, &destination, count);
    }

    // What is applied, for graphs of the response. A filter that is off has no sections.
    double GetSampleRate() const { return design_.sampleRate; }
    Sections GetBandSections() const { return Sections(sections_).first(sectionCount_); }
    Sections GetHighPassSections() const { return highPassActive_ ? highPass_.GetSections() : Sections(); }
    Sections GetLowPassSections() const { return lowPassActive_ ? lowPass_.GetSections() : Sections(); }

private:
    /// What the sections of every band depend on.
    struct Design {
        double sampleRate = 0;
        float depth = 1;

        bool operator==(const Design&) const = default;
    };

    /// A band as it was when it was last designed, and where its sections went; nowhere when `first` is -1.
    struct DesignedBand {
        BandPoint band{};
        int first = -1, count = 0;
    };

    void ForgetDesigns();
    void DesignBands();
    void DesignListening();
    void DesignGlobalFilters(const GlobalFilters& filters);
    void AddBandSections(const BandPoint& band);
    void AddHarmonicSections(const BandPoint& band);
    void AddSoloSections(const BandPoint& band);
    YAudioFilters::Filter& AddSection(BandPoint::Type type, double gain, double frequency, double q);

    Design design_;
    std::array<DesignedBand, kBandCount> designed_{};
    std::array<YAudioFilters::Filter, kMaxEqualizerSections> sections_{};
    int sectionCount_ = 0;
    YFilterCascade highPass_, lowPass_;
    bool highPassActive_ = false, lowPassActive_ = false;
};
