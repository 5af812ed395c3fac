/*
 * Checks what peak, gain reduction and loudness meters show once they sit in a meter panel. Values
 * go straight into a ballistics or loudness object, a panel update carries them to the bars, and
 * the tests then read texts and bar ranges instead of pixels. Clicks on the readouts and menu
 * choices run through the same controls. The fixture holds a plugin whose channel count decides
 * how many bars and channel groups a panel offers.
 */
#include "editors/meters/YLevelMeterItem.h"
#include "editors/meters/YLoudnessMeterItem.h"
#include "editors/meters/YLoudnessRangeMeterItem.h"
#include "editors/meters/YMeterPanel.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/menus/YMenu.h"
#include "gui/toolkit/tests/support/ControlRig.h"
#include "plugin/effect/YAudioEffectPlugin.h"

#include <cmath>
#include <numbers>

namespace {

/// Measures nothing itself: the tests feed the meters.
class Silent final : public YAudioEffectPlugin {
public:
    Silent() : YAudioEffectPlugin({}) {}
    void Process(const YTransport&, const float* const*, float* const*, int) override {}
};

class Meters : public YTest::ControlRig {
protected:
    // Two channels at 48 kHz are the default; a test that needs another count prepares the effect
    // again before it adds panels.
    Meters() { effect.Prepare(2, 48000); }

    // Also points `layout` at the new panel's layout, so after a second call items added through
    // `layout` go to the second panel.
    YMeterPanel& AddPanel(YMeterPanel::Orientation orientation, int groupSize = YMeterItem::kMaxBars) {
        auto& panel = Add<YMeterPanel>("Meters", effect, orientation, groupSize);
        layout = &panel.AddLayout<YLayoutVertical>();
        return panel;
    }
    // Gives the first value to channel 0, the second to channel 1 and so on, each standing for
    // `samples` samples. The default of 4800 is a tenth of a second at 48 kHz.
    void Feed(YMeterBallistics& ballistics, std::initializer_list<double> peaks, int samples = 4800) {
        int channel = 0;
        for (const double peak : peaks)
            ballistics.AddValue(channel++, peak, samples);
    }

    Silent effect;
    YLayout* layout = nullptr;
};

TEST_F(Meters, APeakMeterShowsTheBallisticsAndReadsOutTheMaximum) {
    YMeterBallistics ballistics;
    ballistics.SetRate(48000);
    YMeterPanel& panel = AddPanel(YMeterPanel::Orientation::Columns);
    auto& peak = panel.AddItem<YLevelMeterItem>(*layout, "Peak", ballistics);
    Show();
    EXPECT_EQ(peak.GetShownBars(), 2) << "as many as the effect has channels";
    // A third bar can be asked for though the effect has two channels; it exists but stays hidden.
    EXPECT_FALSE(peak.GetBar(2).IsVisible());

    Feed(ballistics, {0.5, 0.01});
    panel.Update();
    // One text stands for both channels and gives the louder: 20 * log10(0.5) = -6.02, not the -40
    // of the second channel.
    EXPECT_EQ(peak.GetValueText(), "-6.02");
    // The bar's position is the square root of the amplitude: 0.5 lands at 0.707 and 0.01 at 0.1,
    // which leaves quiet levels visible.
    EXPECT_NEAR(peak.GetLevelRange(0).to.Get(), std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(peak.GetLevelRange(1).to.Get(), 0.1, 1e-6);

    // The level falls, and the hold stays above it.
    Feed(ballistics, {0.0, 0.0}, 24000);
    panel.Update();
    EXPECT_LT(peak.GetLevelRange(0).to.Get(), 0.5);
    EXPECT_TRUE(peak.GetHoldRange(0).enabled);
    EXPECT_NEAR(peak.GetHoldRange(0).from.Get(), std::sqrt(0.5), 1e-6);

    // A click on the readout resets the maximum; the level itself has been fed zeros.
    Click(*peak.Find<YButton>("Content"));
    panel.Update();
    EXPECT_EQ(peak.GetValueText(), "silence");
}

TEST_F(Meters, RowsReadOutEachChannelAndCtrlResetsOneMeter) {
    YMeterBallistics samplePeak, truePeak;
    YMeterPanel& panel = AddPanel(YMeterPanel::Orientation::Rows);
    auto& first = panel.AddItem<YLevelMeterItem>(*layout, "Peak", samplePeak);
    auto& second = panel.AddItem<YLevelMeterItem>(*layout, "True peak", truePeak);
    Show();
    Feed(samplePeak, {0.5, 1.0});
    // 0.01 reads as -40.0, while zero, which has no finite decibel value, reads as a word.
    Feed(truePeak, {0.01, 0.0});
    panel.Update();
    EXPECT_EQ(first.GetValueText(0), "-6.02");
    EXPECT_EQ(first.GetValueText(1), "0.00");
    EXPECT_EQ(second.GetValueText(0), "-40.0");
    EXPECT_EQ(second.GetValueText(1), "silence");

    // With Ctrl the click resets both channels of the meter it hits, though it lands on the bar of
    // channel 0, and spares the other meter.
    Click(*first.GetBar(0).GetTextButton(), Button::Left, YButtons::Ctrl);
    panel.Update();
    EXPECT_EQ(first.GetValueText(1), "silence");
    EXPECT_EQ(second.GetValueText(0), "-40.0") << "only the meter clicked";
    // Without Ctrl a click on the first meter resets the second as well.
    Click(*first.GetBar(1).GetTextButton());
    panel.Update();
    EXPECT_EQ(second.GetValueText(0), "silence");
}

TEST_F(Meters, AGainReductionMeterHangsFromTheTopAndIsEmptyAtRest) {
    YMeterBallistics reduction(YMeterBallistics::Kind::GainReductionLogarithmic, -24);
    YMeterPanel& panel = AddPanel(YMeterPanel::Orientation::Columns);
    auto& meter = panel.AddItem<YLevelMeterItem>(*layout, "GR", reduction, 1);
    Show();
    // The values are gains: 1.0 means no reduction, so the level range is switched off instead of
    // being drawn with zero height.
    Feed(reduction, {1.0});
    panel.Update();
    EXPECT_FALSE(meter.GetLevelRange(0).enabled);
    Feed(reduction, {0.5});
    panel.Update();
    EXPECT_TRUE(meter.GetLevelRange(0).enabled);
    // The scale spans 24 dB below the top. A gain of 0.5 is 6.02 dB of reduction, so the bar runs
    // from 1 - 6.02 / 24 = 0.749 up to 1.
    EXPECT_NEAR(meter.GetLevelRange(0).from.Get(), 1 - 6.0206 / 24, 1e-4);
    EXPECT_EQ(meter.GetLevelRange(0).to.Get(), 1);
    EXPECT_EQ(meter.GetValueText(), "-6.02");
}

TEST_F(Meters, ALoudnessMeterShowsLUAndItsMenuSwitchesTheMode) {
    YLoudnessMeter loudness;
    loudness.Prepare(48000, 1);
    YMeterPanel& panel = AddPanel(YMeterPanel::Orientation::Columns);
    auto& meter = panel.AddItem<YLoudnessMeterItem>(*layout, "LU", loudness);
    Show();
    EXPECT_EQ(meter.GetShownBars(), 1);
    panel.Update();
    EXPECT_EQ(meter.GetValueText(), "silence");

    // A 1 kHz sine whose power is that of -23 dBFS is at the reference level on a single channel.
    std::vector<float> sine(48000 * 4);
    // The square root of two turns the wanted RMS into a peak: 10^(-23/20) = 0.0708, times 1.414
    // gives an amplitude of about 0.1.
    for (size_t i = 0; i < sine.size(); ++i)
        sine[i] = float(std::pow(10, -23 / 20.0) * std::sqrt(2) * std::sin(2 * std::numbers::pi * 1000 * i / 48000));
    loudness.ProcessBlock(0, sine.data(), int(sine.size()));
    panel.Update();
    EXPECT_EQ(meter.GetValueText(), "0.0");
    EXPECT_NEAR(meter.GetLevelRange().to.Get(), 0, 0.05);
    EXPECT_TRUE(meter.GetMarkerRange().enabled);

    // The offset is added to the shown value, so 0.0 becomes -23.0; the new scale moves the lower
    // end of the bar to -54.
    meter.SetOffset(-23);
    meter.SetScale(YLoudnessBarItem::kEBU27);
    panel.Update();
    EXPECT_EQ(meter.GetValueText(), "-23.0");
    EXPECT_EQ(meter.GetLevelRange().from.Get(), -54);

    Click(meter.GetBar(0), Button::Right);
    ASSERT_TRUE(meter.GetMenu());
    EXPECT_EQ(meter.GetMenu()->GetItemCount(), 5);
    meter.Choose(YLoudnessMeterItem::kIntegrated);
    EXPECT_EQ(loudness.GetMode(), YLoudnessMeter::Mode::Integrated);
    EXPECT_FALSE(meter.GetMarkerRange().enabled) << "the integrated value has no maximum";
    meter.Choose(YLoudnessMeterItem::kPrefiltering);
    EXPECT_FALSE(loudness.IsPrefiltering());
}

TEST_F(Meters, TheChannelChoiceOffersEveryGroupThatFits) {
    // Four channels in groups of two give 4 - 2 + 1 = 3 overlapping choices, while a panel with
    // the default group size has nothing to choose.
    effect.Prepare(4, 48000);
    YMeterBallistics ballistics;
    YMeterPanel& wide = AddPanel(YMeterPanel::Orientation::Columns);
    EXPECT_TRUE(wide.GetChannelChoices().empty());
    YMeterPanel& pairs = AddPanel(YMeterPanel::Orientation::Columns, 2);
    auto& meter = pairs.AddItem<YLevelMeterItem>(*layout, "Peak", ballistics);
    Show();
    EXPECT_EQ(pairs.GetChannelChoices(),
              (std::vector<YString>{"Show channels 1 & 2", "Show channels 2 & 3", "Show channels 3 & 4"}));
    Feed(ballistics, {0.0, 0.0, 0.5});
    // Counted from zero, so the group starts at the third channel, the one fed with 0.5. No update
    // follows: the change of channel has to reach the bars by itself.
    pairs.SetFirstChannel(2);
    EXPECT_NEAR(meter.GetLevelRange(0).to.Get(), std::sqrt(0.5), 1e-6);
    pairs.SetFirstChannel(4);
    EXPECT_EQ(pairs.GetFirstChannel(), 2) << "beyond the channels";
}

} // namespace
