#include "dsp/spectrum/YSpectralAnalyzer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct HSVCase {
    float hue, saturation, value;
    std::uint32_t color;
};

// Worked out with an independent HSV conversion, each channel rounded half up.
TEST(SpectrumColors, ConvertsHueSaturationAndValue) {
    const HSVCase cases[] = {
        {0.3f, 0.6f, 0.8f, 0xFF6ACC52},  {0.7f, 0.4f, 0.6f, 0xFF685C99}, {0.25f, 1, 1, 0xFF80FF00},
        {0.5f, 0, 0.4f, 0xFF666666},     {0, 1, 1, 0xFFFF0000},          {1.25f, 1, 1, 0xFF80FF00},
        {0.999999f, 1, 1, 0xFFFF0000},   {-0.75f, 1, 1, 0xFF80FF00},     {NAN, 1, 1, 0xFFFF0000},
        {INFINITY, 1, 0.5f, 0xFF800000}, {0.5f, 1, NAN, 0xFF000000},     {0.5f, 0, 2, 0xFFFFFFFF},
    };
    for (const HSVCase& c : cases)
        EXPECT_EQ(YSpectrumColors::FromHSV(c.hue, c.saturation, c.value), c.color)
            << c.hue << ' ' << c.saturation << ' ' << c.value;
}

TEST(SpectrumColors, ChannelsRunFromVioletToRedAtHalfValue) {
    const std::array<std::uint32_t, 5> expected = {0xFF660080, 0xFF003380, 0xFF008033, 0xFF668000, 0xFF800000};
    EXPECT_EQ(YSpectrumColors::GetChannelColors(), expected);
    EXPECT_EQ(YSpectralAnalyzer(1024).channelColors, expected);
}

TEST(SpectrumColors, TheColorMapBlendsNeighboursByFifths) {
    const std::array<std::uint32_t, 5> map = {0x00000000, 0x80000000, 0xFF0000FF, 0xFF00FF00, 0xFFFF0000};
    const auto at = [&](double height) { return YSpectrumColors::LookUpColorMap(map, height); };
    // 0.1 is halfway into the first fifth: a weight of 127 on the second colour.
    EXPECT_EQ(at(0.1), 0x3F000000u);
    EXPECT_EQ(at(0), 0u);
    EXPECT_EQ(at(-1), 0u);
    EXPECT_EQ(at(std::nan("")), 0u);
    // The top fifth and beyond hold the last colour, each full byte mixed down to 254.
    EXPECT_EQ(at(0.8), 0xFEFE0000u);
    EXPECT_EQ(at(0.95), 0xFEFE0000u);
    EXPECT_EQ(at(7), 0xFEFE0000u);
    // Just below 0.6 lies near the end of the third fifth, 254 parts of 255 towards green.
    EXPECT_EQ(at(0.5998), 0xFE00FD00u);
}

} // namespace
