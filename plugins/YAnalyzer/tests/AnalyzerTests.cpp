/*
 * Checks when the effect measures and when it forgets: a display or open meters make it measure,
 * reopening the meters starts from nothing, and a changed parameter must not allocate on the audio
 * thread. A calibrated 1 kHz tone goes through the effect, and the tests read back the strongest
 * frequency, the peak and the loudness.
 */
#include "dsp/spectrum/YSpectrumDisplay.h"
#include "plugin/tests/support/PluginRig.h"
#include "plugins/YAnalyzer/YAnalyzerAudioEffectPlugin.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Signals.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Analyzer : testing::Test {
    using Effect = YAnalyzerAudioEffectPlugin;

    void PlayTone(int seconds = 1) {
        // An amplitude of 10^(-23/20), or 0.0708, in both channels is the reference level, 0 LU.
        rig.Process(YTest::Audio(2, YTest::Sine(1000, std::pow(10, -23 / 20.0), seconds * 48000)));
    }
    /// In Hz, or 0 when the spectrum is empty.
    double FindStrongest() {
        YTest::Signal points(Effect::kPointCount);
        analyzer.GetInput(0).GetSpectrum(points, YSpectrumCombiner::Kind::Average);
        return YTest::Peak(points) < 1e-6 ? 0 : analyzer.GetFrequencies()[YTest::PeakPosition(points)];
    }

    YTest::PluginRig rig{YEffectInterface<Effect>};
    Effect& effect = rig.GetEffect<Effect>();
    YSpectralAnalyzerAdvanced& analyzer = effect.Analyzer();
};

TEST_F(Analyzer, MeasuresOnlyForAnEditorAndAfreshForEach) {
    PlayTone();
    EXPECT_EQ(FindStrongest(), 0);

    const YSpectrumDisplay display(analyzer);
    auto& meters = effect.OpenMeters();
    PlayTone(4);
    EXPECT_NEAR(FindStrongest(), 1000, 10);
    EXPECT_NEAR(YTest::Decibels(meters.peak.GetMaximum()), -23, 0.01);
    EXPECT_NEAR(YLoudnessMeter::PowerToLU(meters.loudness.GetPower()), 0, 0.1);
    // 72000 samples are 1.5 s, half of the three-second window, so half the power is left, and 10
    // * log10(0.5) is -3.
    effect.ProcessSilence(72000);
    EXPECT_NEAR(YLoudnessMeter::PowerToLU(meters.loudness.GetPower()), -3, 0.1);

    // Sound again after the silence, so that closing and reopening have something to clear.
    PlayTone();
    effect.CloseMeters();
    EXPECT_EQ(effect.OpenMeters().peak.GetMaximum(), 0);
    EXPECT_EQ(FindStrongest(), 0);
}

TEST_F(Analyzer, AHiddenEditorIsFedOnlyOnRequest) {
    rig.Load("<settings EnableWhenHidden='0'/>");
    const YSpectrumDisplay display(analyzer);
    PlayTone();
    EXPECT_EQ(FindStrongest(), 0);
    effect.BlockState().displaysActive = true;
    PlayTone();
    EXPECT_NEAR(FindStrongest(), 1000, 10);
}

TEST_F(Analyzer, OnlyANewAveragingRestartsItAndNotOnTheAudioThread) {
    const YSpectrumDisplay display(analyzer);
    PlayTone();
    // Smoothness goes first, since the average empties the spectrum and would leave nothing to
    // show that smoothness keeps it.
    for (int parameter : {Effect::kSmoothness, Effect::kAverage}) {
        {
            // Counts just the two steps that belong to the audio thread; the restart comes with
            // the dispatch below, outside this scope.
            const YTest::AllocationCounter allocations;
            rig.SetPlain(parameter, 0.2);
            effect.ApplyPendingUpdate();
            EXPECT_EQ(allocations.Count(), 0);
        }
        effect.Dispatch(int(YEffectCommand::ProcessUpdate), {});
        EXPECT_EQ(FindStrongest() == 0, parameter == Effect::kAverage);
    }
    EXPECT_DOUBLE_EQ(analyzer.settings.smoothness, 0.2);
}

TEST_F(Analyzer, ItsSettingsAreStoredBesideTheParametersWhichOverrideThem) {
    // The average is given twice, and the parameter's 2 must win over the setting's 0.5.
    rig.Load("<settings parameteraverage='2' AverageLength='0.5' Slope='4.5'/>");
    EXPECT_EQ(analyzer.settings.averageLength, 2);
    EXPECT_EQ(rig.Save().GetAttributeDouble("Slope"), 4.5);
}

} // namespace
