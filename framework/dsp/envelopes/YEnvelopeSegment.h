#pragma once

#include "dsp/envelopes/YEnvelopePoint.h"

#include <span>
#include <variant>

/// One stretch of a computed envelope, in closed form. Shapes are functions of the distance u from the segment's
/// start, which keeps them exact on an axis that counts samples.
class YEnvelopeSegment {
public:
    /// The end of the segment that follows an envelope's last point.
    static constexpr double Endless = 1.7e308;

    struct Vertex {
        double x, y;
    };

    static YEnvelopeSegment Constant(double endX, double value);
    /// The curve that `from` asks for. The smooth types need their neighbours' slopes, and come out flat.
    static YEnvelopeSegment Between(const YEnvelopePoint& from, const YEnvelopePoint& to);
    static YEnvelopeSegment Cubic(Vertex from, double fromSlope, Vertex to, double toSlope);
    static YEnvelopeSegment Bezier(Vertex from, Vertex control, Vertex to);

    /// The segment covers x up to, but not including, its end.
    double GetEndX() const { return endX_; }
    void SetEndX(double endX) { endX_ = endX; }

    double GetValue(double x) const;
    double GetSlopeLeft(double x) const { return GetSlope(x, -1); }
    double GetSlopeRight(double x) const { return GetSlope(x, 1); }

    /// Writes the values at x, x + step, ... Sample is float or double.
    template <class Sample>
    void Fill(std::span<Sample> output, double x, double step) const;

private:
    struct Line {
        double start, slope;
        double operator()(double u) const;
    };
    struct Quartic {
        double a0, a1, a2, a3, a4;
        static Quartic Bent(double start, double rise, double width, double curvature);
        double operator()(double u) const;
    };
    struct DoubleQuartic {
        Quartic first, second;
        double middle;
        double operator()(double u) const;
    };
    struct Superellipse {
        double start, rise, inverseWidth, power, root;
        double operator()(double u) const;
    };
    /// u(t) = bend t^2 + 2 reach t, and y(t) = a2 t^2 + a1 t + a0.
    struct QuadraticBezier {
        double bend, reach, a0, a1, a2;
        double operator()(double u) const;
    };
    /// What the periodic shapes share: `rate` is in stairs, half pulses, teeth or half waves per unit of x.
    struct Train {
        double start, rise, rate;
    };
    struct Stairs : Train {
        double operator()(double u) const;
    };
    struct Pulses : Train {
        double operator()(double u) const;
    };
    struct Saw : Train {
        double operator()(double u) const;
    };
    struct Triangles : Train {
        double operator()(double u) const;
    };
    struct Sines : Train {
        double operator()(double u) const;
    };
    using Shape = std::variant<Line, Quartic, DoubleQuartic, Superellipse, QuadraticBezier, Stairs, Pulses, Saw,
                               Triangles, Sines>;

    YEnvelopeSegment(double startX, double endX, const Shape& shape) : startX_(startX), endX_(endX), shape_(shape) {}
    double GetSlope(double x, double side) const;

    double startX_, endX_;
    Shape shape_;
};
