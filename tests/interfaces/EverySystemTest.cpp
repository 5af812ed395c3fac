#include "tests/support/Effect.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

// Every build must sound like the Linux one. The Linux build writes what each effect makes of a fixed sound at its
// defaults into a folder of its own; a Windows build beside it reads that folder and must match to within 1e-4.
// So the Linux build's tests run first, and a Windows build without one beside it skips the comparison.
namespace YTest {
namespace {

constexpr int kFrames = 8192;
constexpr double kTolerance = 1e-4;

/// Those whose sound depends on nothing but their input and settings. The noise generator draws a new sequence for
/// each instance, so no two instances, on one system or two, sound alike.
std::vector<std::string> DeterministicPlugins() {
    std::vector<std::string> names = PluginNames();
    std::erase(names, "YNoiseGenerator");
    return names;
}

std::string SoundFile(const std::string& name) {
#ifdef _WIN32
    return "Z:" TAVOLIN_LINUX_SOUNDS "/" + name + ".f32";
#else
    return TAVOLIN_LINUX_SOUNDS "/" + name + ".f32";
#endif
}

/// Both channels, one after the other.
std::vector<float> Sound(const std::string& name) {
    const YChannels noise{Noise(0.5, kFrames, 1), Noise(0.5, kFrames, 2)};
    const YChannels sound = Effect(name).Render(noise);
    std::vector<float> samples;
    for (const auto& channel : sound)
        samples.insert(samples.end(), channel.begin(), channel.end());
    return samples;
}

#ifndef _WIN32

TEST(EverySystem, WritesTheLinuxSoundOfEachDeterministicEffect) {
    std::filesystem::create_directories(TAVOLIN_LINUX_SOUNDS);
    for (const std::string& name : DeterministicPlugins()) {
        const std::vector<float> samples = Sound(name);
        ASSERT_TRUE(std::all_of(samples.begin(), samples.end(), [](float x) { return std::isfinite(x); })) << name;
        // A second instance must sound the same, or no other system could.
        EXPECT_EQ(Sound(name), samples) << name;
        std::ofstream file(SoundFile(name), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(samples.size() * sizeof(float)));
        ASSERT_TRUE(file.good()) << SoundFile(name);
    }
}

#else

TEST(EverySystem, SoundsLikeLinuxAtTheDefaults) {
    if (!std::filesystem::exists(SoundFile(DeterministicPlugins().front())))
        GTEST_SKIP() << "no Linux build's sounds in " << TAVOLIN_LINUX_SOUNDS;
    for (const std::string& name : DeterministicPlugins()) {
        const std::vector<float> samples = Sound(name);
        std::vector<float> expected(samples.size());
        std::ifstream file(SoundFile(name), std::ios::binary);
        ASSERT_TRUE(
            file.read(reinterpret_cast<char*>(expected.data()), std::streamsize(expected.size() * sizeof(float))))
            << name << " has no Linux sound";
        double largest = 0;
        int where = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            const double difference = std::abs(double(samples[i]) - expected[i]);
            if (!(difference <= largest)) {
                largest = std::isfinite(difference) ? difference : INFINITY;
                where = int(i);
            }
        }
        EXPECT_LE(largest, kTolerance) << name << " differs most in channel " << where / kFrames << " at frame "
                                       << where % kFrames;
    }
}

#endif

} // namespace
} // namespace YTest
