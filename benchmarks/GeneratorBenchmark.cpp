/*
 * Times a signal generator rendering whole blocks, being read one sample at a time, rebuilding its
 * waveform and being constructed. The rendering benchmarks share TimeBlocks, which owns the
 * generator, the buffer and the phase, and calls a fill function once per block. Whatever phase
 * that function returns is where the next block starts, so the wave runs on across blocks. The
 * library sine goes through the same loop as LookupWave and so can be compared with it.
 */
#include "dsp/generator/YSignalGenerator.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>

namespace {

constexpr int BlockSize = 256;

/// Times blocks of an oscillator whose frequency in Hz is the benchmark's argument.
template <class Sample, class Fill>
void TimeBlocks(benchmark::State& state, Fill fill) {
    const YSignalGenerator generator;
    std::vector<Sample> block(BlockSize);
    // In cycles per sample: at 440 Hz about 0.0092, so a block of 256 samples spans some 2.35
    // cycles.
    const double step = static_cast<double>(state.range(0)) / 48000;
    double phase = 0;
    for ([[maybe_unused]] auto _ : state) {
        phase = fill(generator, block, phase, step);
        benchmark::DoNotOptimize(block.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * BlockSize);
}

template <class Sample>
void Render(benchmark::State& state) {
    TimeBlocks<Sample>(state, [](const YSignalGenerator& generator, std::span<Sample> block, double phase,
                                 double step) { return generator.Render(block, phase, step); });
}

template <class Wave>
void TimeSampleBySample(benchmark::State& state, Wave wave) {
    TimeBlocks<float>(state,
                      [wave](const YSignalGenerator& generator, std::span<float> block, double phase, double step) {
                          for (float& sample : block) {
                              sample = wave(generator, phase);
                              phase += step;
                          }
                          // Dropping the whole cycles keeps the phase from growing, and losing
                          // precision, over a long run. Within a block it does pass 1, so wave
                          // must accept such phases.
                          return phase - std::floor(phase);
                      });
}

void LookupWave(benchmark::State& state) {
    TimeSampleBySample(state,
                       [](const YSignalGenerator& generator, double phase) { return generator.LookupWave(phase); });
}

void LibrarySine(benchmark::State& state) {
    TimeSampleBySample(state, [](const YSignalGenerator&, double phase) {
        // The phase counts cycles, hence the factor 2 pi. The cast selects the float overload of
        // std::sin.
        return std::sin(static_cast<float>(2 * std::numbers::pi * phase));
    });
}

/// What a block costs extra while a setting is automated.
void Rebuild(benchmark::State& state, void (*set)(YSignalGenerator&)) {
    // The setting is made once, outside the timed loop; each pass then updates from the same
    // values.
    YSignalGenerator generator;
    set(generator);
    for ([[maybe_unused]] auto _ : state)
        generator.UpdateWaveform();
}

void Construct(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(YSignalGenerator().LookupWave(0));
}

BENCHMARK(Render<float>)->Arg(1)->Arg(440);
BENCHMARK(Render<double>)->Arg(1);
BENCHMARK(LookupWave)->Arg(1)->Arg(440);
BENCHMARK(LibrarySine)->Arg(440);
BENCHMARK_CAPTURE(Rebuild, Morph, [](YSignalGenerator& g) { g.shape = 5.5; });
BENCHMARK_CAPTURE(Rebuild, Sources, [](YSignalGenerator& g) { g.envelopeDepth = g.steps.depth = 0.5; });
BENCHMARK_CAPTURE(Rebuild, Skews, [](YSignalGenerator& g) { g.operations.skew = g.operations.fullSkew = 0.5; });
BENCHMARK_CAPTURE(Rebuild, Smoothing, [](YSignalGenerator& g) { g.smoothness = 1; });
BENCHMARK(Construct);

} // namespace

BENCHMARK_MAIN();
