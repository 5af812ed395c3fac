#pragma once

#include "base/text/YEnumNames.h"
#include "dsp/envelopes/YEnvelopeComputer.h"
#include "dsp/kernels/YRunningAverage.h"

/// The level detector of a follower: from mean-square samples to a level that rises and falls along chosen curves.
namespace YDynamicsProcessorFollower {

/// The curve along which the level approaches the input. The custom ones take their speed from a drawn shape.
enum class Mode { Slowest, Slow, Medium, Fast, Fastest, Extreme, Custom, CustomLogarithmic };
inline constexpr const char* kModeNames[] = {"Slowest", "Slow",    "Medium", "Fast",
                                             "Fastest", "Extreme", "Custom", "Custom (logarithmic)"};
inline constexpr YEnumNames<Mode> kModes{kModeNames};

constexpr bool IsCustom(Mode mode) {
    return mode >= Mode::Custom;
}
/// An unknown name gives Fast.
Mode ModeFromName(const YString& name);

/// How the release time follows the level. It moves between the attack time, or 1 ms if that is more, and `release`.
enum class ReleaseTimeMode {
    Manual,
    Automatic,     ///< Grows while the level is above the threshold and shrinks below it, the faster the farther.
    AutomaticFast, ///< The same at a constant rate.
    Linear1,       ///< Grows with the root of the excess over the threshold.
    Linear2,       ///< Grows with the excess.
    Opto           ///< Shrinks with the excess.
};
inline constexpr const char* kReleaseTimeModeNames[] = {"Manual",   "Automatic", "Automatic fast",
                                                        "Linear 1", "Linear 2",  "Opto"};
inline constexpr YEnumNames<ReleaseTimeMode> kReleaseTimeModes{kReleaseTimeModeNames};

/// Times are in seconds, to within 1/e of a step. A time of 0 switches its stage off.
struct Settings {
    static constexpr double kMaxTime = 1, kMaxRMSLength = 0.1;

    double sampleRate = 0;
    double attack = 0.001, release = 0.01;
    /// The samples by which an automatic release time moves with each sample.
    double autoReleaseSpeed = 0.1;
    double threshold = 0.3;
    double rmsLength = 0, peakHold = 0;
    /// A running mean over `rmsLength`, instead of exponential smoothing.
    bool trueRMS = true;
    ReleaseTimeMode releaseTimeMode = ReleaseTimeMode::Manual;
    Mode attackMode = Mode::Fast, releaseMode = Mode::Fast;

    /// An absent key leaves its setting as it is.
    void Store(YStoreContext& context);
};

struct LevelState {
    /// After smoothing and hold; a mean square.
    double heldPower = 0;
    double level = 0;
    double releaseKeep = 0;
    /// In samples.
    double automaticRelease = 0;
    int samplesSinceAdaptation = 0;
    YRunningAverage runningMean;

    /// Leaves the running mean to `InitState`.
    void Clear();
    /// After this, `InitState` allocates nothing at that rate.
    void Reserve(double sampleRate) { runningMean.Reserve(Settings::kMaxRMSLength * sampleRate); }
};

/// One processor serves any number of states, one after the other. Real-time safe, except for the first `Setup` after
/// a custom shape has gained points.
class YAttackReleaseProcessor {
public:
    using Mode = YDynamicsProcessorFollower::Mode;

    /// From the distance between input and level, 0..1, to the root of the speed-up, 0..4. `Setup` takes them over.
    YEnvelope customAttackShape, customReleaseShape;

    YAttackReleaseProcessor() { ResetCustomShapes(); }

    /// Makes both flat at 1.
    void ResetCustomShapes();
    void StoreCustomShapes(YStoreContext& context);

    void Setup(const Settings& settings);
    /// Follows `Setup`. Restarts the running mean, but keeps the level.
    void InitState(LevelState& state) const;
    /// Turns mean-square values, which are never negative, into levels.
    void Process(LevelState& state, float* values, int count);

private:
    void SmoothAndHold(LevelState& state, float* values, int count) const;
    double Rise(double level, double input);
    double Fall(double level, double input, double keep);
    double AdaptReleaseTime(LevelState& state, double level) const;

    Settings settings_;
    double attackKeep_ = 0, holdKeep_ = 0, smoothingKeep_ = 0;
    bool usesRunningMean_ = false;
    YEnvelopeComputer attackShape_, releaseShape_;
};

} // namespace YDynamicsProcessorFollower
