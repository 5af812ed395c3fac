#include "tests/support/PluginFiles.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <malloc.h>

// What a host pays for one more instance of a plug-in whose library it has loaded already: the time from asking for
// it to its being ready to process, and the heap that it holds while it lives.
namespace {

/// Bytes that the C heap has handed out, from its arenas and mapped alone.
double HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

void FurtherInstance(benchmark::State& state, const std::string& name, YHostInterface kind) {
    const std::string path = YTest::PluginPath(name, kind);
    // The first instance loads the library and fills whatever it shares between instances.
    const auto first = YHostedPlugin::Load(path, kind);
    double bytes = 0;
    for (auto _ : state) {
        const double heap = HeapInUse();
        const auto start = std::chrono::steady_clock::now();
        auto further = YHostedPlugin::Load(path, kind);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        bytes += HeapInUse() - heap;
        benchmark::DoNotOptimize(further.get());
    }
    state.counters["MiB"] = benchmark::Counter(bytes / (1 << 20) / double(state.iterations()));
}

const bool registered = [] {
    for (const std::string& name : YTest::PluginNames())
        for (const auto& [kind, suffix] : {std::pair(YHostInterface::VST2, "vst2"), {YHostInterface::VST3, "vst3"}})
            benchmark::RegisterBenchmark(("FurtherInstance/" + name + "/" + suffix).c_str(), FurtherInstance, name,
                                         kind)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

BENCHMARK_MAIN();
