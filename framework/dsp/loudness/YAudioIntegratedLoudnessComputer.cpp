/*
 * Stores block powers in a ring that spans an hour and recomputes their gated mean with each new
 * block.
 */
#include "dsp/loudness/YAudioIntegratedLoudnessComputer.h"

namespace {

constexpr double kBlockSeconds = 0.4;
// Ten blocks a second for 3600 seconds.
constexpr std::size_t kHistoryBlocks = 36000;
// -8 LU as a ratio of powers, 10^-0.8.
constexpr double kRelativeGate = 0.15848931924611134;

} // namespace

YAudioIntegratedLoudnessComputer::YAudioIntegratedLoudnessComputer() {
    history_.reserve(kHistoryBlocks);
    // Called here because virtual calls from a base constructor would not reach this class's
    // overrides.
    Prepare();
}

YGatedLoudnessComputer::Blocking YAudioIntegratedLoudnessComputer::GetBlocking(double sampleRate) const {
    // Rounding the quarter, not the block, keeps the overlap exact: at 48 kHz hop is 4800, length
    // 19200 and keep 14400.
    const int hop = static_cast<int>(sampleRate * kBlockSeconds) / 4;
    return {.length = 4 * hop, .keep = 3 * hop};
}

void YAudioIntegratedLoudnessComputer::AddBlockPower(double power, double gatedMean) {
    if (history_.size() < kHistoryBlocks) {
        history_.push_back(power);
    } else {
        history_[oldest_] = power;
        oldest_ = (oldest_ + 1) % kHistoryBlocks;
    }

    // The gate can move with each block, so the whole history is summed again instead of keeping a
    // running sum.
    const double threshold = gatedMean * kRelativeGate;
    double sum = 0;
    int count = 0;
    for (const double block : history_) {
        sum += block > threshold ? block : 0;
        count += block > threshold;
    }
    power_ = count > 0 ? sum / count : 0;
}

void YAudioIntegratedLoudnessComputer::ClearHistory() {
    history_.clear();
    oldest_ = 0;
    power_ = 0;
}
