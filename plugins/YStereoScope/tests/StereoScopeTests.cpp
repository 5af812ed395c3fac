/*
 * Checks the effect's output, its meters and the grid behind the phase scope without a window. The
 * effect tests open the meters and set displaysActive before they process audio, then compare
 * output and readings with values worked out from the input. The grid tests feed signals straight
 * into a grid through Plot and look at single cells or the fitted ellipse.
 */
#include "plugin/tests/support/PluginRig.h"
#include "plugins/YStereoScope/YStereoScopeAudioEffectPlugin.h"
#include "tests/support/Signals.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using Scope = YStereoScopeAudioEffectPlugin;
using YTest::Signal;

constexpr int kGridBlock = YPhaseScopeGrid::kBlockLength;

// The grid keeps its state between calls, so a second Plot on the same grid shows the fading and
// the changed zoom. The length comes from the left signal, and the right one must be at least as
// long.
YPhaseScopeGrid::Cells Plot(YPhaseScopeGrid& grid, const Signal& left, const Signal& right) {
    grid.Feed(std::array{left.data(), right.data()}.data(), int(left.size()));
    YPhaseScopeGrid::Cells cells;
    grid.CopyCells(cells);
    return cells;
}

// The first two numbers are the stereo output for 0.5 and 0.25, the third is the mono output for
// 0.5. Mid gives (0.5 + 0.25) / 2 = 0.375 and Side (0.5 - 0.25) / 2 = 0.125; in mono there is no
// difference, so Side gives 0. The third channel passes its 0.75 through in each mode.
TEST(StereoScope, EachModePlaysItsSignalOnTheChannelsThatExist) {
    const std::pair<const char*, std::array<float, 3>> cases[] = {{"Default", {0.5f, 0.25f, 0.5f}},
                                                                  {"Left", {0.5f, 0.5f, 0.5f}},
                                                                  {"Right", {0.25f, 0.25f, 0.5f}},
                                                                  {"Mid", {0.375f, 0.375f, 0.5f}},
                                                                  {"Side", {0.125f, 0.125f, 0}}};
    for (const auto& [mode, expected] : cases) {
        Scope effect;
        YXMLItem state = YTest::ParseXML(std::string("<settings parameterModeEnum='") + mode + "'/>");
        effect.LoadSettings(state);
        effect.meters.Open();
        effect.BlockState().displaysActive = true;
        const float input[] = {0.5f, 0.25f, 0.75f};
        float output[3] = {};

        effect.Prepare(3, 48000);
        effect.Process({}, std::array{input, input + 1, input + 2}.data(),
                       std::array{output, output + 1, output + 2}.data(), 1);
        EXPECT_EQ(Signal(output, output + 3), (Signal{expected[0], expected[1], 0.75f})) << mode;

        effect.Prepare(1, 48000);
        // The second pointer of both arrays is null, so the effect must not touch a channel beyond
        // the one prepared.
        effect.Process({}, std::array<const float*, 2>{input}.data(), std::array<float*, 2>{output}.data(), 1);
        EXPECT_EQ(output[0], expected[2]) << mode;
    }
}

TEST(StereoScope, MidAndSideAreOfTheInputAndTheOtherMetersPrecedeTheGain) {
    YTest::PluginRig rig(YEffectInterface<Scope>);
    rig.Load("<settings parameterModeEnum='Right' parameterGainOut='-20'/>");
    auto& effect = rig.GetEffect<Scope>();
    auto& meters = effect.meters.Open();
    effect.BlockState().displaysActive = true;
    // This is -23 dB as an amplitude, about 0.0708.
    const double reference = std::pow(10, -23 / 20.0);

    const auto output = rig.Process({YTest::Sine(1000, 0.5, 4 * 48000), YTest::Sine(1000, reference, 4 * 48000)});
    // The output gain of -20 dB divides the right channel's amplitude by 10.
    EXPECT_NEAR(YTest::Peak(output[0]), reference / 10, 1e-6);
    EXPECT_NEAR(meters.midSide.GetMaximum(0), (0.5 + reference) / 2, 1e-6);
    EXPECT_NEAR(meters.midSide.GetMaximum(1), (0.5 - reference) / 2, 1e-6);
    // Channel 0 reads the right input's level, which shows that the peaks are taken after the mode
    // but before the gain.
    EXPECT_NEAR(meters.peaks.samplePeak.GetMaximum(0), reference, 1e-6);
    EXPECT_NEAR(meters.peaks.truePeak.GetMaximum(0), reference, 1e-3);
    // A 1000 Hz sine at -23 dBFS on both channels has -23 LUFS, which is 0 LU on the EBU scale.
    EXPECT_NEAR(YLoudnessMeter::PowerToLU(meters.loudness.GetPower()), 0, 0.1);

    YPhaseScopeGrid::Cells cells;
    meters.scope.CopyCells(cells);
    // The scope sees the input: mid against side gives atan2(0.571, 0.429), about 53 degrees,
    // where the played right channel on both sides would stand at 90.
    EXPECT_NEAR(YPhaseScopeGrid::FitEllipse(cells).value().angle, std::atan2(0.5 + reference, 0.5 - reference), 0.02);
}

TEST(PhaseScopeGrid, TheEllipseLiesAlongTheSignal) {
    // The gains of left and right, and the angle in eighths of a turn.
    const std::array<double, 3> cases[] = {{1, 1, 2}, {1, 0, 1}, {0, 1, 3}, {1, -1, 0}};
    for (const auto& [left, right, eighths] : cases) {
        YPhaseScopeGrid grid;
        const auto cells = Plot(grid, YTest::Sine(997, left, 4 * kGridBlock), YTest::Sine(997, right, 4 * kGridBlock));
        const YPhaseScopeEllipse ellipse = YPhaseScopeGrid::FitEllipse(cells).value();
        EXPECT_NEAR(ellipse.angle, eighths * std::numbers::pi / 4, 1e-6);
        EXPECT_NEAR(ellipse.mainRadius, 128, 2);
        EXPECT_NEAR(ellipse.crossRadius, 0, 1e-3);
    }

    YPhaseScopeGrid grid;
    EXPECT_FALSE(YPhaseScopeGrid::FitEllipse(Plot(grid, Signal(100), Signal(100))));
    const auto cloud = Plot(grid, YTest::Noise(1, 20 * kGridBlock, 1), YTest::Noise(1, 20 * kGridBlock, 2));
    // Two unrelated noises spread across the main direction too, so this radius is about 90.5
    // instead of 0.
    EXPECT_NEAR(YPhaseScopeGrid::FitEllipse(cloud).value().crossRadius, 128 / std::sqrt(2), 4);
}

TEST(PhaseScopeGrid, CellsFillAndFadeAndWhatIsNotFiniteIsSkipped) {
    YPhaseScopeGrid grid;
    Signal left(kGridBlock), right(kGridBlock);
    left[0] = left[1] = 0.5f;
    left[2] = NAN;
    right[3] = INFINITY;
    // Each value is finite, as a float reaches about 3.4e38, but the sum of the two sides is not.
    left[4] = right[4] = 3e38f;
    // The cell 115 steps left of and above the centre, where a left side of 0.5 lands at the first
    // zoom.
    constexpr int kUpperLeft = (128 - 115) * 257 + 128 - 115;

    auto cells = Plot(grid, left, right);
    // Both samples of 0.5 fall into this cell and add 0.21 each. The silent ones fill the centre
    // up to the limit of 1.
    EXPECT_NEAR(cells[kUpperLeft], 2 * 0.21, 1e-6);
    EXPECT_EQ(cells[128 * 257 + 128], 1);
    EXPECT_EQ(std::ranges::count_if(cells, [](float density) { return density > 1e-6; }), 2);

    // The zoom has grown by a quarter.
    left.assign(kGridBlock, 0.1f);
    cells = Plot(grid, left, Signal(kGridBlock));
    // The earlier dots stay where they were drawn and fade to 0.95, although the zoom has changed.
    EXPECT_NEAR(cells[kUpperLeft], 2 * 0.21 * 0.95, 1e-6);
    // At the first zoom 0.5 lay 115 cells out, so 0.1 now lies at 115 / 5 * 1.25 = 28.75, in cell
    // 28.
    EXPECT_EQ(cells[(128 - 28) * 257 + 128 - 28], 1);
}

} // namespace
