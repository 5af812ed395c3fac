// What an editor costs its host, through the built libraries. It needs a display: xvfb-run -a EditorBenchmark.

#include "tests/support/PluginFiles.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<YHostedPlugin> Load(const std::string& name, YHostInterface kind = YHostInterface::VST2) {
    return YHostedPlugin::Load(YTest::PluginPath(name, kind), kind);
}

/// Up to the first paint, in a library that has just been loaded. The budget is 150 ms.
void FirstOpen(benchmark::State& state, const std::string& name) {
    for (auto _ : state) {
        const auto plugin = Load(name);
        const auto start = Clock::now();
        plugin->OpenEditor();
        plugin->IdleEditor();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

/// With the library loaded and no editor, prepared for processing. The budget is 3 ms.
void Instance(benchmark::State& state, const std::string& name) {
    const auto first = Load(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(Load(name));
}

/// An open editor that the host idles 60 times a second. The budget is 1% of a core. The host's sleeping is not
/// counted: in a virtual machine that alone can cost as much.
void Idle(benchmark::State& state, const std::string& name, YHostInterface kind) {
    const auto plugin = Load(name, kind);
    plugin->OpenEditor();
    std::clock_t used = 0;
    const auto idle = [&] {
        const std::clock_t before = std::clock();
        plugin->IdleEditor();
        used += std::clock() - before;
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
    };
    for (int settling = 0; settling < 10; ++settling)
        idle();

    const auto start = Clock::now();
    used = 0;
    for (auto _ : state)
        idle();
    state.counters["percent_of_core"] =
        100.0 * double(used) / CLOCKS_PER_SEC / std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    using benchmark::RegisterBenchmark;
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    for (const std::string& name : YTest::PluginNames()) {
        RegisterBenchmark(("FirstOpen/" + name).c_str(), FirstOpen, name)->UseManualTime()->Iterations(5);
        RegisterBenchmark(("Instance/" + name).c_str(), Instance, name)->Iterations(20);
        RegisterBenchmark(("Idle/VST2/" + name).c_str(), Idle, name, YHostInterface::VST2)->Iterations(60);
        RegisterBenchmark(("Idle/VST3/" + name).c_str(), Idle, name, YHostInterface::VST3)->Iterations(60);
    }
    benchmark::RunSpecifiedBenchmarks();
}
