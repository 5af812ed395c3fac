/*
 * Turns the inner value's position into the scale's with a root, and back with a power, so the two
 * functions undo each other.
 */
#include "values/YValueScale.h"

#include <cmath>

YValueScale::YValueScale(std::unique_ptr<YValue> inner, int exponent)
    : owned_(std::move(inner)), inner_(*owned_), exponent_(exponent) {}

double YValueScale::GetPosition() const {
    return std::pow(inner_.GetPosition(), 1.0 / exponent_);
}

double YValueScale::InnerPosition(double position) const {
    return std::pow(ClampPosition(position), exponent_);
}
