#pragma once

/// Turns an LFO into the delay of a modulated line, in samples: shortest + (1 - LFO) * depth. The depth glides to a new
/// setting slowly enough that the pitch bends by a third of a semitone at most. Real-time safe.
class YDelaySweep {
public:
    /// The next depth is taken at once.
    void Reset() { *this = {}; }
    /// Kept between one sample and `deepest`.
    void SetDepth(double depth, double deepest);
    /// As far as the glide has come.
    double GetDepth() const { return depth_; }
    bool IsGliding() const { return depth_ != target_; }

    /// Replaces LFO values by delays. Every channel gets the same stretch of the glide until `Advance`.
    void ToDelays(float* lfo, int count, int shortest) const;
    void Advance(int count);

private:
    double depth_ = 0, target_ = 0;
};
