#pragma once

#include "dsp/kernels/YRunningAverage.h"
#include "dsp/loudness/YAudioIntegratedLoudnessComputer.h"

/// What a loudness meter of up to eight channels shows: momentary (0.4 s), short-term (3 s) or integrated loudness, as
/// a K-weighted power. The switches and readings are for any thread; the rest runs under the owner's lock.
class YLoudnessMeter {
public:
    static constexpr int kMaxChannels = YKWeighting::kMaxChannels;

    enum class Mode { Momentary, ShortTerm, Integrated };

    /// A meter that measures all keeps both windows filled, so that its mode can be switched while it runs.
    /// Any other measures only what its mode needs, and needs Prepare after SetMode.
    explicit YLoudnessMeter(Mode mode = Mode::ShortTerm, bool measureAll = true);

    /// Loudness units: 0 LU is -23 LUFS.
    static double PowerToLU(double power) { return PowerToLUFS(power) + 23; }

    bool MeasuresAll() const { return measureAll_; }
    Mode GetMode() const { return mode_; }
    /// Clears the maximum.
    void SetMode(Mode mode);
    /// Without K-weighting the two windows measure plain power; integrated loudness is always weighted.
    void SetPrefiltering(bool on) { prefiltering_ = on; }
    bool IsPrefiltering() const { return prefiltering_; }

    /// Empties the windows and clears the maximum; the integrated measurement goes on.
    void Prepare(double sampleRate, int channels);
    /// Clears the maximum and starts the integrated measurement again.
    void Reset();

    /// Every channel gets the same count, and the last one comes last.
    void ProcessBlock(int channel, const float* samples, int count);
    /// For audio that was skipped; only a meter that measures all takes notice.
    void ProcessSilence(int channel, int count);

    double GetPower() const { return GetPower(mode_); }
    /// The highest momentary or short-term power since the last reset.
    double GetMaximumPower() const { return maximum_; }

private:
    struct Window {
        Mode mode;
        double seconds;
        std::array<YRunningAverage, kMaxChannels> channels;
        YRelaxed<double> power;
    };

    bool Needs(Mode mode) const { return measureAll_ || mode_ == mode; }
    double GetPower(Mode mode) const;
    void FeedWindows(int channel, const float* samples, int count);
    void SumChannels();

    const bool measureAll_;
    YRelaxed<Mode> mode_;
    YRelaxed<bool> prefiltering_ = true;
    YRelaxed<double> maximum_;
    int channelCount_ = 0;
    YKWeighting weighting_;
    std::array<Window, 2> windows_{{{Mode::Momentary, 0.4}, {Mode::ShortTerm, 3}}};
    YAudioIntegratedLoudnessComputer integrated_;
};
