#pragma once

/// A compressor's output amplitude for each detector level: the identity up to the threshold, and from there a line
/// that is straight in amplitude, not in decibels. The ratio is met at full scale. A new curve is the identity.
class YCompressorCurve {
public:
    /// `Linear` cuts the corner with a chord, `Soft` with the arc that touches both lines.
    enum class Knee { Hard, Linear, Soft };

    /// The threshold is an amplitude. The knee's size is 0..1, where 1 reaches 0.25 along either line from the corner.
    /// With `maximize`, a make-up gain brings full scale back to full scale.
    void Setup(double threshold, double ratio, Knee knee, double kneeSize, bool maximize);

    friend bool operator==(const YCompressorCurve&, const YCompressorCurve&) = default;

    double GetMakeUp() const { return makeUp_; }
    /// The make-up gain is included in the two outputs, but not in the gain.
    double GetOutput(double level) const { return level * GetGain(level) * makeUp_; }
    double GetFullScaleOutput() const { return (slope_ + intercept_) * makeUp_; }
    double GetGain(double level) const {
        if (level <= kneeStart_)
            return 1;
        return (level >= kneeEnd_ ? slope_ * level + intercept_ : kneeStart_ + GetKneeRise(level - kneeStart_)) / level;
    }

private:
    double GetKneeRise(double run) const;

    Knee knee_ = Knee::Hard;
    double slope_ = 1, intercept_ = 0, makeUp_ = 1;
    double kneeStart_ = 1, kneeEnd_ = 1, chordSlope_ = 1;
    /// One over the horizontal distance from the knee's start to the centre of its arc.
    double bend_ = 0;
};
