/*
 * Evaluates one stretch of an envelope in closed form. The factories turn a pair of points, or
 * vertices with slopes or a control point, into precomputed coefficients held in a variant.
 * GetValue and Fill then pass the distance from the segment's start to that shape, and GetSlope
 * derives the steepness from the same data. The shapes do no range check of their own, so the
 * caller picks the segment that covers x.
 */
#include "dsp/envelopes/YEnvelopeSegment.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Square(double x) {
    return x * x;
}

} // namespace

double YEnvelopeSegment::Line::operator()(double u) const {
    // A flat line skips the product because an infinite u times a zero slope would give NaN; a
    // constant has to hold at infinity too.
    return slope == 0 ? start : start + slope * u;
}

YEnvelopeSegment::Quartic YEnvelopeSegment::Quartic::Bent(double start, double rise, double width, double curvature) {
    // Blends the straight line with t^4, or for a negative curvature with 1 - (1 - t)^4.
    const double c = curvature, mirrored = std::min(c, 0.0), r = 1 / width;
    // With start 0, rise 1, width 1 and c = 0.5 this gives 0.5u + 0.5u^4, which is 0.28125 at u =
    // 0.5. With c = -1 it gives 4u - 6u^2 + 4u^3 - u^4.
    return {start, rise * r * (c > 0 ? 1 - c : 1 - 3 * c), rise * r * r * 6 * mirrored,
            rise * r * r * r * -4 * mirrored, rise * Square(r * r) * c};
}

double YEnvelopeSegment::Quartic::operator()(double u) const {
    return a0 + u * (a1 + u * (a2 + u * (a3 + u * a4)));
}

double YEnvelopeSegment::DoubleQuartic::operator()(double u) const {
    return u < middle ? first(u) : second(u - middle);
}

double YEnvelopeSegment::Superellipse::operator()(double u) const {
    // The clamp keeps the base of the outer power from going negative when rounding puts u just
    // past the end, which would give NaN.
    const double t = std::clamp(u * inverseWidth, 0.0, 1.0);
    return start + rise * (1 - std::pow(1 - std::pow(t, power), root));
}

double YEnvelopeSegment::QuadraticBezier::operator()(double u) const {
    // This form of the quadratic's root stays exact as the bend vanishes.
    const double divisor = reach + std::sqrt(std::max(0.0, reach * reach + bend * u));
    // The divisor is zero when the control point lies above the start and u is 0; the curve is
    // then at its start.
    const double t = divisor > 0 ? u / divisor : 0;
    return a0 + t * (a1 + t * a2);
}

double YEnvelopeSegment::Stairs::operator()(double u) const {
    // Four stairs over width 1 have rate 4 and a quarter of the rise each, so u = 0.7 gives
    // trunc(2.8) = 2 stairs, half the rise. The end value itself is not reached inside the
    // segment.
    return start + rise * std::trunc(u * rate);
}

double YEnvelopeSegment::Pulses::operator()(double u) const {
    return std::fmod(u * rate, 2) < 1 ? start : start + rise;
}

double YEnvelopeSegment::Saw::operator()(double u) const {
    return start + rise * std::fmod(u * rate, 1);
}

double YEnvelopeSegment::Triangles::operator()(double u) const {
    return start + rise * (1 - std::abs(std::fmod(u * rate, 2) - 1));
}

double YEnvelopeSegment::Sines::operator()(double u) const {
    return start + rise * 0.5 * (1 - std::cos(u * rate * std::numbers::pi));
}

YEnvelopeSegment YEnvelopeSegment::Constant(double endX, double value) {
    return {0, endX, Line{value, 0}};
}

YEnvelopeSegment YEnvelopeSegment::Between(const YEnvelopePoint& from, const YEnvelopePoint& to) {
    const double width = to.x - from.x, rise = to.y - from.y, c = from.c;
    const bool linear = from.IsSegmentLinear();
    const auto make = [&](const Shape& shape) { return YEnvelopeSegment(from.x, to.x, shape); };

    // Everything below divides by the width, so this test has to come first.
    if (std::abs(width) <= 1e-8 || std::abs(rise) < 1e-20)
        return Constant(to.x, from.y);
    // Relies on the order of YCurveType: the repeating types come after Double and keep their
    // shape at zero curvature.
    if (from.type <= YCurveType::Double && linear)
        return make(Line{from.y, rise / width});

    const int count = from.GetRepetitionCount();
    // A reversed train starts at the end value and runs backwards, which mirrors the shape
    // vertically without separate formulas.
    const auto train = [&](bool reversed, int parts) {
        return reversed ? Train{to.y, -rise, parts / width} : Train{from.y, rise, parts / width};
    };
    const bool negative = c < -1e-50;

    switch (from.type) {
    case YCurveType::Quadratic: return make(Quartic{from.y, rise / width * (1 - c), rise * c / Square(width), 0, 0});
    case YCurveType::FourthOrder: return make(Quartic::Bent(from.y, rise, width, c));
    case YCurveType::Exponential: return make(Superellipse{from.y, rise, 1 / width, std::exp(3 * c), std::exp(-3 * c)});
    case YCurveType::Bezier:
        return Bezier({from.x, from.y}, {from.x + width * (from.cx + 1) / 2, from.y + rise * (c + 1) / 2},
                      {to.x, to.y});
    case YCurveType::Double:
        return make(DoubleQuartic{Quartic::Bent(from.y, rise / 2, width / 2, c),
                                  Quartic::Bent(from.y + rise / 2, rise / 2, width / 2, -c), width / 2});
    case YCurveType::Stairs:
        return count > 1 ? make(Stairs{{from.y, rise / count, count / width}}) : Constant(to.x, from.y);
    case YCurveType::Pulses: return make(Pulses{train(c > 1e-20, 2 * count)});
    case YCurveType::Saw: return make(Saw{train(negative, count)});
    // An odd number of half waves makes the last one finish at the target value: 4 triangles give
    // 7 parts.
    case YCurveType::Triangles: return make(Triangles{train(negative, 2 * count - 1)});
    case YCurveType::Sines: return make(Sines{train(negative, 2 * count - 1)});
    case YCurveType::SmoothBySegments:
    case YCurveType::SmoothByPoints: break;
    }
    return Constant(to.x, from.y);
}

// Hermite cubic through both vertices with the given end slopes. The width must not be zero. From
// (0, 0) to (1, 1) with flat ends it becomes 3u^2 - 2u^3.
YEnvelopeSegment YEnvelopeSegment::Cubic(Vertex from, double fromSlope, Vertex to, double toSlope) {
    const double width = to.x - from.x, chord = (to.y - from.y) / width;
    return {from.x, to.x,
            Quartic{from.y, fromSlope, (3 * chord - 2 * fromSlope - toSlope) / width,
                    (fromSlope + toSlope - 2 * chord) / Square(width), 0}};
}

YEnvelopeSegment YEnvelopeSegment::Bezier(Vertex from, Vertex control, Vertex to) {
    const double reach = control.x - from.x, lift = control.y - from.y;
    return {from.x, to.x, QuadraticBezier{to.x - control.x - reach, reach, from.y, 2 * lift, to.y - control.y - lift}};
}

double YEnvelopeSegment::GetValue(double x) const {
    return std::visit([u = x - startX_](const auto& shape) { return shape(u); }, shape_);
}

// Lines and quartics are differentiated exactly, and stairs and pulses count as flat, jumps
// ignored. The other shapes take a difference towards `side`, so at a kink the two sides can
// differ.
double YEnvelopeSegment::GetSlope(double x, double side) const {
    const double u = x - startX_;
    if (const auto* line = std::get_if<Line>(&shape_))
        return line->slope;
    if (const auto* q = std::get_if<Quartic>(&shape_))
        return q->a1 + u * (2 * q->a2 + u * (3 * q->a3 + u * 4 * q->a4));
    if (std::holds_alternative<Stairs>(shape_) || std::holds_alternative<Pulses>(shape_))
        return 0;

    // The difference grows with x, or an axis that counts samples would round it away.
    const double nearby = x + side * 1e-10 * std::max(1.0, std::abs(x));
    return (GetValue(nearby) - GetValue(x)) / (nearby - x);
}

template <class Sample>
void YEnvelopeSegment::Fill(std::span<Sample> output, double x, double step) const {
    // The shape is resolved once, outside the loop. Each position is computed from i rather than
    // summed up, so rounding errors do not build up over a long block.
    std::visit(
        [output, step, u = x - startX_](const auto shape) {
            const int count = static_cast<int>(output.size());
            for (int i = 0; i < count; ++i)
                output[i] = static_cast<Sample>(shape(u + i * step));
        },
        shape_);
}

// The template's body lives in this source file, so a further sample type needs its own
// instantiation here.
template void YEnvelopeSegment::Fill(std::span<float>, double, double) const;
template void YEnvelopeSegment::Fill(std::span<double>, double, double) const;
