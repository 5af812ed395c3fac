/*
 * Checks the meters with synthetic signals against published coefficients, values worked out by
 * formula, or a steady tone measured in the same way. Play drives the block computers with stereo
 * tones and checks that feeding them allocates nothing, while Feed drives a YLoudnessMeter channel
 * by channel in uneven blocks. The range test shares one computer between its cases, so their
 * order matters towards its end.
 */
#include "dsp/loudness/YAudioLoudnessRangeComputer.h"
#include "dsp/loudness/YLoudnessMeter.h"
#include "dsp/loudness/YTruePeakMeter.h"
#include "dsp/tests/support/TestSignals.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <numbers>

using namespace YTest;
using Mode = YLoudnessMeter::Mode;

namespace {

/// Low, to keep minutes of audio quick. Levels are compared with that of a steady tone at the same rate.
constexpr int kRate = 8000;

// The level is that of the peak: -20 gives an amplitude of 0.1, -400 gives 1e-20, which counts as
// silence, and NAN makes samples that are not numbers.
struct Tone {
    double decibels;
    int seconds;
};

/// Stereo tones of 1 kHz one after the other, as in the test signals of EBU Tech 3341 and 3342.
void Play(YAudioBlockProcessor& computer, std::initializer_list<Tone> tones) {
    for (const auto [decibels, seconds] : tones) {
        // A second holds exactly 1000 periods, so repeating it gives an unbroken tone.
        const std::vector<float> second = Sine(1000, kRate, kRate, std::pow(10, decibels / 20));
        // Starts after the tone's own buffer has been made, so that only Feed is held to account.
        const AllocationCounter allocations;
        for (int i = 0; i < seconds; ++i)
            computer.Feed(std::array{second.data(), second.data()}.data(), kRate);
        EXPECT_EQ(allocations.Count(), 0);
    }
}

double MeasureIntegrated(std::initializer_list<Tone> tones) {
    YAudioIntegratedLoudnessComputer computer;
    computer.Prepare(kRate, 2);
    Play(computer, tones);
    return PowerToLUFS(computer.GetPower());
}

void Feed(YLoudnessMeter& meter, int channels, const std::vector<float>& signal) {
    InUnevenBlocks(static_cast<int>(signal.size()), [&](int offset, int length) {
        // All channels get a piece before the next piece begins, with the last channel last, as
        // the meter requires.
        for (int channel = 0; channel < channels; ++channel)
            meter.ProcessBlock(channel, &signal[offset], length);
    });
}

} // namespace

TEST(KWeighting, FollowsTheCoefficientsOfBS1770At48kHz) {
    const YAudioFilters::Filter standard[] = {
        {1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585},
        {1, -2, 1, -1.99004745483398, 0.99007225036621}};
    const auto decibelsAt = [](std::span<const YAudioFilters::Filter> sections, double frequency) {
        // The delay of one sample at this frequency, hence the minus sign; the polynomials below
        // are in powers of it.
        const auto z = std::polar(1.0, -2 * std::numbers::pi * frequency / 48000);
        double gain = 1;
        for (const auto& s : sections)
            gain *= std::abs((s.b0 + s.b1 * z + s.b2 * z * z) / (1.0 + s.a1 * z + s.a2 * z * z));
        return ToDecibels(gain);
    };
    YKWeighting weighting;
    weighting.Setup(48000);
    for (double frequency = 20; frequency < 24000; frequency *= 1.2)
        EXPECT_NEAR(decibelsAt(weighting.GetSections(), frequency), decibelsAt(standard, frequency), 0.03) << frequency;
}

TEST(LoudnessMeter, AStereoToneAtMinus23dBReads0LUInEveryMode) {
    // 150000 samples are 3.125 s, just enough to fill the longer window. Each channel's mean
    // square is half the squared amplitude, so the two add up to -23 dB, and the weighting's gain
    // at 1 kHz makes up for the -0.691 in PowerToLUFS.
    const auto tone = Sine(1000, 48000, 150000, std::pow(10, -23 / 20.0));
    for (const Mode mode : {Mode::Momentary, Mode::ShortTerm, Mode::Integrated}) {
        YLoudnessMeter meter(mode, false);
        meter.Prepare(48000, 2);
        Feed(meter, 2, tone);
        EXPECT_NEAR(YLoudnessMeter::PowerToLU(meter.GetPower()), 0, 0.02);
    }
}

TEST(LoudnessMeter, WeightsSurroundChannelsAndKeepsBothWindowsAcrossAModeChange) {
    YLoudnessMeter meter(Mode::Momentary);
    meter.Prepare(kRate, 4);
    meter.SetPrefiltering(false);
    Feed(meter, 4, std::vector<float>(kRate, 1));
    // Ones have a mean square of 1, so the result is the sum of the weights: 1 + 1 + 1 + 1.41.
    EXPECT_NEAR(meter.GetPower(), 4.41, 1e-9);

    for (int channel = 0; channel < 4; ++channel)
        meter.ProcessSilence(channel, kRate);
    EXPECT_EQ(meter.GetPower(), 0);
    EXPECT_NEAR(meter.GetMaximumPower(), 4.41, 1e-9);

    meter.SetMode(Mode::ShortTerm);
    // The short-term window was filled all along: it holds one second of ones and one of silence,
    // but divides by its full three seconds.
    EXPECT_NEAR(meter.GetPower(), 4.41 / 3, 1e-9);
    EXPECT_EQ(meter.GetMaximumPower(), 0);
}

TEST(IntegratedLoudness, GatesSilenceAndWhatLies8LUBelowTheMean) {
    const double steady = MeasureIntegrated({{-23, 2}});
    // The loud minute and the -36 dB parts average about 1.2 dB below the loud level, which puts
    // -36 dB some 11.8 dB under the mean.
    EXPECT_NEAR(MeasureIntegrated({{-72, 10}, {-36, 10}, {-23, 60}, {-36, 10}, {-400, 10}}), steady, 0.1);
    // The mean of these lies 2.7 and 2.6 LU below the loud half: 11.5 dB down is gated, 10 dB down is not.
    EXPECT_NEAR(MeasureIntegrated({{-23, 20}, {-34.5, 20}}), steady, 0.1);
    // Both halves count here: 10 dB down is a tenth of the power, so the mean is (1 + 0.1) / 2 =
    // 0.55 of the loud half.
    EXPECT_NEAR(MeasureIntegrated({{-23, 20}, {-33, 20}}), steady + 10 * std::log10(0.55), 0.1);
    EXPECT_NEAR(MeasureIntegrated({{-23, 5}, {NAN, 1}, {-23, 5}}), steady, 0.1);
    // A power of 0 reads -200.691, by the floor of 1e-20 in PowerToLUFS.
    EXPECT_LT(MeasureIntegrated({{-400, 1}}), -200);
}

TEST(LoudnessRange, MeetsTheCasesOfTech3342) {
    YAudioLoudnessRangeComputer computer;
    computer.Prepare(kRate, 2);
    const auto measure = [&](std::initializer_list<Tone> tones) {
        computer.Reset();
        Play(computer, tones);
        return PowerToLUFS(computer.GetHighPower()) - PowerToLUFS(computer.GetLowPower());
    };
    EXPECT_NEAR(measure({{-20, 20}, {-30, 20}}), 10, 0.1);
    EXPECT_NEAR(measure({{-40, 20}, {-20, 20}}), 20, 0.1);
    // The five tones average 6.7 dB below the loudest, at -26.7 dB. Those at -50 lie more than 20
    // LU below that and drop out, which leaves -35 and -20.
    EXPECT_NEAR(measure({{-50, 20}, {-35, 20}, {-20, 20}, {-35, 20}, {-50, 20}}), 15, 0.1);

    const double high = computer.GetHighPower();
    // Prepare keeps the history. Play still cuts its seconds for kRate, so its 7 s last only 3.5 s
    // at the doubled rate, enough for one full block of silence.
    computer.Prepare(2 * kRate, 2);
    Play(computer, {{-400, 7}});
    EXPECT_NEAR(computer.GetHighPower(), high, high * 0.01) << "a new rate continues the measurement";

    measure({{-400, 4}});
    // Exactly 0, because a power below kSilentPower is handed on as 0.
    EXPECT_EQ(computer.GetHighPower(), 0);
}

// The interpolated peak of a sine is the largest of its values at the four times finer points, which the signal's
// own formula gives: the filter must pass the whole band to 20 kHz without ripple or images that show.
TEST(TruePeakMeter, ReadsSinesAcrossTheBandAsTheirFormulaDoes) {
    constexpr double kMeterRate = 48000, kPi = std::numbers::pi;
    YTruePeakMeter meter;
    meter.Prepare(kMeterRate);
    ASSERT_EQ(meter.GetFactor(), 4);
    for (const double frequency : {997.0, 5000.0, 12000.0, 15013.0, 18000.0, 20000.0})
        for (const double phase : {0.0, 0.3, kPi / 4, 1.1}) {
            std::vector<float> sine(9600);
            double expected = 0;
            for (int i = 0; i < int(sine.size()); ++i)
                sine[size_t(i)] = float(std::sin(2 * kPi * frequency * i / kMeterRate + phase));
            // Here i counts quarter samples, from sample 4800 to 9000, which lies within the
            // second half that is metered after the reset.
            for (int i = 4 * 4800; i < 4 * 9000; ++i)
                expected = std::max(expected, std::abs(std::sin(2 * kPi * frequency * i / (4 * kMeterRate) + phase)));
            // The abrupt start overshoots.
            meter.ProcessBlock(0, sine.data(), 4800);
            meter.truePeak.Reset();
            meter.ProcessBlock(0, sine.data() + 4800, 4800);
            EXPECT_NEAR(20 * std::log10(meter.truePeak.GetMaximum(0) / expected), 0, 0.1) << frequency << " " << phase;
        }

    // A sine at a quarter of the rate whose samples are full scale crests at +3 dB between them.
    std::vector<float> quarter(4800);
    // Every sample falls on an odd multiple of 45 degrees, where the sine is 0.7071 either way, so
    // each is 1 or -1 while the crest is 1.414.
    for (int i = 0; i < int(quarter.size()); ++i)
        quarter[size_t(i)] = float(std::sqrt(2.0) * std::sin(kPi / 2 * i + kPi / 4));
    meter.ProcessBlock(1, quarter.data(), 2400);
    meter.truePeak.Reset();
    meter.ProcessBlock(1, quarter.data() + 2400, 2400);
    EXPECT_NEAR(20 * std::log10(meter.samplePeak.GetMaximum(1)), 0, 1e-3);
    EXPECT_NEAR(20 * std::log10(meter.truePeak.GetMaximum(1)), 3.01, 0.1);
}

TEST(LoudnessMeter, RecoversFromASampleThatIsNotANumber) {
    YLoudnessMeter clean(Mode::Momentary), hit(Mode::Momentary);
    clean.Prepare(kRate, 1);
    hit.Prepare(kRate, 1);
    std::vector<float> signal = Sine(1000, kRate, kRate);
    Feed(clean, 1, signal);
    // After sample 2000 there are still 5999 good ones, more than the 3200 of the momentary
    // window, so the final reading has recovered.
    signal[100] = NAN;
    signal[2000] = INFINITY;
    Feed(hit, 1, signal);
    EXPECT_NEAR(hit.GetPower(), clean.GetPower(), 1e-4);
    EXPECT_NEAR(hit.GetMaximumPower(), clean.GetMaximumPower(), 1e-2);
}
