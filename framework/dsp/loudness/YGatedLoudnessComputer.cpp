/*
 * Weights fresh samples in place as they arrive, so that a completed block already holds filtered
 * audio and only has to be squared and summed. Each finite power may join the gated sum first and
 * then goes to AddBlockPower with the mean so far. Prepare leaves the sum and the history alone;
 * only Reset clears them.
 */
#include "dsp/loudness/YGatedLoudnessComputer.h"

#include "dsp/kernels/FloatKernels.h"

#include <algorithm>
#include <cmath>

namespace {

// The power that PowerToLUFS maps to -70: 10^((-70 + 0.691) / 10).
constexpr double kAbsoluteGate = 1.1724653045822964e-7;
/// Below this there is nothing but the filters' denormal guard.
constexpr double kSilentPower = 1e-25;

} // namespace

double PowerToLUFS(double power) {
    return 10 * std::log10(std::max(1e-20, power)) - 0.691;
}

void YGatedLoudnessComputer::Prepare(double sampleRate, int channels) {
    sampleRate_ = sampleRate;
    weighting_.Setup(sampleRate);
    const auto [length, keep] = GetBlocking(sampleRate);
    PrepareBlocks(channels, 1, length, keep);
}

void YGatedLoudnessComputer::Reset() {
    Prepare();
    gatedSum_ = 0;
    gatedCount_ = 0;
    ClearHistory();
}

void YGatedLoudnessComputer::OnNewSamples(const Block& block, int first, int count) {
    Block fresh{};
    for (int i = 0; i < GetChannelCount(); ++i)
        fresh[i] = block[i] + first;
    weighting_.Process(GetChannelCount(), fresh.data(), fresh.data(), count);
}

void YGatedLoudnessComputer::OnBlockComplete(const Block& block) {
    double power = 0;
    for (int i = 0; i < GetChannelCount(); ++i)
        power += YKWeighting::GetChannelWeight(i) * SumSquaresFloat(block[i], GetBlockLength());
    power /= GetBlockLength();

    // A sample that is not a number costs the blocks that hold it, not the whole measurement.
    if (!std::isfinite(power)) {
        // The filter feeds back its own output, so its state would carry the bad value into every
        // later block.
        weighting_.Reset();
        return;
    }
    if (power > kAbsoluteGate) {
        gatedSum_ += power;
        ++gatedCount_;
    }
    AddBlockPower(power < kSilentPower ? 0 : power, gatedCount_ > 0 ? gatedSum_ / gatedCount_ : 0);
}
