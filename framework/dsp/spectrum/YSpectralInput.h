#pragma once

#include "dsp/spectrum/YSpectralAnalyzer.h"
#include "dsp/spectrum/YSpectrumCombiner.h"

#include <optional>

/// One signal under analysis: cuts it into overlapping frames, and combines their spectra in up to four ways.
/// The audio thread feeds it and any thread reads it, under the engine's lock. Only Configure allocates.
class YSpectralInput {
public:
    using Kind = YSpectrumCombiner::Kind;

    /// Hears of every new frame, on the audio thread and under the engine's lock. It may outlive its inputs or the
    /// other way round, but a derived class that is destroyed while audio runs must call StopListening first.
    class Listener {
    public:
        Listener() = default;
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        virtual ~Listener() { StopListening(); }

        void ListenTo(YSpectralInput& input);
        void StopListening();

    private:
        friend YSpectralInput;
        virtual void OnFrame(YSpectralInput& input) = 0;

        std::vector<YSpectralInput*> inputs_;
    };

    struct Configuration {
        /// The span of Kind::Average, in seconds.
        double averagingTime = 0.1;
        /// The part of a frame that the next one shares, below 1.
        double overlap = 0.75;
        bool superResolution = false;
        /// Combines the logarithms of the magnitudes, which makes averages geometric.
        bool logarithmic = true;
        std::array<bool, YSpectrumCombiner::kKindCount> wanted{};
    };

    /// The engine must outlive its inputs.
    explicit YSpectralInput(YSpectralAnalyzer& engine) : engine_(engine) {}
    YSpectralInput(const YSpectralInput&) = delete;
    YSpectralInput& operator=(const YSpectralInput&) = delete;
    ~YSpectralInput();

    /// Drops the frames under way. Kinds that stay wanted keep their results, unless their size or the rate changes.
    void Configure(const Configuration& configuration);
    /// Clears every average and maximum.
    void ResetResults();

    /// Samples at the host's rate.
    void Feed(const float* samples, int count);
    void FeedSilence(int count);

    /// The linear magnitudes at the engine's display points; zeros for a kind that is not wanted. See Deharmonize.
    void GetSpectrum(std::span<float> points, Kind kind, double deharmonize = 0);

private:
    /// A low-pass and every n-th of its samples, in blocks of any length.
    struct Decimator {
        YBiquadStateArray states{};
        int skip = 0;
    };

    struct Level {
        std::vector<float> samples;
        int fill = 0;
        /// From the host's rate for the first level, from the level above for the others.
        Decimator source;
        std::array<std::optional<YSpectrumCombiner>, YSpectrumCombiner::kKindCount> combiners;
    };

    bool IsReady() const { return levelCount_ > 0 && generation_ == engine_.generation_; }
    void SetUpLevel(int index, const Configuration& configuration);
    void Decimate(int level, const YFilterCascade& filter, int factor, const float* samples, int count);
    void Append(int level, const float* samples, int count);
    void ProcessFrame(int level);
    std::span<const float> GetLogarithms(const YSpectrumCombiner& combiner, double deharmonize);

    YSpectralAnalyzer& engine_;
    int generation_ = 0, levelCount_ = 0, retained_ = 0;
    bool logarithmic_ = true;
    std::array<Level, YSpectralAnalyzer::kLevelCount> levels_;
    std::vector<float> result_, scratch_;
    std::vector<Listener*> listeners_;
};
