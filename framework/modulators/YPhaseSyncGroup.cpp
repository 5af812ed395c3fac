#include "modulators/YPhaseSyncGroup.h"

#include <cmath>

void YPhaseSyncGroup::Roll() {
    // A leader that has stopped running must not hold the others to its rate.
    if (joined_ <= leaderPlace_)
        hasLeader_ = false;
    phase_ = nextPhase_;
    joined_ = 0;
}

void YPhaseSyncGroup::Join(double& phase, double& step, int count) {
    if (joined_ == leaderPlace_)
        hasLeader_ = false;
    const bool leads = !hasLeader_ && step != step_;
    if (leads) {
        hasLeader_ = true;
        leaderPlace_ = joined_;
        step_ = step;
    }
    if (leads || joined_ == 0) {
        phase_ = phase;
        nextPhase_ = std::fmod(phase + count * step_, 1);
    }
    phase = phase_;
    step = step_;
    ++joined_;
}
