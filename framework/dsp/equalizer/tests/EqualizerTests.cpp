/*
 * Checks the equalizer by the sections it designs and by what it does to a sine, and its settings
 * by saving and loading them. The fixture is itself a processor, so tests edit its members
 * directly. GainAt and ExpectPeaks bring the filters up to date before they measure, so a test
 * need not do so after an edit.
 */
#include "base/YRandom.h"
#include "base/xml/YStoreContext.h"
#include "dsp/equalizer/YEqualizerProcessor.h"
#include "dsp/tests/support/TestSignals.h"
#include "values/YReadOuts.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

/// An equalizer at 48 kHz with only the first band on.
struct Equalizer : testing::Test, YEqualizerProcessor {
    Equalizer() {
        // ResetBands has switched the fourth band on.
        bands[3].enabled = false;
        // 100 Hz. Assigning a whole band also replaces the low shelf with the default type, a
        // peak.
        band = {.x = 2, .y = 6, .width = QToWidth(10)};
        Prepare(48000);
    }

    double GainAt(double frequency) {
        UpdateFilters();
        YEqualizerChannelState state;
        std::vector<float> signal = YTest::Sine(frequency, 48000, 48000);
        ProcessChannel(state, signal.data(), signal.data(), int(signal.size()));
        // Only the second half is measured, after the filters have settled. A sine of amplitude 1
        // sums to half the number of samples, hence 12000 for 24000.
        return YTest::ToDecibels(std::abs(YTest::FourierSum(std::span(signal).last(24000), frequency / 48000)) / 12000);
    }

    /// Each row is gain, frequency and Q.
    void ExpectPeaks(std::vector<std::array<double, 3>> peaks) {
        UpdateFilters();
        ASSERT_EQ(GetBandSections().size(), peaks.size());
        for (size_t i = 0; i < peaks.size(); ++i) {
            YAudioFilters::Filter peak;
            peak.Setup(BandPoint::Type::Peak, peaks[i][0], peaks[i][1], 48000, peaks[i][2]);
            EXPECT_NEAR(GetBandSections()[i].b0, peak.b0, 1e-12) << i;
            EXPECT_NEAR(GetBandSections()[i].a1, peak.a1, 1e-12) << i;
        }
    }

    YXMLItem Save() {
        YStoreContext context("settings");
        Store(context);
        return context.GetItem();
    }

    void Load(const YXMLItem& item) {
        auto context = YStoreContext::Loading(item);
        Store(context);
    }

    /// Apostrophes stand for quotation marks.
    void Load(std::string xml) {
        std::ranges::replace(xml, '\'', '"');
        YXMLItem item;
        item.LoadFromString(YString::FromUTF8(xml));
        Load(item);
    }

    // A reference, so assigning to it changes the equalizer's first band.
    BandPoint& band = bands[0];
};

TEST_F(Equalizer, HarmonicsFollowTheirSeries) {
    band.harmonicsDepth = 0.5;
    band.harmonicsMaxCount = 3;
    ExpectPeaks({{6, 100, 10}, {3, 200, 10}, {1.5, 400, 10}, {0.75, 800, 10}});
    band.harmonicsLinear = true;
    band.harmonics[1] = false;
    // The harmonic that is off, 1.5 dB at 300 Hz with a Q of 11.9, is missing but still counts as
    // a step. Q moves a tenth of the way to 20 each time: 10, 11, 11.9, 12.71.
    ExpectPeaks({{6, 100, 10}, {3, 200, 11}, {0.75, 400, 12.71}});
    band = {.x = 2, .y = 6, .width = band.width, .harmonicsDepth = -1, .harmonicsSemitones = 36};
    // 36 semitones are a factor of 8, and a depth of -1 flips the sign without shrinking the gain.
    // The next step, 51200 Hz, would exceed half the sample rate.
    ExpectPeaks({{6, 100, 10}, {-6, 800, 10}, {6, 6400, 10}});
}

TEST_F(Equalizer, DesigningOnlyWhatChangedEqualsDesigningAfresh) {
    YRandom random(1);
    for (int round = 0; round < 500; ++round) {
        BandPoint& changed = bands[random.Next() % kBandCount];
        changed.Randomize(1, random);
        changed.order = random.Next() % 3;
        changed.harmonicsDepth = random.Next() % 2;
        listenMode = random.Next() % 10 == 0;
        selectedBand = random.Next() % kBandCount;
        // Of every 20 rounds the first and third have depth 0 and the second 0.5, so the bands are
        // repeatedly dropped and brought back.
        const double depth = round % 20 < 3 ? round % 2 * 0.5 : 1;
        Prepare(48000, depth);

        YEqualizerProcessor fresh;
        // Copies the settings alone. The cache of the fresh processor stays empty, so it must
        // design every band.
        static_cast<YEqualizerBase&>(fresh) = *this;
        fresh.Prepare(48000, depth);
        const auto same = [](auto& a, auto& b) { return a.b0 == b.b0 && a.a1 == b.a1; };
        ASSERT_TRUE(std::ranges::equal(GetBandSections(), fresh.GetBandSections(), same)) << round;
    }
}

TEST_F(Equalizer, ListeningReplacesTheWholeDesign) {
    // A high-pass at 1 kHz and, below, a cut at 100 Hz would both spoil the 6 dB if they still
    // ran.
    globalFilters = {.highPassFrequency = 3};
    bands[1] = {.x = 2, .y = -12};
    listenMode = true;
    selectedBand = 0;
    EXPECT_NEAR(GainAt(100), 6, 0.01);
    EXPECT_LT(GainAt(5000), -40);
    // This band is off, so there are no sections and the sine passes unchanged.
    selectedBand = 2;
    EXPECT_NEAR(GainAt(100), 0, 1e-5);
    // Takes precedence over the selected band, and is in Hz where a band's x is a logarithm.
    freeListening = {1000, 0};
    EXPECT_NEAR(GainAt(1000), 0, 0.01);
    EXPECT_LT(GainAt(2000), -29);
}

TEST_F(Equalizer, GlobalFiltersRunAndAreStoredOnlyWhereTheOwnerHasThem) {
    const std::string state = "<s HighPassF='3' HighPassType='HP 24' LowPassF='4' LowPassType='LP 120'/>";
    Load(state);
    // The equalizer has no global filters here, so loading ignores their keys.
    EXPECT_NEAR(GainAt(1000), 0, 1e-5);
    EXPECT_FALSE(Save().HasAttribute("HighPassType"));

    globalFilters = GlobalFilters{};
    // Fresh global filters sit at the ends of the range and are off.
    EXPECT_NEAR(GainAt(30), 0, 1e-5);
    Load(state);
    // 500 Hz is an octave below the high-pass; 10 kHz is the low-pass's own corner, where half the
    // power is left.
    EXPECT_NEAR(GainAt(500), -24.13, 0.02);
    EXPECT_NEAR(GainAt(10000), -3.01, 0.02);
    EXPECT_EQ(Save().GetAttribute("LowPassType"), "LP 120");
}

TEST_F(Equalizer, ADefaultBandStoresOnlyFourKeys) {
    const YXMLItem state = Save();
    // The second band is no shelf and is off, and its x is 2/7 along the axis.
    const YXMLItem& point = *state.GetRequiredSubItem("Graph").GetSubItems("point").at(1);
    YXMLItem expected;
    expected.LoadFromString(
        R"(<point x="2.15817285281" y="0" enabled="0" q="0.707107" type="Peak"><Harmonics/></point>)");
    EXPECT_EQ(point, expected);
}

TEST_F(Equalizer, EverySettingSurvivesSavingAndLoading) {
    // The area's name holds characters that XML has to escape.
    band = {2.5, -3, false, 0, BandPoint::Type::Notch, 7, false, false, -0.25, 5, 7, {true, false, true}, true};
    areas = {{{"Bass & \"air\"", 0, 2, 3, 0x80102030, 2, 4}, {}}, 30, true, true, true, 0.25};
    areas.items[1].minimum = areas.items[1].maximum = 4;
    listenMode = true;
    const YEqualizerBase saved = *this;
    const YXMLItem state = Save();
    // Wipes the settings in between, so that the later comparisons can't succeed on leftovers.
    Load("<s/>");
    EXPECT_TRUE(areas.items.empty());
    EXPECT_FALSE(listenMode);
    Load(state);
    EXPECT_EQ(band, saved.bands[0]);
    EXPECT_EQ(areas, saved.areas);
    EXPECT_TRUE(listenMode);
}

TEST_F(Equalizer, LoadingClampsEveryFieldAndSwitchesAbsentBandsOff) {
    // Makes the first band a shelf and switches the fourth on, so that loading has to change both.
    ResetBands();
    Load("<s><Graph><point x='9' y='-99' q='40' type='AllPass' Order='1000' Harmonics.Depth='5' "
         "Harmonics.MaxCount='-3' Harmonics.Semitones='0'/><other/><point x='nan' Order='-1'/></Graph></s>");
    EXPECT_EQ(band,
              (BandPoint{BandPoint::kXRange.maximum, -24, true, 0, BandPoint::Type::Peak, 9, true, true, 1, 1, 1}));
    // The other element is skipped, so the second point reaches band 1. It has no switch stored
    // and comes out on.
    EXPECT_TRUE(bands[1].enabled && bands[1].width == 1 && bands[1].order == 0 && bands[1].x > 1 && bands[1].x < 5);
    EXPECT_FALSE(bands[3].enabled);
}

TEST_F(Equalizer, RandomVariationDrawsTypeAndSwitchOnlyFromHalfOn) {
    // From the state 1 the generator's upper halves are 41, 51235, 6334, 59268, 51937.
    YRandom random(1);
    band.Randomize(0.4, random);
    // The second draw, 51235, loses its top bit and becomes 18467, which is scaled to -1..1.
    EXPECT_NEAR(band.y, 6 + 24 * 0.4 * (2 * 18467 / 32767.0 - 1), 1e-12);
    // Three draws only: type and switch took none.
    EXPECT_EQ(random.GetState() >> 16, 6334u);

    random.SetState(1);
    band.Randomize(0.5, random);
    // The fourth draw picks the type: 59268 % 9 is 3.
    EXPECT_EQ(int(band.type), 59268 % 9);
    EXPECT_EQ(random.GetState() >> 16, 51937u);
}

} // namespace
