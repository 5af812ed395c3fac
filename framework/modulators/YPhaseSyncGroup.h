#pragma once

/// Keeps the oscillators of one sync group in step. A member whose own rate differs from the group's takes the lead
/// for a sub-block, if nobody else has it; the others follow. Phases are in cycles, and steps in cycles per sample.
class YPhaseSyncGroup {
public:
    static constexpr int kCount = 4;

    /// Before each sub-block.
    void Roll();
    /// For each running member, in a fixed order. Replaces the phase and the step of one that follows.
    void Join(double& phase, double& step, int count);

private:
    bool hasLeader_ = false;
    /// How many members have joined in this sub-block, and how many had before the leader.
    int joined_ = 0, leaderPlace_ = 0;
    double phase_ = 0, nextPhase_ = 0, step_ = 0;
};
