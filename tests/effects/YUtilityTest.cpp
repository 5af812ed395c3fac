/*
 * Checks the utility effect stage by stage against values worked out by hand. Stages without
 * memory need only a single stereo frame, while the delay, filters, detectors and expressions are
 * given longer signals. Renders of one effect follow on from each other, which the decay checks
 * depend on.
 */
#include "tests/support/Effect.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace YTest;

// The expression is text, so it is written into a saved state and loaded back, after the numeric
// settings have switched it on and set p2 to 0.25.
Effect WithExpression(const YString& text) {
    Effect effect("YUtility");
    YXMLItem state = effect.Configure({{"parameterExpressionEnabled", 1}, {"parameterParam2", 0.25}}).GetState();
    state.SetAttribute("parameterExpression", text);
    effect.SetState(state);
    return effect;
}

TEST(YUtility, StagesWithoutMemoryTurnOneFrame) {
    Effect effect("YUtility");
    const YXMLItem defaults = effect.GetState();
    const auto expect = [&](std::initializer_list<std::pair<const char*, const char*>> settings, double left,
                            double right) {
        // Each case starts from a copy of the defaults, so no setting carries over to the next.
        YXMLItem state = defaults;
        for (const auto& [id, value] : settings)
            state.SetAttribute(YString("parameter") + id, value);
        const YChannels output = effect.SetState(state).Render({Signal{0.5}, Signal{-0.25}});
        EXPECT_NEAR(output[0][0], left, 1e-5) << settings.begin()->first;
        EXPECT_NEAR(output[1][0], right, 1e-5) << settings.begin()->first;
    };
    // Add does nothing while MathEnabled is off.
    expect({{"Add", "1"}}, 0.5, -0.25);
    // Volume 0.5 counts as a factor of 0.25 and 20 dB as 10, so 0.5 becomes 1.25.
    expect({{"Volume", "0.5"}, {"Gain", "20"}}, 1.25, -0.625);
    expect({{"panorama", "-1"}}, 0.25, 0);
    // Panning moves a share of one channel into the other. Half of the left, 0.25, cancels the
    // right's -0.25, and the volume turns the remaining 0.25 into 0.0625.
    expect({{"panorama", "0.5"}, {"Volume", "0.5"}}, 0.0625, 0);
    expect({{"panoramaleft", "0"}, {"panoramaright", "0.5"}}, 0.1875, 0.0625);
    // The inversion comes before the swap; the other way round would give 0.25 and 0.5.
    expect({{"InvertLeft", "1"}, {"SwapLeftRight", "1"}}, -0.25, -0.5);
    expect({{"InvertRight", "1"}}, 0.5, 0.25);
    // Adding comes first, then Exp at 0.5 averages the value with its power of two: 1 and 2 give
    // 1.5.
    expect({{"MathEnabled", "1"}, {"Add", "0.5"}, {"Exp", "0.5"}}, 1.5, (0.25 + std::exp2(0.25)) / 2);
    // The right input is negative and has no logarithm; it gives -20.
    expect({{"MathEnabled", "1"}, {"Log", "1"}, {"BaseEnum", "10"}}, std::log10(0.5), -20);
    // Encoding gives half the sum and half the difference: 0.25 / 2 and 0.75 / 2.
    expect({{"Coder", "1"}}, 0.125, 0.375);
    expect({{"Coder", "1"}, {"CoderModeEnum", "Mono+Stereo -> Left+Right"}}, 0.25, 0.75);
    expect({{"Coder", "1"}, {"CoderModeEnum", "Left+Right -> Mono"}}, 0.125, 0.125);
    expect({{"Coder", "1"}, {"CoderModeEnum", "Left+Right -> Stereo"}}, 0.375, 0.375);
    // A negative envelope has no root.
    expect({{"EnvelopeEnabled", "1"}, {"Attack", "0"}}, std::sqrt(0.5), 0);
}

TEST(YUtility, PanoramaGlidesOverTheBlock) {
    Effect effect("YUtility");
    effect.Render(Signal(4));
    effect->SetParameter(effect->FindParameter("Basic - Panorama"), 1);
    // The right channel gains i / 4 of the left at sample i, so the full pan is not yet reached
    // within this block of four.
    EXPECT_LT(LargestDifference(effect.Render(Signal(4, 1))[1], Signal{1, 1.25, 1.5, 1.75}), 1e-6);
}

TEST(YUtility, DelayAddsSamplesToTheRoundedTime) {
    Effect effect("YUtility");
    effect.Configure({{"parameterDelayEnabled", 1}});
    EXPECT_EQ(PeakPosition(effect.Render(Impulse(8))[0]), 0);
    // The value acts as seconds, whatever its id says: 1000.6 samples at 48000 round to 1001, and
    // the 7 extra make 1008.
    effect.Configure({{"parameterDelaySamples", 7}, {"parameterDelayMilliseconds", 1000.6 / 48000}});
    EXPECT_LT(LargestDifference(effect.Render(Impulse(2000))[1], Impulse(2000, 1008)), 1e-7);
}

TEST(YUtility, FiltersAndDetectorsHaveTheirPoles) {
    Effect blocker("YUtility");
    blocker.Configure({{"parameterDCBlocker", 1}, {"parameterDCBlockerQuality", 0}}).Set("DC blocker - Attenuation", 1);
    const auto z = std::polar(1.0, std::acos(-1) * 100 / 24000);
    // Six equal filters in series add up in decibels. Each has a zero at 1 and a pole at 0.995; at
    // 100 Hz they come to about -3.4 dB together.
    EXPECT_NEAR(blocker.MeasureGain(100), 6 * Decibels(std::abs((z - 1.0) / (z - 0.995))), 0.01);

    Effect rms("YUtility");
    rms.Configure({{"parameterRMSEnabled", 1}, {"parameterRMSHold", 0.1}});
    // Sample 479 ends the first 10 ms, one time constant of the rise. The root is taken after the
    // smoothing, hence the square root around the exponential.
    EXPECT_NEAR(rms.Render(Signal(9600, -1))[0][479], std::sqrt(1 - std::exp(-1)), 1e-5);
    // This goes on from the settled level of 1. After 100 ms the mean square is exp(-1), whose
    // root is exp(-0.5).
    EXPECT_NEAR(rms.Render(Signal(4800))[0].back(), std::exp(-0.5), 1e-5);

    Effect envelope("YUtility");
    envelope.Configure({{"parameterEnvelopeEnabled", 1}});
    EXPECT_NEAR(envelope.Render(Signal(9600, 1))[0][479], std::sqrt(1 - std::exp(-1)), 1e-5);
    EXPECT_NEAR(envelope.Render(Signal(4800))[0].back(), std::exp(-0.5), 1e-5);
}

TEST(YUtility, ExpressionsSeeTimeParametersAndHistory) {
    EXPECT_LT(LargestDifference(WithExpression("sin(1000*2*pi*n/sr)").Render(Signal(4800))[1], Sine(1000, 1, 4800)),
              1e-6);
    const auto expect = [](const char* text, const Signal& input, const Signal& expected) {
        EXPECT_LT(LargestDifference(WithExpression(text).Render(input)[1], expected), 1e-6) << text;
    };
    // In an expression x1 is the input one sample ago and y1 the output one sample ago. The
    // impulse returns after one sample as 1 and after four as -0.25.
    expect("x1 - p2*x4", Impulse(6), {0, 1, 0, 0, -0.25, 0});
    // The history is not clipped.
    expect("4*x + y2/8 + y4/16", Impulse(5), {1, 0, 0.5, 0, 0.3125});
    // The root of -1 gives 0, and the history must hold that 0 too, or the third sample would not
    // recover.
    expect("sqrt(x) + y1", {0.25, -1, 0.25}, {0.5, 0, 0.5});
    // An expression that does not parse leaves the input as it is, without clipping the 2.
    expect("0.5*x)", {2, -1}, {2, -1});
}

} // namespace
