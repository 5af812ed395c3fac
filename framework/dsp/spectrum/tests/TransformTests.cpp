/*
 * Checks the transform, window and smoothing classes against references worked out here the slow
 * way or written down as numbers. Input is mostly seeded noise, and LargestDifference reduces
 * output and reference to one number held under a tolerance. Objects are reused across sizes and
 * radii, so a leftover from an earlier setting can show up as a failure.
 */
#include "base/YException.h"
#include "dsp/spectrum/SmoothingKernel.h"
#include "dsp/spectrum/YSignalWindow.h"
#include "dsp/tests/support/TestSignals.h"

#include <gtest/gtest.h>

using namespace YTest;
using Floats = std::vector<float>;

TEST(FFT, EqualsTheDirectTransformInPackedLayoutAndInvertsIt) {
    YFFT fft;
    for (const int size : {2, 4, 32, 512}) {
        // Asks for one and a half times a power of two and expects it rounded down: 768 gives 512.
        fft.SetSize(size + size / 2);
        ASSERT_EQ(fft.GetSize(), size);
        const Floats signal = Noise(size);
        Floats data = signal, expected;
        for (int bin = 0; bin < size / 2; ++bin) {
            const auto value = FourierSum(signal, static_cast<double>(bin) / size);
            expected.push_back(value.real());
            // Slot 0 holds bin 0 and slot 1 the sum at half the sample rate, as both are real for
            // real input; imaginary parts start at bin 1.
            expected.push_back(bin == 0 ? FourierSum(signal, 0.5).real() : value.imag());
        }
        fft.Forward(data.data());
        EXPECT_LT(LargestDifference(data, expected), 2e-5);
        fft.Inverse(data.data());
        EXPECT_LT(LargestDifference(data, signal), 1e-6);
    }

    YFFT unscaled(4, YFFT::Scaling::None);
    unscaled.SetGain(0.5f);
    // Bin 0 is 4 and the half-rate bin 2, so the unscaled sum alternates between 4 + 2 = 6 and 4 -
    // 2 = 2, and the gain of 0.5 makes that 3 and 1.
    Floats spectrum = {4, 2, 0, 0};
    unscaled.Inverse(spectrum.data());
    EXPECT_EQ(spectrum, (Floats{3, 1, 3, 1}));
}

TEST(SignalWindow, HasTheTabulatedShapes) {
    // The first two of five points; the third is 1, except in the Kaiser window, whose middle lies half a point later.
    const float flanks[][2] = {{1, 1},         {0.07672f, 0.53836f},   {0, 0.5f}, {0, 0.34f},
                               {0, 0.707107f}, {0.841471f, 0.958851f}, {0, 0.5f}, {0.043937f, 0.457833f}};
    YSignalWindow window;
    for (int type = 0; type < 8; ++type) {
        const auto [end, flank] = flanks[type];
        window.Compute(5, static_cast<YSignalWindowType>(type));
        EXPECT_LT(LargestDifference(window.GetValues(), Floats{end, flank, 1, flank, end}), 1e-6) << type;
        EXPECT_NEAR(window.GetSum(), 1 + 2 * (end + flank), 1e-5);
        EXPECT_NEAR(window.GetEnergy(), 1 + 2 * (end * end + flank * flank), 1e-5);
    }

    // For 60 dB the usual Kaiser formula gives beta = 0.1102 * (60 - 8.7) = 5.65326.
    window.SetKaiserAttenuation(60); // against scipy.signal.get_window(("kaiser", 5.65326), 4)
    window.Compute(4, YSignalWindowType::Kaiser);
    EXPECT_LT(LargestDifference(window.GetValues(), Floats{0.0203880f, 0.5060954f, 1.0000000f, 0.5060954f}), 1e-6);

    window.Compute(4, YSignalWindowType::Hann, true);
    EXPECT_LT(LargestDifference(window.GetValues(), Floats{0.25f, 1, 0.75f, 0}), 1e-6);
    EXPECT_THROW(window.Compute(4, static_cast<YSignalWindowType>(9)), YException);
}

TEST(SmoothingKernel, ConvolvesWithAGaussianDirectlyOrByFFT) {
    const Floats curve = Noise(100);
    SmoothingKernel kernel;
    for (const int radius : {3, 40, 41, 150}) {
        kernel.SetRadius(radius);
        Floats held(100), wrapped(100), output = curve;
        double total = 0;
        for (int k = -radius; k <= radius; ++k)
            total += std::exp(-4.0 * k * k / (radius * radius));
        for (int k = -radius; k <= radius; ++k) {
            const double weight = std::exp(-4.0 * k * k / (radius * radius)) / total;
            for (int i = 0; i < 100; ++i) {
                held[i] += weight * curve[std::clamp(i + k, 0, 99)];
                // With radius 150 the index drops to -150, so 200 is added to keep the remainder
                // from going negative.
                wrapped[i] += weight * curve[(i + k + 200) % 100];
            }
        }
        kernel.Convolve(output.data(), output.data(), 100);
        EXPECT_LT(LargestDifference(output, held), 1e-6) << radius;
        kernel.ConvolveCircular(output.data(), curve.data(), 100);
        EXPECT_LT(LargestDifference(output, wrapped), 1e-6) << radius;
    }
}

TEST(SmoothingKernel, TheEnvelopeKeepsAPeakAndSpreadsIt) {
    Floats curve = {0, 0, 0, 2, 0, 0, 0.5f};
    SmoothingKernel(2).Apply(curve.data(), curve.data(), 7);
    // A radius of 2 gives the weight exp(-k * k) at distance k. The largest weighted neighbour
    // counts, not the sum: point 5 gets 0.5 * 0.368 = 0.184 from the last point rather than 2 *
    // 0.018 = 0.037 from the peak.
    const float close = std::exp(-1.0f), distant = std::exp(-4.0f);
    EXPECT_LT(LargestDifference(curve, Floats{0, 2 * distant, 2 * close, 2, 2 * close, close / 2, 0.5f}), 1e-6);
}
