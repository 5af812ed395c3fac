#include "dsp/filters/BiquadChain.h"

#include "dsp/kernels/FloatKernels.h"

#include <algorithm>
#include <cmath>
#include <emmintrin.h>

using YAudioFilters::Filter;

// Two channels ride in the two lanes of an SSE2 register. A chunk of them is widened to doubles once, passes through
// the sections a few at a time while it stays in the first-level cache, and is narrowed once.
//
// Multiplications set the pace, so each section's numerator is divided by its b0, which saves one in five. Within a
// pass the signal then counts in units of the product of the b0 so far, which is multiplied back in at the end.
namespace {

using Frame = __m128d;

constexpr int kChunkFrames = 256;

/// Enough sections to fill the time that each waits for its own last output, and few enough for the registers.
constexpr int kSectionsPerPass = sizeof(void*) == 8 ? 6 : 3;

/// Stands in for a b0 of zero, far below the resolution of the other coefficients.
constexpr double kSmallestB0 = 1e-30;

struct Lane {
    const Filter* sections;
    YBiquadState* states;
};

struct Coefficients {
    Frame b1, b2, minusA1, minusA2;
};

/// The last two samples at the joint between two sections: the outputs of one are the inputs of the next.
struct History {
    Frame newer, older;
};

void Widen(Frame* frames, const float* first, const float* second, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128 a = _mm_loadu_ps(first + i), b = _mm_loadu_ps(second + i);
        const __m128 low = _mm_unpacklo_ps(a, b), high = _mm_unpackhi_ps(a, b);
        frames[i] = _mm_cvtps_pd(low);
        frames[i + 1] = _mm_cvtps_pd(_mm_movehl_ps(low, low));
        frames[i + 2] = _mm_cvtps_pd(high);
        frames[i + 3] = _mm_cvtps_pd(_mm_movehl_ps(high, high));
    }
    for (; i < count; ++i)
        frames[i] = Frame{first[i], second[i]};
}

void Narrow(const Frame* frames, float* first, float* second, int count) {
    const __m128 guard = _mm_set1_ps(kDenormalGuard);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128 low = _mm_unpacklo_ps(_mm_cvtpd_ps(frames[i]), _mm_cvtpd_ps(frames[i + 1]));
        const __m128 high = _mm_unpacklo_ps(_mm_cvtpd_ps(frames[i + 2]), _mm_cvtpd_ps(frames[i + 3]));
        _mm_storeu_ps(first + i, _mm_movelh_ps(low, high) + guard);
        _mm_storeu_ps(second + i, _mm_movehl_ps(high, low) + guard);
    }
    for (; i < count; ++i) {
        first[i] = static_cast<float>(frames[i][0]) + kDenormalGuard;
        second[i] = static_cast<float>(frames[i][1]) + kDenormalGuard;
    }
}

/// Whether each section's past inputs are the past outputs of the one before. They are not just after a section has
/// joined the chain, or has been reset alone.
bool IsJoined(const YBiquadState* states, int sections) {
    for (int k = 1; k < sections; ++k)
        if (states[k].x1 != states[k - 1].y1 || states[k].x2 != states[k - 1].y2 ||
            states[k].xUnit != states[k - 1].yUnit)
            return false;
    return true;
}

/// Filters one frame. Each result replaces the older sample at its joint, so that two steps with the roles swapped
/// move no history between registers.
template <int Sections, Frame History::*Newer, Frame History::*Older>
[[gnu::always_inline]] inline Frame Step(const Coefficients* sections, History* joints, Frame x) {
#pragma GCC unroll 8
    for (int k = 0; k < Sections; ++k) {
        const Coefficients& c = sections[k];
        History &in = joints[k], &out = joints[k + 1];
        const Frame past = c.b2 * in.*Older + c.b1 * in.*Newer + c.minusA2 * out.*Older;
        in.*Older = x;
        x = past + x + c.minusA1 * out.*Newer;
    }
    return joints[Sections].*Older = x;
}

void Remember(YBiquadState& state, int lane, History in, History out) {
    state = {in.newer[lane], in.older[lane], out.newer[lane], out.older[lane], state.xUnit, state.yUnit};
}

double GetB0(const Filter& section) {
    return std::abs(section.b0) < kSmallestB0 ? kSmallestB0 : section.b0;
}

template <int Sections>
void RunJoined(Lane first, Lane second, Frame* frames, int count) {
    Coefficients sections[Sections];
    History joints[Sections + 1];
    Frame unit = {1, 1};
#pragma GCC unroll 8
    for (int k = 0; k < Sections; ++k) {
        const Filter &a = first.sections[k], &b = second.sections[k];
        const Frame b0 = {GetB0(a), GetB0(b)}, inverse = 1 / b0, inputUnit = unit;
        sections[k] = {Frame{a.b1, b.b1} * inverse, Frame{a.b2, b.b2} * inverse, -Frame{a.a1, b.a1},
                       -Frame{a.a2, b.a2}};
        unit *= b0;

        YBiquadState &stateA = first.states[k], &stateB = second.states[k];
        stateA.SetUnits(inputUnit[0], unit[0]);
        stateB.SetUnits(inputUnit[1], unit[1]);
        joints[k + 1] = {Frame{stateA.y1, stateB.y1}, Frame{stateA.y2, stateB.y2}};
    }
    joints[0] = {Frame{first.states->x1, second.states->x1}, Frame{first.states->x2, second.states->x2}};

    const Frame guard = _mm_set1_pd(kDenormalGuard);
    for (; count >= 2; count -= 2, frames += 2) {
        frames[0] = unit * Step<Sections, &History::newer, &History::older>(sections, joints, frames[0] + guard);
        frames[1] = unit * Step<Sections, &History::older, &History::newer>(sections, joints, frames[1] + guard);
    }
    if (count == 1) {
        frames[0] = unit * Step<Sections, &History::newer, &History::older>(sections, joints, frames[0] + guard);
#pragma GCC unroll 8
        for (History& joint : joints)
            joint = {joint.older, joint.newer};
    }

#pragma GCC unroll 8
    for (int k = 0; k < Sections; ++k) {
        Remember(first.states[k], 0, joints[k], joints[k + 1]);
        Remember(second.states[k], 1, joints[k], joints[k + 1]);
    }
}

/// Two frames, section by section, bring the histories back into agreement. Answers the frames used.
int Join(int sections, Lane first, Lane second, Frame* frames, int count) {
    count = std::min(count, 2);
    for (int k = 0; k < sections; ++k) {
        YBiquadState a = first.states[k], b = second.states[k];
        for (int i = 0; i < count; ++i)
            frames[i] = Frame{first.sections[k].Process(a, frames[i][0]), second.sections[k].Process(b, frames[i][1])};
        first.states[k] = a;
        second.states[k] = b;
    }
    return count;
}

template <int Most = kSectionsPerPass>
void RunPass(int sections, Lane first, Lane second, Frame* frames, int count) {
    if constexpr (Most > 1)
        if (sections < Most)
            return RunPass<Most - 1>(sections, first, second, frames, count);
    const bool joined = IsJoined(first.states, Most) && IsJoined(second.states, Most);
    const int done = joined ? 0 : Join(Most, first, second, frames, count);
    if (done < count)
        RunJoined<Most>(first, second, frames + done, count - done);
}

} // namespace

void ProcessBiquadPair(std::span<const Filter> firstSections, const YBiquadChannel& first,
                       std::span<const Filter> secondSections, const YBiquadChannel& second, int count) {
    const int sections = static_cast<int>(firstSections.size());
    if (sections == 0) {
        CopyFloats(first.destination, first.source, count);
        CopyFloats(second.destination, second.source, count);
        return;
    }
    Frame frames[kChunkFrames];
    for (int offset = 0; offset < count; offset += kChunkFrames) {
        const int length = std::min(count - offset, kChunkFrames);
        Widen(frames, first.source + offset, second.source + offset, length);
        // The passes share the sections evenly: a last pass of one section would mostly wait.
        for (int k = 0, passes = (sections + kSectionsPerPass - 1) / kSectionsPerPass; passes > 0; --passes) {
            const int taken = (sections - k) / passes;
            RunPass(taken, {&firstSections[k], first.states + k}, {&secondSections[k], second.states + k}, frames,
                    length);
            k += taken;
        }
        Narrow(frames, first.destination + offset, second.destination + offset, length);
    }
}

void ProcessBiquads(std::span<const Filter> sections, std::span<const YBiquadChannel> channels, int count) {
    // A channel without a partner rides in both lanes.
    for (std::size_t i = 0; i < channels.size(); i += 2)
        ProcessBiquadPair(sections, channels[i], sections, channels[std::min(i + 1, channels.size() - 1)], count);
}
