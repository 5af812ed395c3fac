/*
 * Publishes an ADSR and a drawn envelope as host parameters with positions from 0 to 1. Writes
 * convert the position to the stored unit and put it straight into the referenced object, and
 * reads convert it back, so apart from one reserved value no copy can go stale. The referenced
 * object must outlive its parameter. Changes end in NotifyChanged, after the ADSR has been
 * recomputed or the envelope's points have been put in order.
 */
#include "plugin/parameters/YSpecialParameter.h"

#include "base/YRandom.h"
#include "base/text/YFormatter.h"
#include "dsp/envelopes/YADSR.h"

#include <algorithm>

namespace {

// Local indices are those of the ADSR's own parameter array, plus one behind them. The index tests
// rely on its order: times come first, up to ReleaseTime, and shapes last, from AttackShape on.
// The names must follow the same order.
class ADSRParameter final : public YSpecialParameter {
public:
    ADSRParameter(YADSR& adsr, const YString& name) : YSpecialParameter(kReserved + 1, name), adsr_(adsr) {}

    void SetValue(int index, double value, bool) override {
        // This value is only stored and read back. It does not enter the curve, so nothing is
        // recomputed or notified.
        if (index == kReserved) {
            reserved_ = value;
            return;
        }
        adsr_.parameters[index] = IsTime(index) ? kTimes.FromPosition(value) : ToShare(value, IsShape(index));
        Recompute();
    }
    double GetValue(int index) const override {
        if (index == kReserved)
            return reserved_;
        const double value = adsr_.parameters[index];
        return IsTime(index) ? kTimes.ToPosition(value) : FromShare(value, IsShape(index));
    }
    YString GetName(int index) const override { return kNames[index]; }
    YString GetValueTextFrom01(int index, double value) const override {
        if (index == kReserved)
            return FormatFloat(value, 6);
        return IsTime(index) ? FormatDuration(kTimes.FromPosition(value)) : FormatShare(value, IsShape(index));
    }
    double ParseValueText(int index, const YString& text) const override {
        if (index == kReserved)
            return text.ToDouble();
        // Text that cannot be read as a duration counts as 0.
        return IsTime(index) ? kTimes.ToPosition(ParseMilliseconds(text).value_or(0))
                             : ParseShare(text, IsShape(index));
    }
    bool IsInterpolated(int) const override { return false; }

    /// Always draws afresh, and favours short times.
    void Randomize(double) override {
        YRandom& random = YRandom::GetGlobal();
        // Squaring crowds the results towards zero: a draw of 0.5 gives 0.25, so half of the
        // attacks fall below 0.025 although the limit is 0.1.
        const auto squared = [&] {
            const double draw = random.NextUnit();
            return draw * draw;
        };
        // These are stored values, not positions, so they bypass SetValue. That also means a
        // single recomputation at the end instead of one for each value. The delay and the
        // reserved value keep their settings.
        auto& values = adsr_.parameters;
        values[YADSR::Attack] = squared() * 0.1;
        values[YADSR::Hold] = squared() * 0.01;
        values[YADSR::Decay] = squared() * 0.1;
        values[YADSR::ReleaseTime] = squared() * 10;
        values[YADSR::Sustain] = random.NextUnit();
        values[YADSR::Smoothing] = squared();
        for (auto shape : {YADSR::AttackShape, YADSR::DecayShape, YADSR::ReleaseShape}) {
            const double size = squared();
            // The sign is drawn apart from the size, so a shape may bend either way while small
            // bends stay the likelier ones.
            values[shape] = random.NextBool() ? -size : size;
        }
        Recompute();
    }

private:
    // The first index past the array. Code that reads the array must rule it out first, as
    // SetValue and GetValue do.
    static constexpr int kReserved = YADSR::ParameterCount;
    static constexpr const char* kNames[] = {"Delay",       "Attack",        "Hold",      "Decay",
                                             "Release",     "Sustain",       "Smoothing", "Attack shape",
                                             "Decay shape", "Release shape", "Reserved"};
    static constexpr YParameterRange kTimes = YParameters::Continuous(0, YADSR::MaxTime, 0, YParameters::FourthPower);

    static bool IsTime(int index) { return index <= YADSR::ReleaseTime; }
    static bool IsShape(int index) { return index >= YADSR::AttackShape; }
    void Recompute() {
        // The curve has to be computed before the notification, or listeners would find the old
        // one.
        adsr_.ComputeADSR();
        NotifyChanged();
    }

    YADSR& adsr_;
    double reserved_ = 0.5;
};

// Gives four consecutive indices to each of the first five points: index / 4 is the point and
// index % 4 the attribute, so index 6 is the curvature of the second point. The count stays at 20
// however many points there are. Indices of points that do not exist read as 0 and ignore writes.
class EnvelopeParameter final : public YSpecialParameter {
public:
    EnvelopeParameter(YEnvelope& envelope, const YString& name)
        : YSpecialParameter(kPublishedPoints * kAttributeCount, name), envelope_(envelope) {}

    void SetValue(int index, double value, bool) override {
        if (!Exists(index))
            return;
        YEnvelopePoint& point = envelope_.points[index / kAttributeCount];
        if (!point.Has(YEnvelopePoint::Locked)) {
            switch (index % kAttributeCount) {
            case X: MoveBetweenNeighbours(index / kAttributeCount, value); break;
            case Y:
                if (!point.Has(YEnvelopePoint::FixedY))
                    point.y = envelope_.minY + value * (envelope_.maxY - envelope_.minY);
                break;
            case Curvature: point.c = ToShare(value, true); break;
            case Smoothness: point.smoothX1 = point.smoothX2 = value; break;
            }
        }
        // Reached even if a locked or fixed point kept its value. Only a write to a point that
        // does not exist returns earlier.
        NotifyChanged();
    }
    double GetValue(int index) const override {
        if (!Exists(index))
            return 0;
        const YEnvelopePoint& point = envelope_.points[index / kAttributeCount];
        switch (index % kAttributeCount) {
        // The inverse of the mapping in MoveBetweenNeighbours. It needs maxX to differ from minX,
        // and the next line needs the same of Y.
        case X: return (point.x - envelope_.minX) / (envelope_.maxX - envelope_.minX);
        case Y: return (point.y - envelope_.minY) / (envelope_.maxY - envelope_.minY);
        case Curvature: return FromShare(point.c, true);
        // A write sets both smoothness values alike, so the first one stands for both.
        default: return point.smoothX1;
        }
    }
    YString GetName(int index) const override {
        return Format(kNames[index % kAttributeCount], index / kAttributeCount + 1);
    }
    YString GetValueText(int index) const override {
        // A missing point shows no text, rather than that of the 0 which GetValue answers for it.
        return Exists(index) ? YSpecialParameter::GetValueText(index) : YString();
    }
    YString GetValueTextFrom01(int index, double value) const override {
        return FormatShare(value, IsCurvature(index));
    }
    double ParseValueText(int index, const YString& text) const override {
        return ParseShare(text, IsCurvature(index));
    }
    /// A drawn curve is left alone.
    void Randomize(double) override {}

private:
    enum Attribute { X, Y, Curvature, Smoothness };
    static constexpr int kAttributeCount = 4, kPublishedPoints = 5;
    static constexpr const char* kNames[] = {"Point {0} X", "Point {0} Y", "Point {0} curvature",
                                             "Point {0} smoothness"};

    static bool IsCurvature(int index) { return index % kAttributeCount == Curvature; }
    bool Exists(int index) const { return index / kAttributeCount < envelope_.GetCount(); }

    // Keeps the points in ascending order of x, with a tiny gap so that two never coincide by a
    // move. On an axis from 0 to 1 with neighbours at 0.2 and 0.6, position 0.9 ends at 0.6 -
    // 1e-10. The first and last points have a neighbour on one side only.
    void MoveBetweenNeighbours(int index, double position) {
        constexpr double kGap = 1e-10;
        auto& points = envelope_.points;
        if (points[index].Has(YEnvelopePoint::FixedX))
            return;
        double x = envelope_.minX + position * (envelope_.maxX - envelope_.minX);
        if (index > 0)
            x = std::max(x, points[index - 1].x + kGap);
        // Applied last, so the right neighbour wins if the two are closer together than both gaps.
        if (index + 1 < envelope_.GetCount())
            x = std::min(x, points[index + 1].x - kGap);
        points[index].x = x;
        envelope_.ClampPoints();
    }

    YEnvelope& envelope_;
};

} // namespace

std::unique_ptr<YSpecialParameter> MakeADSRParameter(YADSR& adsr, const YString& name) {
    return std::make_unique<ADSRParameter>(adsr, name);
}

std::unique_ptr<YSpecialParameter> MakeEnvelopeParameter(YEnvelope& envelope, const YString& name) {
    return std::make_unique<EnvelopeParameter>(envelope, name);
}
