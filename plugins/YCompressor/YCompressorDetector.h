#pragma once

#include <span>

/// Turns a signal's power into its level: a one-pole mean of the squares, whose root is followed with separate rise and
/// fall times. Real-time safe.
class YCompressorDetector {
public:
    /// Times are in seconds, to within 1/e of a step; 0 follows at once.
    void SetTimes(double rmsLength, double attack, double release, double sampleRate);
    void Reset() { meanSquare_ = level_ = 0; }

    /// Replaces each squared sample by the level, an amplitude, that follows it.
    void Process(std::span<double> values);
    void ProcessSilence(int count);
    double GetLevel() const { return level_; }

private:
    double Step(double power);

    double meanKeep_ = 0, attackKeep_ = 0, releaseKeep_ = 0;
    double meanSquare_ = 0, level_ = 0;
};
