#include "dsp/envelopes/YEnvelopeComputer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double Endless = YEnvelopeSegment::Endless;

bool IsZero(double value) {
    return std::abs(value) < 1e-50;
}

bool IsJump(const YEnvelopePoint& from, const YEnvelopePoint& to) {
    return std::abs(to.x - from.x) <= 1e-8;
}

/// The mean of the chords on both sides; flat in a valley, at a jump and at the envelope's ends.
double SlopeThroughPoint(const std::vector<YEnvelopePoint>& points, size_t index) {
    if (index == 0 || index + 1 == points.size())
        return 0;
    const YEnvelopePoint &left = points[index - 1], &point = points[index], &right = points[index + 1];
    if (std::min(left.y, right.y) >= point.y - 1e-20 || IsZero(point.x - left.x) || IsZero(right.x - point.x))
        return 0;
    return ((right.y - point.y) / (right.x - point.x) + (point.y - left.y) / (point.x - left.x)) / 2;
}

/// How far a tangent may climb over the curve that it steers. One taken at a saw's edge, at the upright end of an
/// exponential or between two points that touch would throw the curve out of range by billions; this keeps it within a
/// few heights of its rectangle, and leaves every curve that stays near it alone.
double GetTangentReach(const YEnvelope& envelope) {
    return 16 * std::abs(envelope.maxY - envelope.minY);
}

YEnvelopeSegment MakeBoundedCubic(YEnvelopeSegment::Vertex from, double fromSlope, YEnvelopeSegment::Vertex to,
                                  double toSlope, double reach) {
    const double steepest = reach / std::abs(to.x - from.x);
    return YEnvelopeSegment::Cubic(from, std::clamp(fromSlope, -steepest, steepest), to,
                                   std::clamp(toSlope, -steepest, steepest));
}

bool WantsRounding(const std::vector<YEnvelopePoint>& points, size_t index) {
    const YEnvelopePoint& point = points[index];
    const bool atJump = (index > 0 && IsJump(points[index - 1], point)) ||
                        (index + 1 < points.size() && IsJump(point, points[index + 1]));
    return !atJump && std::max(std::abs(point.smoothX1), std::abs(point.GetRightSmoothing())) >= 1e-5;
}

/// The curve that replaces a point's corner between its handles; none where the envelope is flat.
std::optional<YEnvelopeSegment> MakeCorner(const YEnvelopePoint& point, YEnvelope::Span handles,
                                           const YEnvelopeSegment& before, const YEnvelopeSegment& after,
                                           double reach) {
    const YEnvelopeSegment::Vertex from{handles.left, before.GetValue(handles.left)};
    const YEnvelopeSegment::Vertex to{handles.right, after.GetValue(handles.right)};
    const double width = to.x - from.x;
    if (!(width > 0) || (IsZero(from.y - point.y) && IsZero(to.y - point.y)))
        return std::nullopt;

    const double fromSlope = before.GetSlopeLeft(from.x), toSlope = after.GetSlopeRight(to.x);
    if (point.smoothingType == YSmoothingType::Tangent && !IsZero(toSlope - fromSlope)) {
        const double tangentsMeet = (from.y - to.y + toSlope * width) / (toSlope - fromSlope);
        if (tangentsMeet >= 1e-10 && tangentsMeet < width - 1e-10 && std::abs(fromSlope * tangentsMeet) <= reach)
            return YEnvelopeSegment::Bezier(from, {from.x + tangentsMeet, from.y + fromSlope * tangentsMeet}, to);
    }
    return MakeBoundedCubic(from, fromSlope, to, toSlope, reach);
}

} // namespace

YEnvelopeComputer::YEnvelopeComputer() : segments_{YEnvelopeSegment::Constant(Endless, 0)} {}

YEnvelopeComputer::YEnvelopeComputer(const YEnvelope& envelope) {
    Compute(envelope);
}

void YEnvelopeComputer::Compute(const YEnvelope& envelope) {
    const std::vector<YEnvelopePoint>& points = envelope.points;
    // An unknown type throws here, while the previous curve is still whole.
    for (const YEnvelopePoint& point : points)
        GetCurveTypeInfo(point.type);

    segments_.reserve(2 * points.size() + 1);
    segments_.clear();
    current_ = 0;
    zeroTailStart_ = Endless;

    if (points.size() < 2) {
        const double value = points.empty() ? (envelope.minY + envelope.maxY) / 2 : points[0].y;
        segments_.push_back(YEnvelopeSegment::Constant(Endless, value));
        return;
    }

    // Until the corners are inserted, segment i ends at point i.
    segments_.push_back(YEnvelopeSegment::Constant(points[0].x, points[0].y));
    for (size_t i = 1; i < points.size(); ++i)
        segments_.push_back(YEnvelopeSegment::Between(points[i - 1], points[i]));
    segments_.push_back(YEnvelopeSegment::Constant(Endless, points.back().y));

    JoinSmoothSegments(envelope);
    RoundCorners(envelope);
}

void YEnvelopeComputer::JoinSmoothSegments(const YEnvelope& envelope) {
    const std::vector<YEnvelopePoint>& points = envelope.points;
    for (size_t i = 1; i < points.size(); ++i) {
        const YEnvelopePoint &from = points[i - 1], &to = points[i];
        const auto join = [&](double fromSlope, double toSlope) {
            segments_[i] =
                MakeBoundedCubic({from.x, from.y}, fromSlope, {to.x, to.y}, toSlope, GetTangentReach(envelope));
        };
        if (IsJump(from, to))
            continue;
        if (from.type == YCurveType::SmoothBySegments)
            join(segments_[i - 1].GetSlopeLeft(from.x), segments_[i + 1].GetSlopeRight(to.x));
        else if (from.type == YCurveType::SmoothByPoints)
            join(SlopeThroughPoint(points, i - 1), SlopeThroughPoint(points, i));
    }
}

void YEnvelopeComputer::RoundCorners(const YEnvelope& envelope) {
    const std::vector<YEnvelopePoint>& points = envelope.points;
    bool inZeroTail = true;

    // From the last point back, segments and corners move to the end of a list with room for every corner.
    segments_.resize(2 * points.size() + 1, segments_.back());
    auto done = segments_.end() - 1;
    for (size_t i = points.size(); i-- > 0;) {
        const YEnvelopePoint& point = points[i];
        inZeroTail = inZeroTail && IsZero(point.y);
        if (inZeroTail)
            zeroTailStart_ = point.x;

        YEnvelopeSegment before = segments_[i];
        if (WantsRounding(points, i)) {
            const YEnvelope::Span handles = envelope.GetSmoothingHandles(static_cast<int>(i));
            if (const auto corner = MakeCorner(point, handles, before, *done, GetTangentReach(envelope))) {
                *--done = *corner;
                before.SetEndX(handles.left);
                if (inZeroTail)
                    zeroTailStart_ = handles.right;
            }
        }
        *--done = before;
    }
    segments_.erase(segments_.begin(), done);
}

const YEnvelopeSegment& YEnvelopeComputer::Seek(double x) {
    while (current_ > 0 && x < segments_[current_ - 1].GetEndX())
        --current_;
    while (x >= segments_[current_].GetEndX() && current_ + 1 < segments_.size())
        ++current_;
    return segments_[current_];
}

double YEnvelopeComputer::ValueAt(double x) {
    return Seek(x).GetValue(x);
}

template <class Sample>
void YEnvelopeComputer::RenderSegments(std::span<Sample> output, double x, double step) {
    for (size_t done = 0; done < output.size();) {
        const auto position = [&](size_t index) { return x + static_cast<double>(index) * step; };
        const YEnvelopeSegment& segment = Seek(position(done));

        size_t run = output.size() - done;
        const double inside = std::ceil((segment.GetEndX() - position(done)) / step);
        if (inside >= 0 && inside < static_cast<double>(run))
            run = std::max<size_t>(1, static_cast<size_t>(inside));
        // The division can round up past a sample that lies exactly on the end.
        if (run > 1 && position(done + run - 1) >= segment.GetEndX())
            --run;

        segment.Fill(output.subspan(done, run), position(done), step);
        done += run;
    }
}

void YEnvelopeComputer::Render(std::span<float> output, double x, double step) {
    RenderSegments(output, x, step);
}

void YEnvelopeComputer::Render(std::span<double> output, double x, double step) {
    RenderSegments(output, x, step);
}
