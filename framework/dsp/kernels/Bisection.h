#pragma once

#include <cmath>

/// Finds x in [low, high] where a rising or falling `mapping` comes within `tolerance` of `target`. Where it never
/// does (the target lies in a jump, or out of range), answers the lower end of the narrowest interval reached.
template <class Mapping>
double SolveByBisection(double target, double low, double high, Mapping&& mapping, double tolerance) {
    double atLow = mapping(low);
    while (std::abs(atLow - target) > tolerance && low < high - 1e-20) {
        const double middle = (low + high) * 0.5;
        if (middle <= low || middle >= high)
            break;
        const double atMiddle = mapping(middle);
        if ((atLow < target) == (atMiddle > target)) {
            high = middle;
        } else {
            low = middle;
            atLow = atMiddle;
        }
    }
    return low;
}
