/*
 * Builds equalizers from small XML states or parameters and compares their measured gains with
 * closed forms of each filter type. The helpers turn a band's attributes into a loaded effect, and
 * the formulas give the gain that one section should have. The rest covers behaviour over time and
 * at the limits: gliding gains, old states, frequencies above half the sample rate and overflow.
 * In a state, x is the decimal logarithm of the frequency, so 3 means 1000 Hz.
 */
#include "tests/support/Effect.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>

namespace {

using namespace YTest;

constexpr double kRate = 48000;

std::string BandParameter(int band, const char* field) {
    // The number stands at both ends, as in "Equalizer band 4 - Gain 4".
    return "Equalizer band " + std::to_string(band) + " - " + field + " " + std::to_string(band);
}

/// An equalizer in this state. Apostrophes stand for quotation marks.
Effect LoadEqualizer(const std::string& attributes, const std::string& points, YHostSetup setup = {}) {
    std::string xml = "<settings " + attributes + "><Graph>" + points + "</Graph></settings>";
    std::ranges::replace(xml, '\'', '"');
    YXMLItem state;
    state.LoadFromString(YString::FromUTF8(xml));
    Effect effect("YEqualizer", setup);
    effect.SetState(state);
    return effect;
}

Effect WithBand(const std::string& attributes, YHostSetup setup = {}) {
    // With halfgain at 0, y is the gain in decibels as it stands. Without the attribute it is
    // doubled on loading.
    return LoadEqualizer("halfgain='0'", "<point " + attributes + "/>", setup);
}

/// The gain in dB of one section at 1 kHz: the analog prototypes on the warped axis, and the one-pole filters.
double ClosedForm(const std::string& type, double gain, double q, double frequency) {
    using std::numbers::pi;
    // Scaled so that s is exactly i at 1 kHz, where the digital filter and its prototype must
    // agree.
    const std::complex<double> s(0, std::tan(pi * frequency / kRate) / std::tan(pi * 1000 / kRate));
    const auto delay = std::polar(1.0, -2 * pi * frequency / kRate), poles = s * s + s / q + 1.0;
    // The bell and the shelves reach a squared, hence 40 rather than 20 in the exponent. The pole
    // belongs to the 6 dB filters, which use the true delay of one sample instead of the warped
    // axis.
    const double a = std::pow(10, gain / 40), pole = std::exp(-2 * pi * 1000 / kRate);
    const auto shelf = (s * s + std::sqrt(a) / q * s + a) / (a * s * s + std::sqrt(a) / q * s + 1.0);
    // The factors set the reference gains. The low shelf tends to a * a at low and 1 at high
    // frequencies, the high shelf the other way round. The one-pole low-pass is 1 at zero, the
    // high-pass at half the sample rate.
    const std::map<std::string, std::complex<double>> responses = {
        {"Peak", (s * s + s * a / q + 1.0) / (s * s + s / (a * q) + 1.0)},
        {"LowShelf", a * shelf},
        {"HighShelf", a / shelf},
        {"LowPass", 1.0 / poles},
        {"HighPass", s * s / poles},
        {"LowPass6", (1 - pole) / (1.0 - pole * delay)},
        {"HighPass6", (1 + pole) / 2 * (1.0 - delay) / (1.0 - pole * delay)},
        {"BandPass", s / q / poles},
        {"Notch", (s * s + 1.0) / poles},
    };
    return Decibels(std::abs(responses.at(type)));
}

TEST(YEqualizer, ABellSetByTheHostHasItsGainThroughBothInterfaces) {
    for (auto kind : {YHostInterface::VST2, YHostInterface::VST3}) {
        Effect effect("YEqualizer", {}, kind);
        const Signal noise = Noise(0.5, 4096);
        EXPECT_LT(LargestDifference(effect.Render(noise)[1], noise), 1e-7);

        // The gain's range is 48 dB around 0.5, so 0.75 means +12 dB and 0.625 means +6.
        effect.Set(BandParameter(4, "Frequency"), std::log10(1000 / 20.0) / 3).Set(BandParameter(4, "Gain"), 0.75);
        EXPECT_NEAR(effect.MeasureGain(1000), 12, 0.01);
        EXPECT_NEAR(effect.MeasureGain(500), 5.68, 0.01);
    }
}

TEST(YEqualizer, EveryTypeFollowsItsClosedForm) {
    for (const std::string type :
         {"Peak", "LowShelf", "HighShelf", "LowPass", "HighPass", "LowPass6", "HighPass6", "BandPass", "Notch"}) {
        Effect effect = WithBand("x='3' y='-9' q='1.5' Order='1' type='" + type + "'");
        // An Order of 1 gives the pass, band-pass and notch types two equal sections, which
        // doubles their decibels. The bell and the shelves stay at one.
        const int sections = type == "Peak" || type.ends_with("Shelf") ? 1 : 2;
        for (double frequency : {200, 700, 1100, 5000})
            EXPECT_NEAR(effect.MeasureGain(frequency), sections * ClosedForm(type, -9, 1.5, frequency), 0.02)
                << type << " at " << frequency;
    }
}

TEST(YEqualizer, DryWetScalesTheGainsAndDoesNotMix) {
    // Half of 12 dB is 6. An even mix of the dry and wet signals would give 7.9 dB instead.
    EXPECT_NEAR(WithBand("x='3' y='12' q='1' type='Peak'").Set("Dry/wet", 0.5).MeasureGain(1000), 6, 0.01);
    Effect lowPass = WithBand("x='3' q='1' type='LowPass'");
    // A low-pass has no gain to scale, so half the depth leaves it whole. At zero it no longer
    // acts, and only the output gain remains.
    EXPECT_NEAR(lowPass.Set("Dry/wet", 0.5).MeasureGain(5000), ClosedForm("LowPass", 0, 1, 5000), 0.01);
    EXPECT_NEAR(lowPass.Set("Dry/wet", 0).Set("Gain", 0.625).MeasureGain(5000), 6, 0.01);
}

TEST(YEqualizer, SaturationFollowsTheOutputGain) {
    Effect effect("YEqualizer");
    effect.Configure({{"parameterSoftSaturation", 0.75}, {"parametergain", Decibels(2)}});
    const Signal input = Sine(100, 0.8, 999), output = effect.Render(input)[0];
    for (size_t i = 0; i < input.size(); ++i) {
        // At the sine's peak, a is 1.6 and b stops at 1. The shaped part is 1 + 0.8 * 0.36 =
        // 1.288, and the mix is 0.75 * 1.288 + 0.25 * 1.6 = 1.366.
        const double a = 2 * input[i], b = std::sin(std::numbers::pi / 2 * std::clamp(a, -1.0, 1.0));
        ASSERT_NEAR(output[i], 0.75 * (b + 0.8 * (b - a) * (b - a)) + 0.25 * a, 1e-6);
    }
}

TEST(YEqualizer, AnAutomatedGainGlidesAndArrives) {
    Effect effect = WithBand("x='4' q='0.707' type='LowShelf'");
    // A constant lies far below the shelf's 10 kHz, so each output sample shows the gain of that
    // moment.
    const Signal steady(1024, 0.1f);
    effect.Render(steady);
    effect->SetParameter(effect->FindParameter(BandParameter(1, "Gain")), 0.75);
    const Signal output = effect.Render(steady)[0];
    EXPECT_NEAR(Decibels(output[270] / 0.1), 6, 0.5);
    EXPECT_NEAR(Decibels(output.back() / 0.1), 12, 0.01);
}

TEST(YEqualizer, OldStatesLoad) {
    EXPECT_NEAR(LoadEqualizer("", "<point x='3' y='5' q='1' type='Peak'/>").MeasureGain(1000), 10, 0.01);

    Effect effect = LoadEqualizer("parameterhighfreq='3.5' parameterhighshelf='1' parameterhighgain='20' "
                                  "parameterlowfreq='2' parametermiddlegain='-3' parametermiddleq='40'",
                                  "");
    // The old gains are doubled, then limited: -3 becomes -6 dB, and 20 would become 40 but stops
    // at +24. The Q of 40 stops at 20.
    const std::tuple<int, const char*, const char*> expected[] = {
        {1, "Enable", "On"},      {1, "Type", "Peak"},       {1, "Frequency", "100 Hz"},   {1, "Q", "1.000000"},
        {2, "Enable", "Off"},     {4, "Gain", "-6.00 dB"},   {4, "Frequency", "20.0 kHz"}, {4, "Q", "20.000000"},
        {6, "Gain", "+24.00 dB"}, {6, "Type", "High-shelf"},
    };
    for (const auto& [band, field, text] : expected)
        EXPECT_EQ(effect.GetText(BandParameter(band, field)), text);

    const Signal noise = Noise(0.01, 4096), before = effect.Render(noise)[0];
    // Saving writes the new form, so a second load must not convert the gains again.
    EXPECT_LT(LargestDifference(effect.SetState(effect.GetState()).Render(noise)[0], before), 1e-6);
}

TEST(YEqualizer, StaysStableAboveHalfTheSampleRate) {
    for (const std::string type : {"Peak", "LowShelf", "HighShelf", "LowPass", "HighPass", "BandPass", "Notch"}) {
        // 10 to the power 4.2 is about 15.8 kHz, above the 11025 Hz that this rate can carry.
        Effect effect = WithBand("x='4.2' y='6' q='0.7' type='" + type + "'", {.sampleRate = 22050});
        const Signal output = effect.Render(Noise(0.1, 44100))[0];
        EXPECT_LT(Peak(output), 1) << type;
        // The tail must not be silent either, or an output that was merely muted would pass.
        EXPECT_GT(Peak(Tail(output, 100)), 0) << type;
    }
}

TEST(YEqualizer, RecoversFromABoostBeyondTheRangeOfAFloat) {
    std::string points;
    // The harmonics add further shelves to each band, and their gains multiply far past the
    // largest float.
    for (int band = 0; band < 6; ++band)
        points += "<point x='3' y='24' q='1' type='LowShelf' Harmonics.Depth='1' Harmonics.Semitones='1'/>";
    Effect effect = LoadEqualizer("halfgain='0' parameterSoftSaturation='1' parametergain='24'", points);
    EXPECT_TRUE(std::isfinite(Peak(effect.Render(Noise(1, 4096))[0])));

    effect.Configure({{"parameterdepth", 0.001}, {"parameterSoftSaturation", 0}, {"parametergain", 0}});
    // The sum is that of 102 shelves, seventeen for each of the six bands. The depth scales 24 dB
    // to 0.024 each, 2.448 dB together. A value left infinite by the first render would spoil this
    // measurement.
    EXPECT_NEAR(effect.MeasureGain(20), 102 * 0.024, 0.01);
}

} // namespace
