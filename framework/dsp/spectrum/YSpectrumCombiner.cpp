/*
 * Reduces a stream of frames to one spectrum: a sliding average over a ring, an endless average
 * over a sum, or a peak curve. SetSize must come before Add and GetResult, and it keeps the
 * results when nothing but the rate changes.
 */
#include "dsp/spectrum/YSpectrumCombiner.h"

#include "dsp/kernels/FloatKernels.h"

#include <algorithm>

namespace {

/// At extreme overlaps a second of frames would fill the address space. They are then nearly alike, and an average
/// takes only every few.
constexpr int kLargestRing = 1 << 22;

} // namespace

void YSpectrumCombiner::SetSize(int frames, int bins, double frameRate) {
    // Set before the early return, so that a new rate counts even when the sizes stay.
    fall_ = kind_ == Kind::Maximum ? static_cast<float>(-1 / frameRate) : 0;
    frames = kind_ == Kind::Average ? std::max(frames, 1) : 0;
    if (bins == bins_ && frames == frames_)
        return;

    // With 2048 bins the ring holds at most 2048 frames, so 5000 frames give a stride of 3 and
    // 1666 slots.
    const int mostFrames = std::max(kLargestRing / bins, 1);
    stride_ = 1 + std::max(frames - 1, 0) / mostFrames;
    ringFrames_ = frames / stride_;
    ring_ = std::vector<float>(ringFrames_ * bins);
    sum_.resize(IsAverage() ? bins : 0);
    held_.resize(IsAverage() ? 0 : bins);
    bins_ = bins;
    frames_ = frames;
    Reset();
}

void YSpectrumCombiner::Reset() {
    std::ranges::fill(held_, kLogOfNothing);
    std::ranges::fill(sum_, 0.0);
    std::ranges::fill(ring_, 0.0f);
    count_ = 0;
    oldest_ = skipped_ = 0;
}

void YSpectrumCombiner::Add(std::span<const float> frame) {
    if (kind_ == Kind::Average) {
        if (skipped_ == 0)
            AddToRing(frame.data());
        skipped_ = (skipped_ + 1) % stride_;
    } else if (kind_ == Kind::AverageInfinite) {
        for (int i = 0; i < bins_; ++i)
            sum_[i] += frame[i];
        ++count_;
    } else {
        PeakDecayFloats(held_.data(), frame.data(), bins_, 1, fall_);
    }
}

void YSpectrumCombiner::AddToRing(const float* frame) {
    float* slot = ring_.data() + oldest_ * bins_;
    // The new frame enters the sum as the oldest leaves it. Unused slots hold zeros and take
    // nothing away, and count_ tells GetResult how many frames to divide by until the ring is
    // full.
    for (int i = 0; i < bins_; ++i)
        sum_[i] += static_cast<double>(frame[i]) - slot[i];
    CopyFloats(slot, frame, bins_);
    oldest_ = (oldest_ + 1) % ringFrames_;
    count_ = std::min<double>(count_ + 1, ringFrames_);
}

void YSpectrumCombiner::GetResult(std::span<float> result) const {
    if (!IsAverage())
        CopyFloats(result.data(), held_.data(), bins_);
    else if (count_ == 0)
        FillFloats(result.data(), bins_, kLogOfSmallestMagnitude);
    else
        std::ranges::transform(sum_, result.begin(), [scale = 1 / count_](double sum) { return sum * scale; });
}
