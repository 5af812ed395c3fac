/*
 * Times what modulators add to a stereo block of a plain gain effect, and to creating a plug-in.
 * Plugin puts the effect into the adapter, with or without a function that creates modulators.
 * Block then leaves them idle or switches one on in a given mode before the timed loop starts. The
 * cases without modulators are the base to subtract.
 */
#include "modulators/YLFOBank.h"
#include "modulators/YModulators.h"
#include "plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "plugin/effect/YAudioEffectPlugin.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr YParameterSpec kParameters[] = {{.id = "gain", .name = "Gain", .range = YParameters::Continuous(-24, 24, 1)}};

struct Gain : YAudioEffectPlugin {
    Gain() : YAudioEffectPlugin(kParameters) {}
    void Process(const YTransport&, const float* const* inputs, float* const* outputs, int count) override {
        MixWithParameterGain(Parameter(0), inputs, outputs, count);
    }
};

struct Plugin : YAudioEffectPluginToAudioPluginAdapter {
    explicit Plugin(bool withModulators) {
        Initialize("Benchmark", YEffectInterface<Gain>,
                   {.createModulators = withModulators ? CreateModulators : nullptr});
    }
};

/// A stereo block of 512 frames.
void Block(benchmark::State& state, bool withModulators, std::optional<YLFO::Mode> running) {
    Plugin plugin(withModulators);
    if (running) {
        // The bank is dereferenced unchecked, so a mode may be passed only along with
        // withModulators, as the cases below do.
        YLFO& modulator = (*YLFOBank::Of(plugin))[0];
        modulator.targets[0].enabled = true;
        modulator.SetMode(*running);
        modulator.SetEnabled(true);
    }
    std::array<float, 512> input, left, right;
    // One period is 128 samples, so the block holds exactly four. Repeating it gives an unbroken
    // tone that peaks at 0.5.
    for (int i = 0; float& sample : input)
        sample = std::sin(float(i++) * 3.14159265f / 64) / 2;
    // Both channels read the same samples; the entries after the first two are null.
    const float* inputs[kMaxChannels] = {input.data(), input.data()};
    float* outputs[kMaxChannels] = {left.data(), right.data()};
    for (auto _ : state)
        plugin.ProcessAudio(inputs, outputs, int(input.size()));
}

void CreateInstance(benchmark::State& state, bool withModulators) {
    // The pointer dies at once, so destruction is counted too.
    for (auto _ : state)
        benchmark::DoNotOptimize(std::make_unique<Plugin>(withModulators));
}

} // namespace

BENCHMARK_CAPTURE(Block, WithoutModulators, false, std::nullopt);
BENCHMARK_CAPTURE(Block, SwitchedOff, true, std::nullopt);
BENCHMARK_CAPTURE(Block, Normal, true, YLFO::Mode::Normal);
BENCHMARK_CAPTURE(Block, Follower, true, YLFO::Mode::Follower);
BENCHMARK_CAPTURE(Block, Envelope, true, YLFO::Mode::Envelope);
BENCHMARK_CAPTURE(Block, Random, true, YLFO::Mode::Random);
BENCHMARK_CAPTURE(Block, Pitch, true, YLFO::Mode::Pitch);
BENCHMARK_CAPTURE(CreateInstance, WithoutModulators, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CreateInstance, WithModulators, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
