#pragma once

#include <cmath>

/// A value over one block: sample i takes start + i * step.
struct YRamp {
    double start = 0, step = 0;
    bool moving = false;

    double At(int sample) const { return start + sample * step; }
};

/// Turns each change of a parameter into a straight glide over the next block.
struct YParameterRamp {
    /// The value asked for, and the value that the last block ended on.
    double target = 0, current = 0;

    /// The ramp for the next `count` samples. An empty block leaves a change pending.
    YRamp Step(int count) {
        if (std::abs(target - current) < 1e-50)
            return {target};
        if (count < 1)
            return {current};
        const YRamp ramp{current, (target - current) / count, true};
        current = target;
        return ramp;
    }
};
