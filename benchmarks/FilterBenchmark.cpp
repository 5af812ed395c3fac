/*
 * Times a chain of peak filters on a stereo block, and an oversampling round trip on one channel.
 * The chain is run in two ways: by a plain loop that takes one section of one channel at a time,
 * and by ProcessBiquads, which gets all sections and both channels in one call. Both build the
 * same StereoChain and count stereo frames as items, so their rates compare directly at 6 sections
 * and 512 frames.
 */
#include "dsp/filters/YUpsampler.h"
#include "dsp/kernels/FloatKernels.h"

#include <benchmark/benchmark.h>
#include <cmath>

using YAudioFilters::Filter;

namespace {

constexpr int kBlock = 512;

std::vector<float> MakeSignal() {
    std::vector<float> signal(kBlock);
    // The phase grows with the square of i, so the step between samples widens by 0.02 radians
    // each time. It passes pi near i = 157, from where the sweep folds back.
    for (int i = 0; i < kBlock; ++i)
        signal[i] = static_cast<float>(std::sin(0.01 * i * i));
    return signal;
}

struct StereoChain {
    explicit StereoChain(int count)
        : sections(count), states{{std::vector<YBiquadState>(count), std::vector<YBiquadState>(count)}} {
        // Neighbours pull in opposite directions: -3 at 100 Hz, 3 at 200 Hz, -3 at 300 Hz and so
        // on.
        for (int k = 0; k < count; ++k)
            sections[k].Setup(YAudioFilters::FilterType::Peak, k % 2 ? 3 : -3, 100.0 * (k + 1), 48000, 1);
    }

    std::vector<Filter> sections;
    std::array<std::vector<YBiquadState>, 2> states;
    std::vector<float> input = MakeSignal();
    // Copies of input, which therefore has to be declared before this member.
    std::array<std::vector<float>, 2> outputs{input, input};
};

/// The yardstick: one section of one channel at a time.
void PlainStereoBiquads(benchmark::State& run) {
    StereoChain chain(run.range(0));
    for (auto _ : run) {
        for (int channel = 0; channel < 2; ++channel) {
            const float* source = chain.input.data();
            float* destination = chain.outputs[channel].data();
            // Only the first section reads the input; each later one works in place on what the
            // section before it left in destination.
            for (std::size_t k = 0; k < chain.sections.size(); ++k, source = destination) {
                const Filter section = chain.sections[k];
                YBiquadState state = chain.states[channel][k];
                for (int i = 0; i < kBlock; ++i)
                    destination[i] = static_cast<float>(section.Process(state, source[i]));
                // The loop ran on a local copy, so without this the next block would start from
                // the old filter history.
                chain.states[channel][k] = state;
            }
        }
        benchmark::ClobberMemory();
    }
    run.SetItemsProcessed(run.iterations() * kBlock);
}
BENCHMARK(PlainStereoBiquads)->Arg(6);

/// Arguments: sections, block length.
void StereoBiquads(benchmark::State& run) {
    StereoChain chain(run.range(0));
    const YBiquadChannel channels[] = {{chain.states[0].data(), chain.input.data(), chain.outputs[0].data()},
                                       {chain.states[1].data(), chain.input.data(), chain.outputs[1].data()}};
    const int length = run.range(1);
    for (auto _ : run)
        ProcessBiquads(chain.sections, channels, length);
    run.SetItemsProcessed(run.iterations() * length);
}
// The added pair shows a short block. No length may exceed kBlock, the size of the buffers.
BENCHMARK(StereoBiquads)->ArgsProduct({{1, 2, 4, 6, 10, 24}, {kBlock}})->Args({6, 32});

/// One channel, up and down. Arguments: factor, minimum phase.
void Oversampler(benchmark::State& run) {
    YUpsampler upsampler;
    upsampler.PrepareForProcessing(48000, run.range(0), static_cast<YUpsampler::Phase>(run.range(1)));
    const std::vector<float> input = MakeSignal();
    std::vector<float> output(kBlock);
    for (auto _ : run) {
        upsampler.Upsample(input.data(), kBlock);
        // Joins the two halves with no processing in between: at factor 16 this moves 8192
        // samples.
        CopyFloats(upsampler.GetDownBuffer(), upsampler.GetUpBuffer(), kBlock * upsampler.GetFactor());
        upsampler.Downsample(output.data(), kBlock);
    }
    run.SetItemsProcessed(run.iterations() * kBlock);
}
BENCHMARK(Oversampler)->ArgsProduct({{2, 4, 16}, {0, 1}});

} // namespace

BENCHMARK_MAIN();
