/*
 * Compares the gains of the low-pass and high-pass with the Butterworth formula on the frequency
 * axis of the bilinear transform. Other cases follow the mix, the output gain and a moving
 * cut-off, the last against a filter computed here sample by sample. Most start from the same
 * low-pass at 1 kHz and change what they need.
 */
#include "tests/support/Effect.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using namespace YTest;

// The values are the plug-in's parameter indices, so the order matters.
enum { kDryWet, kOutputGain, kHighOn, kHighFrequency, kHighQ, kHighSlope, kLowOn, kLowFrequency, kLowQ, kLowSlope };

double FrequencyPosition(double hertz) {
    // Spreads the three decades from 20 Hz to 20 kHz over 0 to 1; 1000 Hz gives 0.566.
    return std::log10(hertz / 20) / 3;
}

Effect LowPassAt1kHz(int slope) {
    Effect effect("YBandPass");
    // Step n of the slope is a filter of order 2n, and step 0 has one pole.
    effect.Set(kLowOn, 1).Set(kLowFrequency, FrequencyPosition(1000)).Set(kLowSlope, slope / 10.0);
    return effect;
}

double Warped(double hertz) {
    return std::tan(std::numbers::pi * hertz / 48000);
}

double Butterworth(int order, double ratio) {
    return -10 * std::log10(1 + std::pow(ratio, 2 * order));
}

TEST(YBandPass, IsAButterworthOfTheSlopesOrder) {
    // The warped ratio of 2000 to 1000 Hz is 2.0086, which gives -12.37 dB where the plain ratio
    // of 2 would give -12.30.
    EXPECT_NEAR(LowPassAt1kHz(1).MeasureGain(2000), -12.37, 0.01);
    EXPECT_NEAR(LowPassAt1kHz(2).MeasureGain(2000), -24.25, 0.01);
    EXPECT_NEAR(LowPassAt1kHz(4).MeasureGain(2000), -48.46, 0.01);

    for (int slope = 1; slope <= 10; ++slope) {
        Effect effect = LowPassAt1kHz(slope);
        // The high-pass gets the opposite slope, so both run through all ten orders. Its ratio is
        // turned over below, because it attenuates downwards.
        effect.Set(kHighOn, 1).Set(kHighFrequency, FrequencyPosition(800)).Set(kHighSlope, (11 - slope) / 10.0);
        for (double f : {700, 900, 1200})
            EXPECT_NEAR(effect.MeasureGain(f),
                        Butterworth(2 * slope, Warped(f) / Warped(1000)) +
                            Butterworth(2 * (11 - slope), Warped(800) / Warped(f)),
                        0.02);
    }
}

TEST(YBandPass, TheGainAtTheCutOffIsTheQUnlessThereIsOnePole) {
    for (int slope : {1, 4})
        EXPECT_NEAR(LowPassAt1kHz(slope).Configure({{"parameterLPQ", 2}}).MeasureGain(1000), Decibels(2), 0.01);
    // One pole has no resonance, so it stays at half power whatever the Q.
    EXPECT_NEAR(LowPassAt1kHz(0).Configure({{"parameterLPQ", 2}}).MeasureGain(1000), -3.01, 0.02);
}

TEST(YBandPass, TheGainActsOnTheWetSignalOrWithoutFiltersOnAll) {
    const Signal noise = Noise(0.2, 2000), wet = LowPassAt1kHz(2).Render(noise)[0];
    Effect effect = LowPassAt1kHz(2);
    const Signal mixed = effect.Configure({{"parameterdepth", 0.25}, {"parametergain", Decibels(2)}}).Render(noise)[1];
    for (size_t i = 0; i < noise.size(); ++i)
        ASSERT_NEAR(mixed[i], 0.25 * 2 * wet[i] + 0.75 * noise[i], 1e-6);
    // With its only filter off, the gain reaches the whole signal. If the depth of 0.25 still
    // counted, the factor would be 0.25 * 2 + 0.75 = 1.25, not 2.
    EXPECT_NEAR(effect.Set(kLowOn, 0).MeasureGain(5000), Decibels(2), 0.001);
}

TEST(YBandPass, ASweepMovesWithEverySampleAndEndsOnItsTarget) {
    constexpr int kBlock = 512;
    Effect effect = LowPassAt1kHz(1);
    effect->SetParameter(kLowFrequency, FrequencyPosition(8000));
    const Signal input = Noise(0.5, 3 * kBlock), output = effect.Render(input)[1];

    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (int i = 0; i < 3 * kBlock; ++i) {
        // The cut-off rises by equal ratios over one block: 1000 Hz at sample 0, 2828 at 256 and
        // 8000 from 512 on. The coefficients are computed anew for each sample, while the history
        // of inputs and outputs carries on.
        const double k = Warped(1000 * std::pow(8.0, std::min(i, kBlock) / double(kBlock))), d = std::sqrt(2) * k;
        const double y =
            (k * k * (input[i] + 2 * x1 + x2) - 2 * (k * k - 1) * y1 - (1 - d + k * k) * y2) / (1 + d + k * k);
        ASSERT_NEAR(output[i], y, 1e-5) << i;
        // The older values must be moved before the newer ones are overwritten.
        x2 = x1, x1 = input[i], y2 = y1, y1 = y;
    }
}

TEST(YBandPass, ALowPassAboveHalfTheSampleRatePassesEverything) {
    Effect effect("YBandPass", {.sampleRate = 22050});
    // The cut-off keeps its default here, and half the sample rate is 11025 Hz.
    effect.Set(kLowOn, 1).Set(kLowSlope, 1);
    EXPECT_NEAR(effect.MeasureGain(5000), 0, 0.01);
}

} // namespace
