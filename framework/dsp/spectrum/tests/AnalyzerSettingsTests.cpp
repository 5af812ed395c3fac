/*
 * Checks how analyzer settings are written to XML and read back: which defaults are left out, that
 * a round trip restores each value, and what becomes of old keys, unknown names, numbers out of
 * range and damaged data. The Load helpers build settings from an item or from a bare list of
 * attributes, through the same Store method that writes them.
 */
#include "base/xml/YStoreContext.h"
#include "dsp/spectrum/YSpectralAnalyzerSettings.h"

#include <cmath>
#include <gtest/gtest.h>

using Settings = YSpectralAnalyzerSettings;

namespace {

// The number of points fixes the length of the comparison curve that the settings expect to find.
Settings Load(const YXMLItem& item, int points = 1024) {
    Settings settings(points);
    YStoreContext context = YStoreContext::Loading(item);
    settings.Store(context);
    return settings;
}

// Attributes that are not listed stay absent, so their settings show what loading makes of a
// missing key.
Settings Load(std::initializer_list<std::pair<const char*, const char*>> attributes) {
    YXMLItem item;
    for (const auto& [name, value] : attributes)
        item.SetAttribute(name, value);
    return Load(item);
}

} // namespace

TEST(AnalyzerSettings, StoreUnderTheirKeysAndLeaveDefaultsOut) {
    YStoreContext context("Analyzer");
    Settings(1024).Store(context);
    for (const char* key : {"Slope", "Normalize", "FFTSizePow", "FFTSize", "ResolutiondB", "ComparisonEnable"})
        EXPECT_FALSE(context.GetItem().HasAttribute(key)) << key;
    // These are written even at their defaults, unlike the keys above.
    EXPECT_EQ(context.GetAttributeText("Pre"), "0");
    EXPECT_EQ(context.GetAttributeText("AnalyzerChannelMode"), "Mix");
    EXPECT_EQ(context.GetAttributeText("WindowType"), "Hann");
    EXPECT_FALSE(context.GetItem().FindSubItem("Comparison"));
    EXPECT_EQ(context.Child("Processor1")->GetAttributeText("Color").ToInteger(16), 0x00AC00FF);
    EXPECT_EQ(context.Child("Colors")->GetAttributeText("Color1"), "00000080");
    EXPECT_TRUE(context.Child("Sonogram")->GetItem().HasAttribute("Alpha"));
}

TEST(AnalyzerSettings, ComeBackAsTheyWereStored) {
    Settings settings(1024);
    // Flipping each flag makes it differ from its default, whichever that is, so a flag that is
    // not stored cannot pass.
    for (bool* flag :
         {&settings.enabled, &settings.freeze, &settings.useSideChain, &settings.pre, &settings.enableWhenHidden,
          &settings.superResolution, &settings.maximizedSmoothing, &settings.normalize, &settings.sonogramEnabled})
        *flag = !*flag;
    // The values run from 0.0625 to 0.6875. They all differ, so a field loaded from another's key
    // would show, and they are exact in binary, which suits the comparison for equality.
    double amount = 0;
    for (double* value : {&settings.averageLength, &settings.timeResolution, &settings.peakDetection, &settings.slope,
                          &settings.gain, &settings.deharmonize, &settings.decay, &settings.sonogramAlpha,
                          &settings.alpha, &settings.smoothness, &settings.prefilteringDepth})
        *value = amount += 0.0625;
    settings.peakDetectionThreshold = -12;
    settings.channelMode = YSpectralAnalyzerChannelMode::LeftAndRight;
    settings.windowType = YSignalWindowType::Kaiser;
    settings.viewType = YSpectrumViewType::Octaves;
    // This size and the overlap below are the limits to which wild numbers are clamped, so the
    // limits themselves must load unchanged.
    settings.fftSizePow = 18;
    settings.overlapPow = 0;
    settings.resolutionDecibels = -120;
    settings.prefiltering.points = {{.x = 2, .y = -12}, {.x = 4, .y = 3}};
    settings.graphs[2] = settings.comparison = {true, true, true, true, true, false, 0x12345678};
    settings.comparisonCurve[1023] = 0.3f;
    settings.sonogramColors[4] = 0x80FF0102;

    YStoreContext context("Analyzer");
    settings.Store(context);
    EXPECT_TRUE(Load(context.GetItem()) == settings);
    // A curve stored with 1024 points does not fit an analyzer of 4096, and is replaced by zeros
    // rather than stretched.
    EXPECT_EQ(Load(context.GetItem(), 4096).comparisonCurve, std::vector<float>(4096));

    // A NaN must not come back from a document; the point reads 0.
    settings.comparisonCurve[0] = NAN;
    settings.Store(context);
    EXPECT_EQ(Load(context.GetItem()).comparisonCurve[0], 0);
}

TEST(AnalyzerSettings, ReadOlderKeysAndUnknownNames) {
    const Settings old = Load({{"FFTSize", "8192"}, {"Overlap", "15"}, {"ShowComparison", "1"}});
    // 8192 is 2 to the 13th. 15 is no power of two and yields 3, the exponent of 8, not that of
    // 16.
    EXPECT_EQ(old.fftSizePow, 13);
    EXPECT_EQ(old.overlapPow, 3);
    EXPECT_TRUE(old.comparison.enabled);
    EXPECT_EQ(old.windowType, YSignalWindowType::Hann);

    const Settings odd = Load({{"WindowType", "Triangle"}, {"AnalyzerChannelMode", "Side"}});
    // An unknown window name gives Rectangular, while a missing one gives Hann as above.
    EXPECT_EQ(odd.windowType, YSignalWindowType::Rectangular);
    EXPECT_EQ(odd.channelMode, YSpectralAnalyzerChannelMode::Mix);
}

TEST(AnalyzerSettings, LoadWildNumbersIntoTheRangesOfTheirControls) {
    const Settings settings = Load({{"FFTSizePow", "31"},
                                    {"OverlapPow", "-4"},
                                    {"AverageLength", "1e9"},
                                    {"ResolutiondB", "0"},
                                    {"Smoothness", "7"},
                                    {"ViewType", "99"}});
    EXPECT_EQ(settings.fftSizePow, 18);
    EXPECT_EQ(settings.overlapPow, 0);
    EXPECT_EQ(settings.averageLength, 5);
    // The upper limit of -30 keeps the resolution away from 0, by which ToDisplayPositions would
    // divide.
    EXPECT_EQ(settings.resolutionDecibels, -30);
    // A smoothness far too large ends at a radius of the whole curve.
    EXPECT_EQ(settings.GetSmoothingRadius(1024), 1024);
    EXPECT_EQ(settings.viewType, YSpectrumViewType::Octaves);
}

TEST(AnalyzerSettings, ADamagedComparisonCostsNoOtherSetting) {
    YXMLItem item;
    item.SetAttribute("ComparisonEnable", "1");
    item.SetAttribute("FFTSizePow", "31");
    item.AddSubItem("Comparison").SetText("not hexadecimal");
    // Stands after the damaged child, to show that loading goes on past it.
    item.AddSubItem("Sonogram").SetAttribute("Enabled", "1");
    const Settings settings = Load(item);
    EXPECT_EQ(settings.comparisonCurve, std::vector<float>(1024));
    EXPECT_TRUE(settings.sonogramEnabled);
    EXPECT_EQ(settings.fftSizePow, 18);
}
