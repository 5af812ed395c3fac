/*
 * Times the adapter around an effect that only copies its input, so that the cost is that of the
 * frame and not of any signal processing. CopyAndAdd does the least such a frame could do, by
 * hand, on the same kind of StereoBlock. Frame sends that block through ProcessAudio with the
 * parameter at rest or moved before each block. The others time creating an instance and storing
 * its state.
 */
#include "base/xml/YStoreContext.h"
#include "dsp/kernels/FloatKernels.h"
#include "plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "plugin/effect/YAudioEffectPlugin.h"

#include <benchmark/benchmark.h>
#include <cstring>

namespace {

constexpr YParameterSpec kParameters[] = {
    {.id = "level", .name = "Level", .range = YParameters::Continuous(0, 1, 0), .flags = YParameters::Interpolated}};

struct PassThrough : YAudioEffectPlugin {
    PassThrough() : YAudioEffectPlugin(kParameters) {}
    void Process(const YTransport&, const float* const* inputs, float* const* outputs, int count) override {
        CopyInputToOutput(inputs, outputs, count);
    }
};

struct Plugin : YAudioEffectPluginToAudioPluginAdapter {
    Plugin() { Initialize("Benchmark", YEffectInterface<PassThrough>); }
};

// One allocation holds two inputs and then two outputs: for a length of 64 they start at 0, 64,
// 128 and 192. The pointers lead into samples, so a copied StereoBlock would still point into the
// original.
struct StereoBlock {
    explicit StereoBlock(int length) : samples(4 * length, 0.5f) {
        for (int c = 0; c < 2; ++c) {
            inputs[c] = &samples[c * length];
            outputs[c] = &samples[(2 + c) * length];
        }
    }
    std::vector<float> samples;
    float *inputs[kMaxChannels] = {}, *outputs[kMaxChannels] = {};
};

/// The yardstick: the frame around a pass-through effect may cost ten times this.
void CopyAndAdd(benchmark::State& state) {
    const int length = int(state.range(0));
    StereoBlock block(length);
    for (auto _ : state) {
        for (int c = 0; c < 2; ++c) {
            std::memcpy(block.outputs[c], block.inputs[c], length * sizeof(float));
            // Applied to the output after the copy, so the input stays the same for each pass.
            AddScalarInPlace(block.outputs[c], length, kDenormalGuard);
        }
        benchmark::ClobberMemory();
    }
}

void Frame(benchmark::State& state, bool automated) {
    const int length = int(state.range(0));
    StereoBlock block(length);
    Plugin plugin;
    // The counter makes the parameter alternate between 1 and 0, the ends of its range, so each
    // automated block begins with a real change.
    for (int n = 0; [[maybe_unused]] auto _ : state) {
        if (automated)
            plugin.SetParameter(0, ++n % 2);
        plugin.ProcessAudio(block.inputs, block.outputs, length);
    }
}

void CreateInstance(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(std::make_unique<Plugin>());
}

/// For this long a block may have to wait.
void SaveState(benchmark::State& state) {
    Plugin plugin;
    for (auto _ : state) {
        // A fresh context for each pass keeps stored data from piling up; building and destroying
        // it is part of the time.
        YStoreContext context("settings");
        plugin.Store(context);
    }
}

} // namespace

BENCHMARK(CopyAndAdd)->Arg(64)->Arg(512);
BENCHMARK_CAPTURE(Frame, Steady, false)->Arg(64)->Arg(512);
BENCHMARK_CAPTURE(Frame, Gliding, true)->Arg(512);
BENCHMARK(CreateInstance)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveState)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
