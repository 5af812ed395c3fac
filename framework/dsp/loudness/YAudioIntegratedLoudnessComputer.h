#pragma once

#include "dsp/kernels/YRelaxed.h"
#include "dsp/loudness/YGatedLoudnessComputer.h"

/// Integrated loudness after ITU-R BS.1770 over the last hour: blocks of 0.4 s, ten a second, gated at -70 LUFS and at
/// 8 LU below their mean (the relative gate of EBU R 128 as first published).
class YAudioIntegratedLoudnessComputer final : public YGatedLoudnessComputer {
public:
    YAudioIntegratedLoudnessComputer();

    /// 0 while nothing has been measured. For any thread.
    double GetPower() const { return power_; }

private:
    Blocking GetBlocking(double sampleRate) const override;
    void AddBlockPower(double power, double gatedMean) override;
    void ClearHistory() override;

    std::vector<double> history_; // a ring, once it is full
    std::size_t oldest_ = 0;
    YRelaxed<double> power_;
};
