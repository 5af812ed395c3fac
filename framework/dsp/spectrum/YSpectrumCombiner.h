#pragma once

#include <span>
#include <vector>

/// The smallest magnitude that the analyzer tells from silence (-200 dB), and its natural logarithm.
inline constexpr float kSmallestMagnitude = 1e-10f, kLogOfSmallestMagnitude = -23.02585f;
/// A logarithm whose magnitude is 0 as a float.
inline constexpr float kLogOfNothing = -400;

/// Combines the successive spectra of a signal into one. Only SetSize allocates.
class YSpectrumCombiner {
public:
    enum class Kind {
        /// Of the last few frames.
        Average,
        AverageInfinite,
        /// Falls by 1 a second, which is 8.69 dB for logarithms.
        Maximum,
        MaximumInfinite
    };
    static constexpr int kKindCount = 4;

    explicit YSpectrumCombiner(Kind kind) : kind_(kind) {}

    /// Starts again if the number of bins, or the number of frames that an Average spans, has changed.
    void SetSize(int frames, int bins, double frameRate);
    void Reset();

    void Add(std::span<const float> frame);
    void GetResult(std::span<float> result) const;

private:
    bool IsAverage() const { return kind_ == Kind::Average || kind_ == Kind::AverageInfinite; }
    void AddToRing(const float* frame);

    Kind kind_;
    int bins_ = 0, frames_ = 0;

    std::vector<float> held_;
    float fall_ = 0;

    std::vector<double> sum_;
    double count_ = 0;
    std::vector<float> ring_;
    int ringFrames_ = 0, oldest_ = 0, stride_ = 1, skipped_ = 0;
};
