#pragma once

#include "dsp/kernels/YRelaxed.h"
#include "dsp/loudness/YGatedLoudnessComputer.h"

/// Loudness range after EBU Tech 3342: the 10th and 95th percentile of the 3 s blocks that lie less than 20 LU below
/// the gated mean. Every block counts for nearly seven hours; after that the history is thinned instead of grown.
class YAudioLoudnessRangeComputer final : public YGatedLoudnessComputer {
public:
    YAudioLoudnessRangeComputer();

    /// The powers at the two percentiles; 0 while nothing has been measured. For any thread.
    double GetLowPower() const { return low_; }
    double GetHighPower() const { return high_; }

private:
    Blocking GetBlocking(double sampleRate) const override;
    void AddBlockPower(double power, double gatedMean) override;
    void ClearHistory() override;
    void Remember(double power);

    std::vector<double> history_; // ascending
    int blocksPerEntry_ = 1, blocksPassed_ = 0;
    YRelaxed<double> low_, high_;
};
