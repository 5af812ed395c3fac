/*
 * Copies incoming samples into one buffer per slot and, each time the buffers are full, hands the
 * block to the virtual methods, then moves its tail to the front for the next one. FeedChannel
 * stages the earlier slots and passes them all to Feed when the last slot arrives. PrepareBlocks
 * has to come first, since Feed drops its input while the block length is 0.
 */
#include "dsp/loudness/YAudioBlockProcessor.h"

#include "dsp/kernels/FloatKernels.h"

#include <algorithm>

void YAudioBlockProcessor::PrepareBlocks(int channels, int groups, int blockLength, int keepLength) {
    channelCount_ = std::clamp(channels, 1, kMaxChannels);
    // Two groups of 6 channels end at slot 13; slots 6 and 7 lie between and get empty buffers,
    // which mark them as unused.
    lastSlot_ = (std::clamp(groups, 1, kMaxGroups) - 1) * kMaxChannels + channelCount_ - 1;
    blockLength = std::max(blockLength, 0);
    // The length stays 0 until the buffers have their size, so Feed does nothing if an allocation
    // throws.
    blockLength_ = fill_ = firstNew_ = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (slot <= lastSlot_ && slot % kMaxChannels < channelCount_)
            blocks_[slot].resize(blockLength);
        else
            blocks_[slot] = std::vector<float>();
    }
    blockLength_ = blockLength;
    // At least one place must be free after each block, or Feed would make no progress and never
    // end.
    keepLength_ = std::max(std::min(keepLength, blockLength - 1), 0);
}

void YAudioBlockProcessor::Feed(const float* const* sources, int count) {
    for (int offset = 0; offset < count && blockLength_ > 0;) {
        const int run = std::min(count - offset, blockLength_ - fill_);
        for (int slot = 0; slot <= lastSlot_; ++slot)
            if (!blocks_[slot].empty())
                CopyFloats(blocks_[slot].data() + fill_, sources[slot] + offset, run);
        offset += run;
        fill_ += run;
        if (fill_ == blockLength_)
            CompleteBlock();
    }
}

void YAudioBlockProcessor::FeedChannel(int slot, const float* samples, int count) {
    if (slot < 0 || slot > lastSlot_ || count < 1)
        return;
    if (slot < lastSlot_) {
        staged_[slot].assign(samples, samples + count);
        return;
    }
    std::array<const float*, kSlots> sources{};
    for (int earlier = 0; earlier < lastSlot_; ++earlier) {
        if (!blocks_[earlier].empty())
            staged_[earlier].resize(count); // a slot that was fed too little counts as silent
        sources[earlier] = staged_[earlier].data();
    }
    sources[slot] = samples;
    Feed(sources.data(), count);
}

void YAudioBlockProcessor::CompleteBlock() {
    Block block{};
    for (int slot = 0; slot <= lastSlot_; ++slot)
        block[slot] = blocks_[slot].empty() ? nullptr : blocks_[slot].data();
    // The kept samples were passed here with the block before, and changes made to them then are
    // still in place.
    OnNewSamples(block, firstNew_, blockLength_ - firstNew_);
    OnBlockComplete(block);
    for (float* samples : block)
        if (samples)
            CopyFloats(samples, samples + blockLength_ - keepLength_, keepLength_);
    fill_ = firstNew_ = keepLength_;
}
