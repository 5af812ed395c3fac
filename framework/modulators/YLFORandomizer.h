#pragma once

#include "modulators/YLFOProjection.h"
#include "modulators/YLFORecords.h"

struct YTransport;

/// The mode of a modulator that wanders at random. Its curve is a function of the song position, so that every
/// playback and every render of a project sound the same.
class YLFORandomizer {
public:
    /// There are 2 ^ `Speed` random points to the quarter note. `Smoothness` blends from lines to a spline.
    enum Record { LFOModulation, Speed, Smoothness, Phase, IntervalSize };

    YLFORandomizer();

    YLFORecords records;
    YLFOProjection projection{records[Phase], records[IntervalSize]};

    void Reset();
    void Store(YStoreContext& context);

    void Restart() { clock_ = 0; }
    /// Answers 0..1, or a little more where the spline overshoots.
    double Process(const YTransport& transport, double seconds);

private:
    /// Quarter notes at 120 BPM. It runs while the host gives no position.
    double clock_ = 0;
};
