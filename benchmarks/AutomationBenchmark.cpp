#include "tests/support/PluginFiles.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

// What a block costs while the host automates a setting that reshapes an oscillator or an LFO, in the library as a
// host loads it. The worst block counts: that is the one that drops out.
namespace {

/// By the full name, which VST 2 cuts short; both interfaces number the parameters alike.
int FindParameterNamed(const std::string& name, const std::string& part) {
    const auto plugin = YHostedPlugin::Load(YTest::PluginPath(name, YHostInterface::VST3), YHostInterface::VST3);
    for (int index = 0; index < plugin->GetParameterCount(); ++index)
        if (plugin->GetParameterName(index).find(part) != std::string::npos)
            return index;
    return -1;
}

void AutomatedShape(benchmark::State& state, const std::string& name, YHostInterface kind, const std::string& part) {
    const int frames = int(state.range(0));
    const auto plugin =
        YHostedPlugin::Load(YTest::PluginPath(name, kind), kind, {.blockSize = frames, .realtime = true});
    const int parameter = FindParameterNamed(name, part);
    if (parameter < 0) {
        state.SkipWithError("no such parameter");
        return;
    }
    YChannels inputs(2, std::vector<float>(frames, 0.25f)), outputs(2, std::vector<float>(frames));
    float* in[] = {inputs[0].data(), inputs[1].data()};
    float* out[] = {outputs[0].data(), outputs[1].data()};
    for (int block = 0; block < 50; ++block)
        plugin->Process(in, out, frames);

    double worst = 0;
    int block = 0;
    for (auto _ : state) {
        plugin->SetParameter(parameter, 0.3 + 0.4 * (block++ % 16) / 15.0);
        const auto start = std::chrono::steady_clock::now();
        plugin->Process(in, out, frames);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        benchmark::DoNotOptimize(outputs[0].data());
    }
    state.counters["worst_ms"] = worst * 1e3;
}

const bool registered = [] {
    const std::pair<const char*, const char*> cases[] = {
        {"YRingModulator", "Smoothness"}, {"YOscillator", "Smoothness"}, {"YVibrato", "Smoothness"}};
    for (const auto& [name, part] : cases)
        for (const auto& [kind, suffix] : {std::pair(YHostInterface::VST2, "vst2"), {YHostInterface::VST3, "vst3"}})
            benchmark::RegisterBenchmark(("AutomatedShape/" + std::string(name) + "/" + suffix).c_str(), AutomatedShape,
                                         std::string(name), kind, std::string(part))
                ->Arg(64)
                ->Arg(512)
                ->Iterations(400)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace

BENCHMARK_MAIN();
