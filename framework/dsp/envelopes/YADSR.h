#pragma once

#include "dsp/envelopes/YEnvelopeComputer.h"

#include <array>

class YLock;

/// A note's envelope: delay, attack, hold, decay, sustain and release, or two freely drawn curves.
/// Whoever changes a setting calls ComputeADSR. The play operations take no lock and are real-time safe.
class YADSR {
public:
    /// Times are in seconds, Sustain and Smoothing 0..1, and the shapes are curvatures, -1..1.
    enum Parameter {
        Delay,
        Attack,
        Hold,
        Decay,
        ReleaseTime,
        Sustain,
        Smoothing,
        AttackShape,
        DecayShape,
        ReleaseShape,
        ParameterCount
    };
    static constexpr double MaxTime = 10;

    /// Where each stage ends, in samples.
    struct StageEnds {
        double delay = 0, attack = 0, hold = 0, decay = 0, sustain = 0, release = 0;
    };

    /// One voice's place in the envelope, in samples. A new one is silent.
    struct PlayState {
        static constexpr double Never = 1e50;
        double position = Never;
        double releaseMarker = Never; ///< Counts down the sustain that is left.
    };

    std::array<double, ParameterCount> parameters{0, 0.01, 0, 0.01, 0.05, 0.5, 0, 0, 0, 0};
    double sampleRate = 44100;
    bool customShape = false;
    YEnvelope customAttack, customRelease; ///< Drawn over 0..1, and stretched to the attack and release times.

    YADSR();

    /// The lock that ComputeADSR takes; not owned, and none at first.
    void SetLock(YLock* lock) { lock_ = lock; }
    YLock* GetLock() const { return lock_; }

    void ComputeADSR();
    const YEnvelope& GetEnvelope() const { return envelope_; }
    const StageEnds& GetStageEnds() const { return ends_; }

    /// Note-on. A sounding envelope resumes from the place in its attack that has the present level.
    void Start(PlayState& state, double startPosition);
    /// Note-off, `offset` samples from now. Attack and decay are always played to their end.
    void Release(PlayState& state, double offset) const;
    /// Returns the present level, then moves on by `step` samples.
    double Next(PlayState& state, double step);

    /// Stores or loads the settings; a load takes the lock and recomputes.
    void Store(YStoreContext& context);

private:
    void BuildPlainShape();
    void BuildCustomShape();
    double FindLevelInAttack(double level);

    StageEnds ends_;
    YEnvelope envelope_, scaledRelease_;
    YEnvelopeComputer computer_;
    YLock* lock_ = nullptr;
};
