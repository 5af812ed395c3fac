#include "tests/hostile/Hostile.h"

#include <fstream>

namespace YHostile {
namespace {

/// With TAVOLIN_HOSTILE_OUTPUT naming a folder, each effect whose sound is fixed by its input writes what it makes of
/// noise at its defaults there; with TAVOLIN_HOSTILE_REFERENCE naming one, it must make the same to within 1e-4.
/// So one build's output, Linux's say, judges another's.
TEST(EveryLibrary, RendersForComparison) {
    const char* output = std::getenv("TAVOLIN_HOSTILE_OUTPUT");
    const char* reference = std::getenv("TAVOLIN_HOSTILE_REFERENCE");
    const YChannels noise = StereoNoise(8192);
    for (const std::string& name : PluginNames()) {
        if (name == "YNoiseGenerator")
            continue;
        const YChannels sound = Effect(name).Render(noise);
        ASSERT_TRUE(AllFinite(sound)) << name;
        std::vector<float> samples;
        for (const auto& channel : sound)
            samples.insert(samples.end(), channel.begin(), channel.end());
        const std::streamsize bytes = std::streamsize(samples.size() * sizeof(float));
        if (output) {
            std::ofstream(std::string(output) + "/" + name + ".f32", std::ios::binary)
                .write(reinterpret_cast<const char*>(samples.data()), bytes);
        }
        if (reference) {
            std::vector<float> expected(samples.size());
            std::ifstream file(std::string(reference) + "/" + name + ".f32", std::ios::binary);
            ASSERT_TRUE(file.read(reinterpret_cast<char*>(expected.data()), bytes)) << name << " has no reference";
            EXPECT_LE(YTest::LargestDifference(samples, expected), 1e-4) << name;
        }
    }
}

} // namespace
} // namespace YHostile
