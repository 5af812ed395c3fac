/*
 * Runs a recursive mean of the squares and then an attack and release follower on its root;
 * Process and ProcessSilence advance this one state through Step, so the level carries over from
 * block to block.
 */
#include "plugins/YCompressor/YCompressorDetector.h"

#include "dsp/kernels/Denormals.h"
#include "dsp/kernels/OnePole.h"

#include <algorithm>

void YCompressorDetector::SetTimes(double rmsLength, double attack, double release, double sampleRate) {
    meanKeep_ = GetOnePoleKeep(rmsLength * sampleRate);
    attackKeep_ = GetOnePoleKeep(attack * sampleRate);
    releaseKeep_ = GetOnePoleKeep(release * sampleRate);
}

inline double YCompressorDetector::Step(double power) {
    meanSquare_ = meanKeep_ * meanSquare_ + ((1 - meanKeep_) * power + kDenormalGuard);
    const double rms = std::sqrt(meanSquare_);
    // With keeps of 0.5 and 0.9, a step from 0 to 1 yields 0.5 and 0.1, and a drop from 1 to 0
    // yields 0.5 and 0.9; the maximum takes the attack, then the release.
    const double attacked = attackKeep_ * level_ + ((1 - attackKeep_) * rms + kDenormalGuard);
    const double released = releaseKeep_ * level_ + ((1 - releaseKeep_) * rms + kDenormalGuard);
    // The quicker follower is the higher one just when the level rises, so no branch has to depend on the signal.
    level_ = attackKeep_ <= releaseKeep_ ? std::max(attacked, released) : std::min(attacked, released);
    return level_;
}

void YCompressorDetector::Process(std::span<double> values) {
    YCompressorDetector local = *this; // stays in registers
    for (double& value : values)
        value = local.Step(value);
    *this = local;
    // A NaN or an infinity would feed back into the steps that follow, so one test after the block
    // finds it.
    if (!std::isfinite(level_))
        Reset();
}

void YCompressorDetector::ProcessSilence(int count) {
    for (int i = 0; i < count; ++i)
        Step(0);
}
