#pragma once

#include <array>
#include <vector>

/// Gathers audio into overlapping blocks of a fixed length. Channel c of group g has the slot g * 8 + c.
/// One thread at a time; feeding allocates only when FeedChannel gets a longer block than ever before.
class YAudioBlockProcessor {
public:
    static constexpr int kMaxChannels = 8, kMaxGroups = 2, kSlots = kMaxGroups * kMaxChannels;

    virtual ~YAudioBlockProcessor() = default;

    int GetChannelCount() const { return channelCount_; }
    int GetBlockLength() const { return blockLength_; }

    /// Takes `count` samples from the source of every slot in use.
    void Feed(const float* const* sources, int count);
    /// The same, slot by slot: each slot in use gets the same count, and the last one comes last.
    void FeedChannel(int slot, const float* samples, int count);

protected:
    /// The samples of the block by slot; null for a slot not in use.
    using Block = std::array<float*, kSlots>;

    /// Each block begins with the last `keepLength` samples of the one before. Drops a block that is under way.
    void PrepareBlocks(int channels, int groups, int blockLength, int keepLength);

    /// For a full block: the samples from `first` on have not been seen yet, and may be changed in place.
    virtual void OnNewSamples(const Block& block, int first, int count) = 0;
    /// Follows OnNewSamples.
    virtual void OnBlockComplete(const Block& block) = 0;

private:
    void CompleteBlock();

    std::array<std::vector<float>, kSlots> blocks_, staged_;
    int channelCount_ = 1, lastSlot_ = 0;
    int blockLength_ = 0, keepLength_ = 0, fill_ = 0, firstNew_ = 0;
};
