/*
 * Times single kernels on 512 floats through one shared loop. Each small function fits one kernel
 * to the signature that Kernel calls. The output is not reset between calls, so a function that
 * reads it works on its own previous result.
 */
#include "dsp/kernels/ComplexKernels.h"
#include "dsp/kernels/FloatKernels.h"
#include "dsp/kernels/LogarithmKernels.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kBlock = 512;

void Kernel(benchmark::State& run, void (*kernel)(float* output, const float* input)) {
    const std::vector<float> input(kBlock, 0.5f);
    std::vector<float> output(kBlock);
    for (auto _ : run)
        kernel(output.data(), input.data());
    run.SetItemsProcessed(run.iterations() * kBlock);
}

void MaxAbs(float* output, const float* input) {
    *output = GetMaxAbsFloat(input, kBlock);
}

void WeightedSum(float* output, const float* input) {
    // From zero the output goes to 0.25, 0.375 and on towards 0.5, so it stays bounded however
    // long the run.
    WeightedSumFloats(output, output, 0.5f, input, 0.5f, kBlock);
}

void GainRamp(float* output, const float* input) {
    RampMultiplyFloat(output, input, kBlock, 0.5f, 0.001f);
}

void ComplexProduct(float* output, const float* input) {
    // Two floats make one complex number, hence half the count.
    MultiplyComplex(output, input, input, kBlock / 2);
}

// Exp undoes log, so repeated passes in place do not drift away.
void LogAndExp(float* output, const float*) {
    LogFloats(output, kBlock, 1e-10f);
    ExpFloats(output, kBlock);
}

BENCHMARK_CAPTURE(Kernel, MaxAbs, MaxAbs);
BENCHMARK_CAPTURE(Kernel, WeightedSum, WeightedSum);
BENCHMARK_CAPTURE(Kernel, GainRamp, GainRamp);
BENCHMARK_CAPTURE(Kernel, ComplexProduct, ComplexProduct);
BENCHMARK_CAPTURE(Kernel, LogAndExp, LogAndExp);

} // namespace

BENCHMARK_MAIN();
