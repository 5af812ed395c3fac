/*
 * Checks filter sections, cascades of them, the multi-channel recursion and the Hilbert pair
 * against theory or a simpler loop. For a frequency response, a unit impulse runs through the code
 * under test, and FourierSum evaluates the output at a few probe frequencies for comparison with a
 * closed form. For the recursion, FilterPlainly runs the same sections one by one. Runs that are
 * compared own separate states, because processing advances them and a shared one would carry one
 * run's history into the other.
 */
#include "base/YException.h"
#include "dsp/filters/YFilterCascade.h"
#include "dsp/filters/YHilbertPair.h"
#include "dsp/tests/support/TestSignals.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numbers>

using namespace YAudioFilters;
using namespace YTest;
using Floats = std::vector<float>;
using std::numbers::pi;

namespace {

constexpr double kRate = 48000;
constexpr double kProbes[] = {30, 400, 1000, 2500, 9000, 21000};

Floats ImpulseResponse(const YFilterCascade& cascade) {
    Floats signal = Impulse(4096);
    YBiquadStateArray states{};
    cascade.Process(states, signal.data(), signal.data(), 4096);
    return signal;
}

/// The analogue frequency, relative to the corner, that the bilinear transform puts at `frequency`.
double Warp(double frequency, double corner) {
    // The corner itself maps to 1, and half the sample rate to infinity. With a corner of 1000 Hz,
    // 21000 Hz lands at 5.027 / 0.0655, about 76.7, and not at 21.
    return std::tan(pi * frequency / kRate) / std::tan(pi * corner / kRate);
}

// Expects s = i * w with the corner at w = 1. For the peak and the shelves, a is the square root
// of the gain: the peak reaches a * a at s = i, the low shelf at s = 0, and the high shelf as s
// grows without bound. The default case is the all-pass, whose numerator mirrors its denominator,
// so that only the phase changes.
std::complex<double> AnaloguePrototype(FilterType type, std::complex<double> s, double a, double q) {
    const auto poles = s * s + s / q + 1.0, shelfWidth = std::sqrt(a) / q * s;
    switch (type) {
    case FilterType::Peak: return (s * s + s * a / q + 1.0) / (s * s + s / (a * q) + 1.0);
    case FilterType::LowShelf: return a * (s * s + shelfWidth + a) / (a * s * s + shelfWidth + 1.0);
    case FilterType::HighShelf: return a * (a * s * s + shelfWidth + 1.0) / (s * s + shelfWidth + a);
    case FilterType::LowPass: return 1.0 / poles;
    case FilterType::HighPass: return s * s / poles;
    case FilterType::BandPass: return s / q / poles;
    case FilterType::Notch: return (s * s + 1.0) / poles;
    default: return (s * s - s / q + 1.0) / poles;
    }
}

// The pole is matched by an exponential and not by the bilinear transform, so Warp has no part
// here. A corner of 1000 Hz puts it at exp(-0.1309), about 0.877. The factors give the low-pass a
// gain of 1 at 0 Hz, where delay is 1, and the high-pass a gain of 1 at half the sample rate,
// where delay is -1.
std::complex<double> OnePoleResponse(FilterType type, double frequency, double corner) {
    const double pole = std::exp(-2 * pi * corner / kRate);
    const auto delay = std::polar(1.0, -2 * pi * frequency / kRate);
    if (type == FilterType::LowPass6)
        return (1 - pole) / (1.0 - pole * delay);
    return (type == FilterType::HighPass6 ? (1 + pole) / 2 * (1.0 - delay) : pole - delay) / (1.0 - pole * delay);
}

/// The textbook recursion, one section after the other.
Floats FilterPlainly(std::span<const Filter> sections, YBiquadState* states, std::span<const float> input) {
    Floats output;
    // The sample stays a double from section to section and is rounded to float only at the end.
    // The caller's states move on, so successive blocks continue one signal.
    for (double x : input) {
        for (std::size_t k = 0; k < sections.size(); ++k)
            x = sections[k].Process(states[k], x);
        output.push_back(static_cast<float>(x));
    }
    return output;
}

} // namespace

TEST(Filter, EveryTypeHasItsClosedFormResponse) {
    for (std::size_t index = 0; index < kFilterTypes.size(); ++index) {
        const auto type = static_cast<FilterType>(index);
        YFilterCascade cascade;
        // The 9 dB go to every type, though the closed forms use a gain for the peak and the
        // shelves only; the others have to ignore it.
        cascade.SetupSingle(type, 9, 1000, kRate, 1.7);
        const Floats response = ImpulseResponse(cascade);
        for (const double f : kProbes) {
            // Dividing by 40 instead of 20 gives the square root of the gain: 10^(9/40) is about
            // 1.679, and its square 2.818 is 9 dB.
            const auto expected = HasOnePole(type)
                                      ? OnePoleResponse(type, f, 1000)
                                      : AnaloguePrototype(type, {0, Warp(f, 1000)}, std::pow(10, 9 / 40.0), 1.7);
            // The difference is taken between complex values, so a wrong phase fails as well as a
            // wrong magnitude.
            EXPECT_LT(std::abs(FourierSum(response, f / kRate) - expected), 1e-6) << index << " at " << f;
        }
    }
}

TEST(Filter, RefusesUnknownTypesAndKeepsItsCoefficients) {
    Filter filter;
    EXPECT_THROW(filter.Setup(static_cast<FilterType>(11), 0, 1000, kRate, 1), YException);
    EXPECT_THROW(filter.ComputeCoefficients(FilterType::LowPass6, 0.5, 0.5, 1), YException);
    // Both calls have to throw before they overwrite a coefficient.
    EXPECT_EQ(filter.b0, 1);
}

TEST(Filter, StaysStableForFrequenciesOutsideTheBand) {
    const auto isStable = [](const Filter& filter) {
        // The stability triangle: both poles of z^2 + a1 z + a2 lie inside the unit circle exactly
        // when this holds. A double pole at 0.9 has a1 = -1.8 and a2 = 0.81, and passes with 1.8 <
        // 1.81.
        return std::abs(filter.a2) < 1 && std::abs(filter.a1) < 1 + filter.a2;
    };
    // At 32 kHz the band ends at 16 kHz, so these are its very edge, two frequencies above it,
    // zero and a negative one.
    for (const double frequency : {16000.0, 20000.0, 40000.0, 0.0, -100.0}) {
        for (std::size_t type = 0; type < kFilterTypes.size(); ++type) {
            Filter filter;
            filter.Setup(static_cast<FilterType>(type), 12, frequency, 32000, 0.7);
            EXPECT_TRUE(isStable(filter)) << type << " at " << frequency;
        }
        // The 20 kHz defaults of the band-pass and the equalizer's global filters meet a host at 32 kHz.
        for (int order = 0; order <= YFilterCascade::kMaxSections; ++order) {
            YFilterCascade lowPass, highPass;
            lowPass.SetupLowPass(frequency, 32000, order);
            highPass.SetupHighPass(frequency, 32000, order);
            for (const YFilterCascade* cascade : {&lowPass, &highPass})
                EXPECT_TRUE(std::ranges::all_of(cascade->GetSections(), isStable)) << order << " at " << frequency;
        }
    }
}

TEST(Filter, IsLabelledWithItsSlope) {
    EXPECT_EQ(FormatFilterSlopeText(FilterType::Peak, 3, " "), "Peak");
    // Three sections of two poles fall by 3 * 12 dB per octave, and three of one pole by 3 * 6. A
    // peak has no slope, so its section count and separator leave no trace.
    EXPECT_EQ(FormatFilterSlopeText(FilterType::LowPass, 3, " "), "Low-pass (36 dB/oct)");
    EXPECT_EQ(FormatFilterSlopeText(FilterType::AllPass6, 3, "<br>"), "All-pass<br>(18 dB/oct)");
}

TEST(FilterCascade, IsAButterworthFilterOfTwiceItsSections) {
    for (int sections = 1; sections <= 10; ++sections) {
        YFilterCascade lowPass, highPass;
        lowPass.SetupLowPass(2000, kRate, sections);
        highPass.SetupHighPass(2000, kRate, sections);
        const Floats low = ImpulseResponse(lowPass), high = ImpulseResponse(highPass);
        for (const double f : kProbes) {
            // n sections make order 2n, and the squared magnitude is 1 / (1 + w^(2 * order)),
            // hence the exponent 4n: 12 for three sections. The high-pass has 1 / w in place of w.
            const double power = std::pow(Warp(f, 2000), 4 * sections);
            EXPECT_NEAR(std::abs(FourierSum(low, f / kRate)), 1 / std::sqrt(1 + power), 1e-6);
            EXPECT_NEAR(std::abs(FourierSum(high, f / kRate)), 1 / std::sqrt(1 + 1 / power), 1e-6);
        }
    }
    // At order 20 the sharpest pole pair lies pi / 40 from the imaginary axis, and its Q is 1 / (2
    // sin(pi / 40)).
    EXPECT_NEAR(YFilterCascade::GetButterworthQ(10, 0), 6.3727474216, 1e-10);

    YFilterCascade gentle;
    gentle.SetupHighPass(100, kRate, 0);
    // Asking for no sections still yields one, with a single pole. The assertion stops the test
    // before an empty list is indexed.
    ASSERT_EQ(gentle.GetCount(), 1);
    EXPECT_EQ(gentle.GetSections()[0].a2, 0);
}

TEST(BiquadChain, EqualsThePlainRecursionWhileSectionsChangeComeAndGo) {
    constexpr int kLength = 6000;
    std::array<Floats, 3> signals = {Noise(kLength, 1), Noise(kLength, 2), Noise(kLength, 3)};
    std::array<std::array<YBiquadState, 13>, 3> states{}, plainStates{};
    std::array<Filter, 13> all;
    int turn = 0;
    InUnevenBlocks(kLength, [&](int offset, int length) {
        ++turn;
        for (int k = 0; k < 13; ++k)
            all[k].Setup(FilterType::Peak, k % 2 ? 6 : -6, 100.0 * (k + 1) + turn, kRate, 2);
        // The count jumps about between 0 and 13: 5, 10, 1, 6 and so on. FilterPlainly does not
        // touch the state of a section that sits out, so the chain has to let it rest too and
        // resume from it later.
        const auto sections = std::span(all).first(turn * 5 % 14);

        std::array<Floats, 3> expected;
        std::array<YBiquadChannel, 3> channels;
        for (int c = 0; c < 3; ++c) {
            // The reference must come first, since ProcessBiquads then overwrites the same stretch
            // of the signals.
            expected[c] = FilterPlainly(sections, plainStates[c].data(), std::span(signals[c]).subspan(offset, length));
            channels[c] = {states[c].data(), &signals[c][offset], &signals[c][offset]};
        }
        ProcessBiquads(sections, channels, length);
        for (int c = 0; c < 3; ++c)
            EXPECT_LT(LargestDifference(std::span(signals[c]).subspan(offset, length), expected[c]), 2e-6) << turn;
    });
}

TEST(BiquadChain, GivesTheSameBitsForAnyBlockLengthsAndCopesWithExtremeSections) {
    std::array<Filter, 9> sections;
    for (Filter& section : sections)
        section.Setup(FilterType::LowPass, 0, 200, kRate, 0.7);
    // With b0 at 0, the output of this section takes nothing from the current sample, unlike the
    // low-passes around it.
    sections[2] = {.b0 = 0, .b1 = 1};
    const Floats input = Noise(6000);
    Floats whole(6000), pieces(6000);
    std::array<YBiquadState, 9> wholeStates, pieceStates, plainStates;
    ProcessBiquads(sections, wholeStates.data(), input.data(), whole.data(), 6000);
    InUnevenBlocks(6000, [&](int offset, int length) {
        ProcessBiquads(sections, pieceStates.data(), &input[offset], &pieces[offset], length);
    });
    EXPECT_EQ(pieceStates.back().y1, wholeStates.back().y1);
    // Exact equality is meant here: splitting the signal may not change even the rounding. Only
    // the comparison with the plain recursion gets a tolerance.
    EXPECT_EQ(pieces, whole);
    EXPECT_LT(LargestDifference(whole, FilterPlainly(sections, plainStates.data(), input)), 1e-7);
    // One more zero is fed to the last section from both final states. What comes out depends on
    // the stored history, so this compares the states by their effect.
    EXPECT_NEAR(sections[8].Process(wholeStates[8], 0), sections[8].Process(plainStates[8], 0), 1e-9);
}

TEST(BiquadChain, SilenceNeverDecaysIntoDenormals) {
    for (const FilterType type : {FilterType::HighPass, FilterType::BandPass, FilterType::HighPass6}) {
        YFilterCascade cascade;
        cascade.Setup(type, 9000, kRate, 10);
        YBiquadStateArray states{};
        Floats signal = Impulse(20000);
        cascade.Process(states, signal.data(), signal.data(), 20000);
        // An exact zero passes as well as a normal number. The states are checked too, since a
        // denormal kept there would burden the samples that follow.
        EXPECT_NE(std::fpclassify(signal.back()), FP_SUBNORMAL);
        EXPECT_LT(std::abs(signal.back()), 1e-14);
        for (const YBiquadState& state : states)
            EXPECT_NE(std::fpclassify(state.y1), FP_SUBNORMAL);
    }
}

TEST(HilbertPair, GivesTwoAllPassOutputsAboutAQuarterPeriodApart) {
    for (int character = 0; character < 4; ++character) {
        YHilbertPair pair;
        pair.Design(44100, static_cast<YHilbertPair::Character>(character));
        YHilbertPair::State state, singleState;
        Floats a = Impulse(16384), b(16384);
        pair.Process(state, a.data(), a.data(), b.data(), 16384);
        for (const double f : {200, 1000, 4000}) {
            // Dividing the responses cancels the phase shift that both outputs share and leaves
            // the difference between them.
            const auto ratio = FourierSum(b, f / 44100) / FourierSum(a, f / 44100);
            EXPECT_NEAR(std::abs(ratio), 1, 1e-4);
            // The last character is held to a much looser 40 degrees.
            EXPECT_NEAR(std::arg(ratio) * 180 / pi, 90, character == 3 ? 40 : 10) << character << " at " << f;
        }
        // The comparison i == 0 turns into the samples 1, 0, 0 and so on, the same impulse as
        // above, with a state of its own.
        for (int i = 0; i < 10; ++i)
            EXPECT_NEAR(pair.Process(singleState, i == 0).b, b[i], 1e-6);
    }
}
