#pragma once

#include "dsp/loudness/YAudioBlockProcessor.h"
#include "dsp/loudness/YKWeighting.h"

/// What integrated loudness and loudness range share: the K-weighted power of each block, summed over the channels,
/// and the mean of the blocks above the absolute gate of -70 LUFS. Powers are mean squares; see PowerToLUFS.
class YGatedLoudnessComputer : public YAudioBlockProcessor {
public:
    /// Drops the block under way; the measurement goes on.
    void Prepare(double sampleRate, int channels);
    void Prepare() { Prepare(sampleRate_, GetChannelCount()); }
    /// Starts the measurement again.
    void Reset();

protected:
    struct Blocking {
        int length, keep;
    };

    virtual Blocking GetBlocking(double sampleRate) const = 0;
    /// `gatedMean` includes this block, and is 0 while no block has passed the absolute gate.
    virtual void AddBlockPower(double power, double gatedMean) = 0;
    virtual void ClearHistory() = 0;

private:
    void OnNewSamples(const Block& block, int first, int count) override;
    void OnBlockComplete(const Block& block) override;

    YKWeighting weighting_;
    double sampleRate_ = 44100, gatedSum_ = 0;
    int gatedCount_ = 0;
};

/// The loudness of a K-weighted power after ITU-R BS.1770; about -200 for silence.
double PowerToLUFS(double power);
