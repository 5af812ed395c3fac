#pragma once

#include "base/xml/YStoreContext.h"
#include "dsp/generator/YSignalGenerator.h"
#include "plugin/parameters/YParameterInfo.h"

#include <algorithm>

/// Turns a mode's value, 0..1, into a swing, -1..1: along a straight line, or along a stretch of the LFO's shape.
struct YLFOProjection {
    /// On a sine, the defaults rise from trough to crest.
    static constexpr YParameterRange kPhaseRange = YParameters::Continuous(0, 1, 0.75);
    static constexpr YParameterRange kIntervalRange = YParameters::Continuous(0, 2, 0.5);

    /// Where the stretch starts and how long it is, in cycles.
    const YParameterInfo &phase, &interval;
    std::atomic<bool> enabled = false;

    double Apply(double value, const YSignalGenerator& shape) const {
        return enabled ? shape.LookupWave(value * interval.Value() + phase.Value())
                       : std::clamp(2 * value - 1, -1.0, 1.0);
    }
    /// An absent key means on, though a new modulator starts with it off.
    void Store(const YStoreContext& context) { context.Store("Project", enabled, true); }
};
