/*
 * Draws a random curve through numbered points, each of which is a hash of its number. `Process`
 * turns the song position, or its own clock where there is none, into a place between two points
 * and interpolates there. Only the clock is kept between calls.
 */
#include "modulators/YLFORandomizer.h"

#include "plugin/effect/YTransport.h"

#include <cmath>

namespace {

using namespace YParameters;

constexpr YLFORecordSpec kRandomizerRecords[] = {
    {"LFOModulation", "Randomizer - LFO modulation", Continuous(0, 1, 0), 10, PercentTextCallback},
    {"Speed", "Randomizer - Speed", Continuous(-10, 10, 0), 10, PercentTextCallback},
    {"Smoothness", "Randomizer - Smoothness", Continuous(0, 1, 1), 10, PercentTextCallback},
    {"PhaseShift", "Randomizer - Phase", YLFOProjection::kPhaseRange, 10, DegreesTextCallback},
    {"IntervalSize", "Randomizer - Interval size", YLFOProjection::kIntervalRange, 10, DegreesTextCallback},
};

constexpr double kClockBeatsPerSecond = 2;
/// Beyond any song, and small enough for the number of every point to fit an integer.
constexpr double kLatestPosition = 1e15;

/// 0..1. Stored projects rely on every bit of this hash.
double GetRandomPoint(uint64_t number) {
    // The product wraps at 64 bits. Only the low 16 bits of the mix count, so 65535 gives exactly
    // 1.
    const uint64_t product = number * (uint64_t(2140155013) << 32 | 37214013);
    const uint64_t mixed = product ^ product >> 18;
    return uint16_t(mixed >> 19 ^ product) / 65535.0;
}

} // namespace

YLFORandomizer::YLFORandomizer() : records(kRandomizerRecords) {}

void YLFORandomizer::Reset() {
    records.Reset();
    projection.enabled = false;
}

void YLFORandomizer::Store(YStoreContext& context) {
    records.Store(context);
    projection.Store(context);
}

double YLFORandomizer::Process(const YTransport& transport, double seconds) {
    // The clock answers its time before this sub-block and then moves on. It stands still while
    // the host gives a position.
    const double position =
        transport.position >= 0 ? transport.position : std::exchange(clock_, clock_ + seconds * kClockBeatsPerSecond);
    // At speed -1, position 9 is place 4.5. At speed 10 the latest position becomes about 1.02e18,
    // still within `int64_t`.
    const double place = std::exp2(records[Speed].Value()) * std::min(position, kLatestPosition);
    const auto first = int64_t(place);
    const double f = place - double(first);
    const double p0 = GetRandomPoint(first), p1 = GetRandomPoint(first + 1), p2 = GetRandomPoint(first + 2),
                 p3 = GetRandomPoint(first + 3);

    // Catmull-Rom, from p1 to p2.
    const double spline =
        p1 + f * ((p2 - p0) / 2 + f * (p0 + 2 * p2 - (p3 + 5 * p1) / 2 + f * (p3 + 3 * (p1 - p2) - p0) / 2));
    // The spline can also dip below 0, and only that side is cut off.
    return std::max(std::lerp(std::lerp(p1, p2, f), spline, records[Smoothness].Value()), 0.0);
}
