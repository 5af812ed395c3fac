/*
 * Follows the level of a signal whose power comes in sample by sample. Process first smooths and
 * holds the power in place, then takes its root and moves the level towards it with Rise or Fall,
 * on a curve chosen by the mode. Outside the manual release mode, the speed of the fall is worked
 * out anew from the level every 16 samples. Setup derives the coefficients that all states share,
 * InitState must then prepare a LevelState, and Process carries that state from block to block.
 */
#include "dsp/dynamics/YDynamicsProcessorFollower.h"

#include "base/xml/YStoreContext.h"
#include "dsp/kernels/Denormals.h"
#include "dsp/kernels/OnePole.h"

#include <algorithm>
#include <cmath>

namespace YDynamicsProcessorFollower {
namespace {

/// The release time adapts once in this many samples.
constexpr int kAdaptationInterval = 16;
/// In seconds.
constexpr double kLowestAttackFloor = 0.001, kShortestAdaptedRelease = 0.0001;
/// Stands for the room above a threshold at full scale, which is a divisor.
constexpr double kLeastHeadroom = 0.001;
// The limit for a stored autoReleaseSpeed, which is the change of the release time in samples per
// sample at a drift speed of 1.
constexpr double kFastestAutoRelease = 1000;

double Square(double value) {
    return value * value;
}

// These move a level by a share of its distance from the input, each as measured on its own scale.

double StepLinear(double level, double input, double share) {
    return level + (input - level) * std::min(share, 1.0);
}

// Moves by equal ratios, so both levels must be above 0. From 1 towards 0.01, a share of 0.5 gives
// 0.1. A share of 1 or more lands on the input without overshooting.
double StepLogarithmic(double level, double input, double share) {
    return share >= 1 ? input : level * std::exp(share * std::log(input / level));
}

// Favours the higher level: from 0 to 1, a share of 0.5 gives 0.71. StepRoot favours the lower one
// and gives 0.25.
double StepPower(double level, double input, double share) {
    return std::sqrt(StepLinear(Square(level), Square(input), share));
}

double StepRoot(double level, double input, double share) {
    return Square(StepLinear(std::sqrt(level), std::sqrt(input), share));
}

// The curve's height is squared, so 4 means 16 times the speed and 1 leaves it as it is. The small
// addition keeps the level moving where the curve is at 0.
double GetSpeedUp(YEnvelopeComputer& shape, double distance) {
    return Square(shape.ValueAt(distance)) + 1e-10;
}

void StoreMode(const YStoreContext& context, const char* key, Mode& mode) {
    YString name = kModes.NameOfValue(mode);
    if (context.Store(key, name) && context.IsLoading())
        mode = ModeFromName(name);
}

} // namespace

// A name that is not in the table becomes Fast, so unknown stored modes still load.
Mode ModeFromName(const YString& name) {
    return kModes.Find(name).value_or(Mode::Fast);
}

// The sample rate is not stored, so it has to be set separately before Setup.
void Settings::Store(YStoreContext& context) {
    context.StoreClamped("Attack", attack, 0.0, kMaxTime);
    context.StoreClamped("Release", release, 0.0, kMaxTime);
    context.StoreClamped("AutoReleaseSpeed", autoReleaseSpeed, 0.0, kFastestAutoRelease);
    context.StoreClamped("Threshold", threshold, 0.0, 1.0);
    context.StoreClamped("RMSLength", rmsLength, 0.0, kMaxRMSLength);
    context.StoreClamped("PeakHold", peakHold, 0.0, kMaxTime);
    context.Store("TrueRMS", trueRMS);
    context.StoreEnum("ReleaseTimeMode", releaseTimeMode, kReleaseTimeModes);
    StoreMode(context, "AttackMode", attackMode);
    StoreMode(context, "ReleaseMode", releaseMode);
}

void LevelState::Clear() {
    heldPower = level = releaseKeep = automaticRelease = 0;
    samplesSinceAdaptation = 0;
}

void YAttackReleaseProcessor::ResetCustomShapes() {
    for (YEnvelope* shape : {&customAttackShape, &customReleaseShape}) {
        shape->points.clear();
        shape->maxY = 4;
        shape->AddEndPoints(1, 1);
    }
}

void YAttackReleaseProcessor::StoreCustomShapes(YStoreContext& context) {
    customAttackShape.SerializeChild(context, "CustomAttackShape");
    customReleaseShape.SerializeChild(context, "CustomReleaseShape");
}

// Times are in seconds and become samples here. Call InitState for the states afterwards, since it
// relies on the settings and on the choice of mean made here.
void YAttackReleaseProcessor::Setup(const Settings& settings) {
    settings_ = settings;
    attackKeep_ = GetOnePoleKeep(settings.attack * settings.sampleRate);
    holdKeep_ = GetOnePoleKeep(settings.peakHold * settings.sampleRate);
    smoothingKeep_ = GetOnePoleKeep(settings.rmsLength * settings.sampleRate);
    // A running mean needs a window; with a length of 0 the one-pole smoothing is used instead.
    usesRunningMean_ = settings.trueRMS && settings.rmsLength > 0;
    if (IsCustom(settings.attackMode))
        attackShape_.Compute(customAttackShape);
    if (IsCustom(settings.releaseMode))
        releaseShape_.Compute(customReleaseShape);
}

// Leaves the level and the held power alone, so new settings can take over without a jump in the
// level. After Clear this call is needed in manual mode: a releaseKeep of 0 makes the level fall
// to the input at once.
void YAttackReleaseProcessor::InitState(LevelState& state) const {
    state.samplesSinceAdaptation = 0;
    if (usesRunningMean_)
        state.runningMean.SetLength(settings_.rmsLength * settings_.sampleRate);
    if (settings_.releaseTimeMode == ReleaseTimeMode::Manual)
        state.releaseKeep = GetOnePoleKeep(settings_.release * settings_.sampleRate);
}

void YAttackReleaseProcessor::SmoothAndHold(LevelState& state, float* values, int count) const {
    const double holdKeep = holdKeep_, keep = smoothingKeep_;
    double held = state.heldPower;
    for (float& value : std::span(values, count)) {
        if (usesRunningMean_)
            state.runningMean.Feed(value);
        // The one-pole smoothing starts from the held value, not from a smoothed value of its own.
        // With a keep of 0.5, a holdKeep of 0.9 and 1 held, an input of 0 gives 0.5, and the hold
        // then raises it to 0.9.
        const double smoothed = usesRunningMean_ ? state.runningMean.GetMean() : keep * held + (1 - keep) * value;
        held = std::max(smoothed, held * holdKeep);
        value = float(held);
    }
    state.heldPower = held;
}

inline double YAttackReleaseProcessor::Rise(double level, double input) {
    const double share = 1 - attackKeep_, distance = input - level;
    switch (settings_.attackMode) {
    case Mode::Slowest: return StepLogarithmic(level, input, share);
    case Mode::Slow: return StepRoot(level, input, share);
    case Mode::Medium: return StepLogarithmic(level, input, (distance + 0.9) * share);
    case Mode::Fast: break;
    case Mode::Fastest: return StepPower(level, input, share);
    case Mode::Extreme: return StepLogarithmic(level, input, (4 * distance + 0.9) * share);
    case Mode::Custom: return StepLinear(level, input, GetSpeedUp(attackShape_, distance) * share);
    case Mode::CustomLogarithmic: return StepLogarithmic(level, input, GetSpeedUp(attackShape_, distance) * share);
    }
    return StepLinear(level, input, share);
}

inline double YAttackReleaseProcessor::Fall(double level, double input, double keep) {
    const double share = 1 - keep, distance = level - input;
    switch (settings_.releaseMode) {
    case Mode::Slowest: return StepPower(level, input, share);
    case Mode::Slow: return StepLinear(level, input, share);
    case Mode::Medium: return StepRoot(level, input, share);
    case Mode::Fast: break;
    case Mode::Fastest: return StepLogarithmic(level, input, (distance + 0.9) * share);
    case Mode::Extreme: return StepLogarithmic(level, input, Square(std::max(2.1 * distance + 0.7, 0.9)) * share);
    case Mode::Custom: return StepLinear(level, input, GetSpeedUp(releaseShape_, distance) * share);
    case Mode::CustomLogarithmic: return StepLogarithmic(level, input, GetSpeedUp(releaseShape_, distance) * share);
    }
    return StepLogarithmic(level, input, share);
}

/// Answers in samples.
double YAttackReleaseProcessor::AdaptReleaseTime(LevelState& state, double level) const {
    const double rate = settings_.sampleRate, threshold = settings_.threshold;
    const double floor = std::max(settings_.attack, kLowestAttackFloor) * rate, release = settings_.release * rate;
    const double excess = level - threshold, headroom = std::max(1 - threshold, kLeastHeadroom);

    // Changes the stored time by an amount for the 16 samples since the last call. A speed of 10
    // and an excess of 0.5 add 80 samples. Above the threshold only the upper limit applies, and
    // otherwise only the lower.
    const auto drift = [&](double speed) {
        const double time = state.automaticRelease + kAdaptationInterval * settings_.autoReleaseSpeed * speed;
        return state.automaticRelease = excess > 0 ? std::min(time, release) : std::max(time, floor);
    };
    // The excess can be larger than the headroom. With a threshold of 0.5 and an excess of 0.8 the
    // ratio is 1.6, which takes Opto from 1000 past 100 to -440, so a least time is needed. At a
    // threshold of 0 the ratio stays within 1.
    const auto blend = [&](double quiet, double loud) {
        const double time = quiet + (loud - quiet) * std::clamp(excess, 0.0, 1.0) / headroom;
        return threshold > 0 ? std::max(time, kShortestAdaptedRelease * rate) : time;
    };
    switch (settings_.releaseTimeMode) {
    case ReleaseTimeMode::Manual: break;
    case ReleaseTimeMode::Automatic: return drift(excess);
    case ReleaseTimeMode::AutomaticFast: return drift(excess > 0 ? 1 : -1);
    // The root makes the time grow early: a quarter of the headroom already gives half the way
    // from floor to release.
    case ReleaseTimeMode::Linear1: return floor + (release - floor) * std::sqrt(std::max(excess, 0.0) / headroom);
    case ReleaseTimeMode::Linear2: return blend(floor, release);
    case ReleaseTimeMode::Opto: return blend(release, floor);
    }
    return release;
}

// Takes powers, which must not be negative because of the root, and overwrites them with levels.
void YAttackReleaseProcessor::Process(LevelState& state, float* values, int count) {
    SmoothAndHold(state, values, count);

    // The guard also keeps the logarithmic curves away from 0.
    double level = state.level + kDenormalGuard;
    const bool adapts = settings_.releaseTimeMode != ReleaseTimeMode::Manual;
    for (float& value : std::span(values, count)) {
        const double input = std::sqrt(value) + kDenormalGuard;
        level = input > level ? Rise(level, input) : Fall(level, input, state.releaseKeep);
        // A linear step from far above can round to below the input.
        level = std::max<double>(level, kDenormalGuard);
        // The count lives in the state, so the adaptation does not depend on the block size. The
        // new keep first applies to the next sample.
        if (adapts && ++state.samplesSinceAdaptation == kAdaptationInterval) {
            state.samplesSinceAdaptation = 0;
            state.releaseKeep = GetOnePoleKeep(AdaptReleaseTime(state, level));
        }
        value = float(level);
    }
    state.level = level;
}

} // namespace YDynamicsProcessorFollower
