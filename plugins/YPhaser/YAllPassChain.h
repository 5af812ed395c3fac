#pragma once

#include <array>

/// Equal first-order all-pass stages in series, with feedback around them, for two channels at once. The frequency
/// may change with every sample. Real-time safe.
class YAllPassChain {
public:
    static constexpr int kMaxStages = 100;

    struct Channel {
        const float* input;
        /// Where each stage shifts the phase by 90 degrees, as tan(pi f / sample rate); above 0.
        const float* frequency;
        float* output;
    };

    /// Stages that join start from silence.
    void SetStageCount(int count);
    void Clear();
    /// `feedback` is -1..1. A channel without a partner is given twice.
    void Process(Channel first, Channel second, double feedback, int count);

private:
    /// One value for each channel.
    using Pair = std::array<double, 2>;

    std::array<Pair, kMaxStages> states_{};
    Pair lastOutput_{};
    int stageCount_ = 0;
};
