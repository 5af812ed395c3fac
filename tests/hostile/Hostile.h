#pragma once

#include "tests/support/Effect.h"
#include "tests/support/Emulation.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

// A suite that drives every built library through both interfaces as the least careful host would.
namespace YHostile {

using namespace YTest;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

/// How much work each test does: 1 in CI, more when TAVOLIN_HOSTILE_SCALE asks, less under emulation and sanitizers.
inline double Scale() {
    if (const char* text = std::getenv("TAVOLIN_HOSTILE_SCALE"))
        return std::max(0.01, std::atof(text));
    return std::getenv("TAVOLIN_EMULATED") || kSanitized ? 0.2 : 1;
}

/// At least one.
inline int Scaled(double count) {
    return std::max(1, int(std::lround(count * Scale())));
}

struct Case {
    std::string name;
    YHostInterface kind;
};

inline std::vector<Case> EveryCase() {
    std::vector<Case> cases;
    for (const std::string& name : PluginNames())
        for (const YHostInterface kind : {YHostInterface::VST2, YHostInterface::VST3})
            cases.push_back({name, kind});
    return cases;
}

inline std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name + (info.param.kind == YHostInterface::VST2 ? "_vst2" : "_vst3");
}

class Hostile : public testing::TestWithParam<Case> {
protected:
    const std::string& Name() const { return GetParam().name; }
    /// As a workstation plays: with a deadline on each block.
    Effect Make(YHostSetup setup = {.realtime = true}) const { return Effect(Name(), setup, GetParam().kind); }
    /// The effects whose sound is drawn at random, and differs between instances.
    bool IsRandom() const { return Name() == "YNoiseGenerator"; }
};

inline bool AllFinite(const YChannels& channels) {
    for (const auto& channel : channels)
        for (const float sample : channel)
            if (!std::isfinite(sample))
                return false;
    return true;
}

inline double LargestDifference(const YChannels& a, const YChannels& b) {
    double largest = 0;
    for (size_t channel = 0; channel < std::min(a.size(), b.size()); ++channel)
        largest = std::max(largest, YTest::LargestDifference(a[channel], b[channel]));
    return largest;
}

/// Stereo noise, different in each channel.
inline YChannels StereoNoise(int length, unsigned seed = 1) {
    return {Noise(0.5, length, seed), Noise(0.5, length, seed + 1)};
}

} // namespace YHostile
