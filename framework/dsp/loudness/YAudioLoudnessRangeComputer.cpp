/*
 * Keeps block powers sorted, so that the 10th and 95th percentiles above a gate can be read by
 * index.
 */
#include "dsp/loudness/YAudioLoudnessRangeComputer.h"

#include <algorithm>

namespace {

constexpr double kShortTermSeconds = 3;
constexpr std::size_t kHistoryEntries = 65536;
// -20 LU as a ratio of powers.
constexpr double kRangeGate = 0.01;

} // namespace

YAudioLoudnessRangeComputer::YAudioLoudnessRangeComputer() {
    history_.reserve(kHistoryEntries);
    Prepare();
}

YGatedLoudnessComputer::Blocking YAudioLoudnessRangeComputer::GetBlocking(double sampleRate) const {
    const int length = static_cast<int>(sampleRate * kShortTermSeconds);
    // Neighbouring blocks share 7/8 of their samples: at 48 kHz a block of 144000 samples is due
    // every 18000.
    return {.length = length, .keep = length * 7 / 8};
}

void YAudioLoudnessRangeComputer::Remember(double power) {
    if (++blocksPassed_ < blocksPerEntry_)
        return;
    blocksPassed_ = 0;
    history_.insert(std::ranges::lower_bound(history_, power), power);
    if (history_.size() < kHistoryEntries)
        return;
    // Every second entry of a sorted list has the same percentiles; new blocks are then thinned to match.
    for (std::size_t i = 0; i < kHistoryEntries / 2; ++i)
        history_[i] = history_[2 * i];
    // Halving here keeps the list within the space reserved by the constructor.
    history_.resize(kHistoryEntries / 2);
    blocksPerEntry_ *= 2;
}

void YAudioLoudnessRangeComputer::AddBlockPower(double power, double gatedMean) {
    Remember(power);
    // Runs even when Remember skipped this block, as gatedMean may have moved the gate.
    const auto first = std::ranges::upper_bound(history_, gatedMean * kRangeGate);
    const auto count = history_.end() - first;
    // With 200 entries above the gate, the indices are 20 and 190; rounding down keeps both below
    // count.
    low_ = count > 0 ? first[count / 10] : 0;
    high_ = count > 0 ? first[count * 95 / 100] : 0;
}

void YAudioLoudnessRangeComputer::ClearHistory() {
    history_.clear();
    blocksPerEntry_ = 1;
    blocksPassed_ = 0;
    low_ = high_ = 0;
}
