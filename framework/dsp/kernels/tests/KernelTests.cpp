/*
 * Checks the array kernels against scalar formulas, the standard library or values worked out by
 * hand. Many calls hand a kernel the same array as input and output, so expectations are computed
 * from separate copies. Exact comparison is kept for small integers and binary fractions;
 * elsewhere a tolerance allows for rounding.
 */
#include "dsp/kernels/ComplexKernels.h"
#include "dsp/kernels/FloatKernels.h"
#include "dsp/kernels/Interpolation.h"
#include "dsp/kernels/LogarithmKernels.h"
#include "dsp/kernels/PolynomialRamps.h"
#include "dsp/kernels/SampleConversion.h"
#include "dsp/kernels/StereoKernels.h"
#include "dsp/tests/support/TestSignals.h"

#include <gtest/gtest.h>

using namespace YTest;
using Floats = std::vector<float>;

namespace {

/// On either side of every vector width and unrolling.
constexpr int kCounts[] = {0, 1, 3, 4, 7, 8, 15, 16, 37};

} // namespace

TEST(FloatKernels, ElementWiseResultsMatchTheirFormulasAtAnyLengthAndAlignment) {
    // One call shape for kernels with different parameters: lambdas without captures turn into
    // function pointers and fill in the constants. The formula gets the old value of d, since some
    // kernels update in place.
    struct Case {
        void (*kernel)(float* d, const float* a, const float* b, int n);
        float (*formula)(float d, float a, float b, int i);
    };
    const Case cases[] = {
        {[](auto d, auto, auto, int n) { FillFloats(d, n, 2); }, [](auto...) { return 2.0f; }},
        {[](auto d, auto, auto, int n) { NegateFloats(d, n); }, [](float d, auto...) { return -d; }},
        {[](auto d, auto, auto, int n) { AbsFloats(d, n); }, [](float d, auto...) { return std::abs(d); }},
        {[](auto d, auto, auto, int n) { ClampFloats(d, n, -0.5f, 0.25f); },
         [](float d, auto...) { return std::clamp(d, -0.5f, 0.25f); }},
        {[](auto d, auto a, auto, int n) { SubtractFloatsInPlace(d, a, n); },
         [](float d, float a, auto...) { return d - a; }},
        {MaxFloatVectors, [](float, float a, float b, int) { return std::max(a, b); }},
        {[](auto d, auto a, auto, int n) { MultiplyAddFloatByScalar(d, a, n, 3); },
         [](float d, float a, auto...) { return d + 3 * a; }},
        {[](auto d, auto a, auto b, int n) { MultiplyAddFloatVectors(d, a, b, n, 2); },
         [](float d, float a, float b, int) { return d + 2 * a * b; }},
        {[](auto d, auto, auto b, int n) { WeightedSumFloats(d, d, 2, b, -3, n); },
         [](float d, float, float b, int) { return 2 * d - 3 * b; }},
        {[](auto d, auto a, auto, int n) { PeakDecayFloats(d, a, n, 0.5f, 0.1f); },
         [](float d, float a, auto...) { return std::max(d / 2 + 0.1f, a); }},
        {[](auto d, auto a, auto, int n) { RampMultiplyFloat(d, a, n, 1, -0.125f); },
         [](float, float a, float, int i) { return a * (1 - i / 8.0f); }},
        {[](auto d, auto a, auto, int n) { RampMultiplyFloat(d, a, n, 1, 0); },
         [](float, float a, auto...) { return a; }},
    };
    const Floats a = Noise(40, 1), b = Noise(40, 2);
    for (const Case& test : cases) {
        for (const int count : kCounts) {
            // The whole arrays are compared later, so a write before or behind the range shows up
            // too.
            Floats result = Noise(40, 3), expected = result;
            // Offsets 1, 2 and 3 give the three pointers different alignments within a group of
            // four floats; with 37 elements the last one just fits into 40.
            test.kernel(&result[1], &a[2], &b[3], count);
            for (int i = 0; i < count; ++i)
                expected[1 + i] = test.formula(expected[1 + i], a[2 + i], b[3 + i], i);
            EXPECT_LT(LargestDifference(result, expected), 1e-6) << "case " << &test - cases << ", count " << count;
        }
    }
}

TEST(FloatKernels, ReductionsSeeEveryElement) {
    for (const int count : kCounts) {
        for (int odd = 0; odd < count; ++odd) {
            // A single -3 among -1s moves through each position, so a skipped element changes a
            // result. For count 4 the sum is -6, the absolute sum 6 and the sum of squares 12.
            Floats values(count, -1);
            values[odd] = -3;
            EXPECT_EQ(GetMaxAbsFloat(values.data(), count), 3);
            EXPECT_EQ(GetMinMaxFloat(values.data(), count).minimum, -3);
            // With negative values only, a maximum that started from 0 would show.
            EXPECT_EQ(GetMaxFloat(values.data(), count), count > 1 ? -1 : -3);
            EXPECT_EQ(SumFloat(values.data(), count), -2 - count);
            EXPECT_EQ(SumAbsFloat(values.data(), count), 2 + count);
            EXPECT_EQ(SumSquaresFloat(values.data(), count), 8 + count);
        }
    }
    // The inner loop above never runs for count 0, so empty input is tested here.
    EXPECT_EQ(GetMaxFloat(nullptr, 0), 0);
    EXPECT_EQ(SumFloat(nullptr, 0), 0);
}

TEST(StereoKernels, WorkInPlace) {
    const Floats left = Noise(11, 1), right = Noise(11, 2), gains = Noise(11, 3);
    Floats a = left, b = right;
    // Both outputs replace the inputs, so side comes out right only if left is read before mid is
    // stored over it.
    EncodeMidSide(a.data(), b.data(), a.data(), b.data(), 11);
    EXPECT_FLOAT_EQ(b[2], (left[2] - right[2]) / 2);
    EncodeSumDifference(a.data(), b.data(), a.data(), b.data(), 11);
    EXPECT_LT(LargestDifference(a, left) + LargestDifference(b, right), 1e-6);

    AccumulateStereoMatrix(a.data(), b.data(), a.data(), b.data(), 11, {1, 2, 3, 4}, gains.data());
    for (int i = 0; i < 11; ++i) {
        EXPECT_NEAR(a[i], left[i] + gains[i] * (left[i] + 2 * right[i]), 1e-5);
        EXPECT_NEAR(b[i], right[i] + gains[i] * (3 * left[i] + 4 * right[i]), 1e-5);
    }
}

TEST(ComplexKernels, AgreeWithTheStandardLibrary) {
    const Floats a = Noise(14, 1), b = Noise(14, 2);
    // Sums start at 1 to show that the product is added, not stored; the check takes the 1 off
    // both parts.
    Floats sums(14, 1), magnitudes(7);
    MultiplyAddComplex(sums.data(), a.data(), b.data(), 7);
    GetComplexMagnitudes(magnitudes.data(), a.data(), 7);
    for (int i = 0; i < 14; i += 2) {
        const std::complex x(a[i], a[i + 1]), y(b[i], b[i + 1]);
        EXPECT_LT(std::abs(std::complex(sums[i] - 1, sums[i + 1] - 1) - x * y), 1e-6);
        EXPECT_FLOAT_EQ(magnitudes[i / 2], std::abs(x));
    }
}

TEST(LogarithmKernels, AreAccurateOverTheWholeRange) {
    Floats arguments = Noise(1001);
    // e^-85 is about 1.2e-37, just above the floor that LogFloats gets.
    ScaleFloatsInPlace(arguments.data(), 1001, 85);
    Floats powers = arguments;
    ExpFloats(powers.data(), 1001);
    Floats logarithms = powers;
    LogFloats(logarithms.data(), 1001, 1e-37f);
    for (int i = 0; i < 1001; ++i) {
        EXPECT_NEAR(powers[i] / std::exp(double{arguments[i]}), 1, 3e-7);
        // Compared with the logarithm of the computed power, not with the argument, so errors of
        // ExpFloats don't count here.
        EXPECT_NEAR(logarithms[i], std::log(double{powers[i]}), 2e-7 * (1 + std::abs(arguments[i])));
    }

    // The first two go to ExpFloats, the rest to LogFloats, where NaN, negative and zero arguments
    // all give the logarithm of the floor: ln(1e-10) = -23.02585.
    Floats odd = {-400, 0, NAN, -1, 0};
    ExpFloats(odd.data(), 2);
    LogFloats(&odd[2], 3, 1e-10f);
    EXPECT_LT(LargestDifference(odd, Floats{0, 1, -23.02585f, -23.02585f, -23.02585f}), 1e-5);
}

TEST(SampleConversion, ScalesClampsAndRoundsHalfToEven) {
    const std::int16_t words[] = {32767, -32768, 1, -1, 0};
    Floats samples(5);
    ConvertInt16ToFloat(words, samples.data(), 5, 0.5f);
    EXPECT_EQ(samples, (Floats{16383.5f, -16384, 0.5f, -0.5f, 0}));

    const Floats values = {0.25f, 0.75f, -9, 9, 1.25f};
    std::vector<std::int16_t> rounded(5);
    // Clamping to -2..3 comes before the factor 2, hence -4 and 6 for -9 and 9. The other
    // products, 0.5, 1.5 and 2.5, go to the even neighbours 0, 2 and 2.
    ConvertFloatToInt16(values.data(), rounded.data(), 5, 2, -2, 3);
    EXPECT_EQ(rounded, (std::vector<std::int16_t>{0, 2, -4, 6, 2}));
}

TEST(Interpolation, TheSplineReproducesAParabola) {
    // Squares of -1 to 5. Position 0 is the second entry, so the spline finds a neighbour on its
    // left.
    const Floats squares = {1, 0, 1, 4, 9, 16, 25};
    Floats output(8), expected(8);
    ResampleCubic(0.25, 0.5, 8, &squares[1], output.data(), 3);
    PolynomialRamp(std::array{1.0, 0.0, 0.0}, expected.data(), 0.25, 0.5, 8);
    EXPECT_LT(LargestDifference(output, expected), 1e-6);

    // Words count as fractions of 32768: 0.5 at position 0 and -1 at position 1, with -0.25
    // halfway.
    const std::int16_t table[] = {0, 16384, -32768, 0};
    ResampleLinear(0, 0.5, 3, &table[1], output.data(), 0);
    EXPECT_EQ(Floats(output.begin(), output.begin() + 3), (Floats{0.5f, -0.25f, -1}));
}
