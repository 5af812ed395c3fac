/*
 * Times the spectrum code at three levels: the transform and its inverse, the analyzer taking in
 * stereo blocks, and the display's curve computation. Each benchmark builds its objects and a sine
 * sweep before the timed loop, so setup stays out of the result.
 */
#include "dsp/spectrum/YSpectrumDisplay.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

std::vector<float> MakeSweep(int count) {
    std::vector<float> sweep(count);
    // The phase step grows to about 3 radians per sample at the end, just under the Nyquist limit
    // of pi. Multiplying by 1.5 first keeps i * i out of int, which it would overflow for a count
    // of 65536.
    for (int i = 0; i < count; ++i)
        sweep[i] = static_cast<float>(std::sin(1.5 * i * i / count));
    return sweep;
}

void FFTForwardAndBack(benchmark::State& run) {
    YFFT fft(run.range(0));
    std::vector<float> data = MakeSweep(fft.GetSize());
    for (auto _ : run) {
        fft.Forward(data.data());
        fft.Inverse(data.data());
    }
    run.SetItemsProcessed(run.iterations() * fft.GetSize());
}
BENCHMARK(FFTForwardAndBack)->Arg(1024)->Arg(4096)->Arg(65536);

/// What the audio thread pays for stereo. Argument: super-resolution.
void AnalyzerFeed(benchmark::State& run) {
    YSpectralAnalyzerAdvanced analyzer;
    const YSpectrumDisplay display(analyzer);
    analyzer.settings.superResolution = run.range(0);
    analyzer.ApplySettings(48000, true);
    const std::vector<float> block = MakeSweep(512);
    const float* const channels[] = {block.data(), block.data()};
    for (auto _ : run)
        analyzer.Process(channels, 2, 512);
    // Counts frames: 512 per pass for both channels together.
    run.SetItemsProcessed(run.iterations() * 512);
}
BENCHMARK(AnalyzerFeed)->Arg(0)->Arg(1);

/// What one drawing pays. Argument: display points.
void AnalyzerCurves(benchmark::State& run) {
    YSpectralAnalyzerAdvanced analyzer(run.range(0));
    YSpectrumDisplay display(analyzer);
    analyzer.ApplySettings(48000, true);
    analyzer.GetInput(0).Feed(MakeSweep(8192).data(), 8192);
    for (auto _ : run)
        display.ComputeGraphs();
}
BENCHMARK(AnalyzerCurves)->Arg(1024)->Arg(4096);

} // namespace

BENCHMARK_MAIN();
