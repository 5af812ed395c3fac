/*
 * Turns stage settings into one curve measured in samples, and moves each voice's PlayState along
 * it. ComputeADSR sets the stage ends first, because both shape builders place their points by
 * them, and then hands the curve to computer_. Start, Next and Release compare a position with the
 * same stage ends, so curve and ends must change together. Voices share the curve and its
 * computer; only position and release marker are their own.
 */
#include "dsp/envelopes/YADSR.h"

#include "base/threads/YLock.h"
#include "base/xml/YStoreContext.h"

#include <cmath>

namespace {

/// The sustain stage's length on the curve, in seconds. A held note waits at its start.
constexpr double SustainTime = 0.05;

struct StoredParameter {
    const char* name;
    YADSR::Parameter index;
    double low, high;
};

constexpr StoredParameter CommonParameters[] = {
    {"Attack", YADSR::Attack, 0, YADSR::MaxTime},
    {"Release", YADSR::ReleaseTime, 0, YADSR::MaxTime},
};

constexpr StoredParameter PlainShapeParameters[] = {
    {"Delay", YADSR::Delay, 0, YADSR::MaxTime}, {"Hold", YADSR::Hold, 0, YADSR::MaxTime},
    {"Decay", YADSR::Decay, 0, YADSR::MaxTime}, {"AttackShape", YADSR::AttackShape, -1, 1},
    {"DecayShape", YADSR::DecayShape, -1, 1},   {"ReleaseShape", YADSR::ReleaseShape, -1, 1},
    {"Sustain", YADSR::Sustain, 0, 1},          {"Smoothing", YADSR::Smoothing, 0, 1},
};

} // namespace

YADSR::YADSR() {
    customAttack.AddEndPoints(0, 0.5);
    customAttack.InsertPoint({.x = 0.5, .y = 1});
    customRelease.AddEndPoints(1, 0);

    // Room for the plain shape with all its stages, and for a switch to the custom one: automation never allocates.
    scaledRelease_ = customRelease;
    // Seven is the most that BuildPlainShape adds: the start and six stage ends. Computing them
    // once reserves the segments as well.
    envelope_.points.resize(7);
    computer_.Compute(envelope_);
    ComputeADSR();
}

void YADSR::ComputeADSR() {
    // A load gets here while Store already holds lock_, so the lock must be one that its owner can
    // take again.
    const YMutexLocker locker(lock_);
    const auto length = [&](Parameter stage) { return sampleRate * parameters[stage]; };
    const auto plainLength = [&](Parameter stage) { return customShape ? 0 : length(stage); };
    ends_.delay = plainLength(Delay);
    ends_.attack = ends_.delay + length(Attack);
    ends_.hold = ends_.attack + plainLength(Hold);
    ends_.decay = ends_.hold + plainLength(Decay);
    // With the default settings at 44100 Hz, the attack ends at 441, the decay at 882, the sustain
    // at 3087 and the release at 5292.
    ends_.sustain = ends_.decay + sampleRate * SustainTime;
    ends_.release = ends_.sustain + length(ReleaseTime);

    if (customShape)
        BuildCustomShape();
    else
        BuildPlainShape();
    computer_.Compute(envelope_);
}

void YADSR::BuildPlainShape() {
    // Moving the points out and back keeps their memory, while the other fields return to their
    // defaults after a custom shape.
    envelope_ = {.points = std::move(envelope_.points), .maxX = ends_.release};
    envelope_.points.clear();
    const auto add = [&](double x, double y, double curvature, double left = 0, double right = 0) {
        envelope_.points.push_back({.x = x, .y = y, .flags = 0, .c = curvature, .smoothX1 = left, .smoothX2 = right});
    };
    const double smoothing = parameters[Smoothing], sustain = parameters[Sustain];

    add(0, 0, -parameters[AttackShape]);
    if (ends_.delay > 0)
        add(ends_.delay, 0, -parameters[AttackShape], smoothing, smoothing);
    add(ends_.attack, 1, parameters[DecayShape], smoothing, smoothing);
    if (ends_.hold - 1e-20 > ends_.attack)
        add(ends_.hold, 1, parameters[DecayShape], smoothing, smoothing);
    // Only the side before this point is rounded, so the curve has reached the sustain level at
    // ends_.decay, where a held note waits. At sustain 1 the level is flat from the peak on and
    // needs no point.
    if (sustain != 1)
        add(ends_.decay, sustain, 0, smoothing);
    add(ends_.sustain, sustain, parameters[ReleaseShape]);
    add(ends_.release, 0, 0);
}

void YADSR::BuildCustomShape() {
    envelope_ = customAttack;
    envelope_.minX = 0;
    envelope_.maxX = ends_.release;
    for (YEnvelopePoint& point : envelope_.points)
        point.x *= ends_.attack;

    // The release starts at the level where the attack ends.
    scaledRelease_ = customRelease;
    std::vector<YEnvelopePoint>& release = scaledRelease_.points;
    // A release that starts at zero cannot be scaled to another level, so it keeps its own.
    const bool canJoin = !envelope_.points.empty() && !release.empty() && std::abs(release[0].y) >= 1e-50;
    const double gain = canJoin ? envelope_.points.back().y / release[0].y : 1;
    scaledRelease_.minY *= gain;
    scaledRelease_.maxY *= gain;
    for (YEnvelopePoint& point : release) {
        point.x = ends_.sustain + point.x * sampleRate * parameters[ReleaseTime];
        point.y *= gain;
    }
    // Pulls the lowest value down to the scaled minY. With a gain of 0.5 and minY 0, a release
    // drawn from 1 to 0.2 becomes 0.5 to 0.1 above, and 0.5 to 0 here.
    scaledRelease_.FitValues();

    envelope_.points.insert(envelope_.points.end(), release.begin(), release.end());
    // Pieces squeezed together may leave points without room: at attack time 0 the default
    // attack's middle point is dropped.
    envelope_.ClampPoints();
}

// A finished or new voice begins at startPosition. One that is still before the end of its hold
// just carries on, and any pending release is cancelled.
void YADSR::Start(PlayState& state, double startPosition) {
    if (state.position >= ends_.release)
        state.position = startPosition;
    else if (state.position >= ends_.hold)
        state.position = FindLevelInAttack(computer_.ValueAt(state.position));
    state.releaseMarker = PlayState::Never;
}

double YADSR::FindLevelInAttack(double level) {
    double low = ends_.delay, high = ends_.attack;
    if (!customShape && std::abs(parameters[AttackShape]) < 1e-50)
        return low + level * (high - low);

    // Bisection relies on the curve rising towards the level. Twenty halvings narrow an attack of
    // 441 samples to less than 0.001 sample.
    for (int i = 0; i < 20; ++i) {
        const double middle = (low + high) / 2;
        (computer_.ValueAt(middle) < level ? low : high) = middle;
    }
    return (low + high) / 2;
}

// The marker is the sustain left once the decay has ended. With the decay ending at 882, position
// 800 and offset 100 leave 18 samples; a negative result means that the release follows the decay
// at once.
void YADSR::Release(PlayState& state, double offset) const {
    if (state.position < ends_.release)
        state.releaseMarker = state.position < ends_.decay ? offset - (ends_.decay - state.position) : offset;
}

double YADSR::Next(PlayState& state, double step) {
    const double level = computer_.ValueAt(state.position);
    if (state.position < ends_.decay) {
        // A step longer than the sustain stage must not carry a held note past it.
        const double next = state.position + step;
        state.position = next < ends_.sustain ? next : ends_.decay;
    } else if (state.position >= ends_.sustain) {
        state.position += step;
    } else if (state.releaseMarker >= 1) {
        // The position stands still while the marker runs down. Never is so large that subtracting
        // a step does not change it, so an unreleased note holds on.
        state.releaseMarker -= step;
    } else {
        state.position = ends_.sustain;
    }
    return level;
}

void YADSR::Store(YStoreContext& context) {
    const YMutexLocker locker(context.IsLoading() ? lock_ : nullptr);
    const auto store = [&](std::span<const StoredParameter> table) {
        for (const StoredParameter& entry : table)
            context.StoreClamped(entry.name, parameters[entry.index], entry.low, entry.high);
    };

    store(CommonParameters);
    // Must come before the branch, which on a load depends on the value just read.
    context.Store("CustomShape", customShape, false);
    if (customShape) {
        customAttack.SerializeChild(context, "EnvelopeAttack");
        customRelease.SerializeChild(context, "EnvelopeRelease");
    } else {
        store(PlainShapeParameters);
    }
    if (context.IsLoading())
        ComputeADSR();
}
