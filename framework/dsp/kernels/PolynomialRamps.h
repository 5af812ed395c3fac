#pragma once

#include <algorithm>
#include <array>
#include <cmath>

/// Horner's rule; the coefficient of the highest power comes first.
template <std::size_t Terms>
constexpr double EvaluatePolynomial(const std::array<double, Terms>& coefficients, double x) {
    double value = coefficients[0];
    for (std::size_t i = 1; i < Terms; ++i)
        value = value * x + coefficients[i];
    return value;
}

/// Samples the polynomial at x, x + dx, ... into floats or doubles.
template <std::size_t Terms, class Sample>
void PolynomialRamp(const std::array<double, Terms> coefficients, Sample* output, double x, double dx, int count) {
    for (int i = 0; i < count; ++i, x += dx)
        output[i] = static_cast<Sample>(EvaluatePolynomial(coefficients, x));
}

/// Samples a quadratic in t = sqrt(max(p[2] * x + p[1], 0)) * p[3] + p[0]: a quadratic Bezier curve, solved for x.
template <class Sample>
void SqrtPolynomialRamp(const std::array<double, 3> coefficients, const std::array<double, 4> p, Sample* output,
                        double x, double dx, int count) {
    for (int i = 0; i < count; ++i, x += dx) {
        const double t = std::sqrt(std::max(p[2] * x + p[1], 0.0)) * p[3] + p[0];
        output[i] = static_cast<Sample>(EvaluatePolynomial(coefficients, t));
    }
}
