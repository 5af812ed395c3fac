/*
 * Renders short synthetic recordings into small bitmaps and reads pixels back to check where and
 * in which colour the curve lands. The signals are constant or alternate between two levels, so
 * the expected row follows from the sample value and the value range given to the renderer.
 */
#include "base/YException.h"
#include "dsp/audiofiles/YAudioData.h"
#include "editors/graphs/YAudioImageGraph.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr YColor kColorA = YColor::FromRGB(255, 0, 0), kColorB = YColor::FromRGB(0, 0, 255);

// Makes one channel for each level, in the order of the list, and holds that level in every frame.
YAudioData Constant(std::initializer_list<float> levels, int frames) {
    YAudioData audio;
    audio.Allocate(int(levels.size()), frames);
    int channel = 0;
    for (float level : levels)
        std::ranges::fill(audio.GetChannel(channel++), level);
    return audio;
}

/// The rows of a column that were drawn, also faintly by an anti-aliased line.
std::vector<int> DrawnRows(const YBitmap& bitmap, int x) {
    // Rows are collected from the top down, so `front()` is the highest drawn row.
    std::vector<int> rows;
    for (int y = 0; y < bitmap.GetHeight(); ++y)
        if (bitmap.GetPixel({x, y}).Alpha() > 30)
            rows.push_back(y);
    return rows;
}

TEST(AudioImageGraph, DrawsEachChannelOfALongRecordingInItsColour) {
    // One second of stereo: each of the 400 columns covers 110 or 111 samples.
    YAudioData audio = Constant({0.5f, -0.5f}, 44100);
    // With 101 rows for -1 to 1, zero falls on row 50, 0.5 on row 25 and -0.5 on row 75.
    YBitmap bitmap({400, 101});
    YAudioImageGraph::RenderAudio(audio, bitmap, false, 0, 44099, -1, 1, kColorA, kColorB,
                                  YAudioImageGraph::Mode::Waveform);
    for (int x : {0, 200, 399}) {
        const YColor upper = bitmap.GetPixel({x, 25}), lower = bitmap.GetPixel({x, 75});
        EXPECT_GT(upper.Blue(), upper.Red()) << "channel 0 in colour B";
        EXPECT_GT(lower.Red(), lower.Blue()) << "channel 1 in colour A";
        EXPECT_EQ(bitmap.GetPixel({x, 50}).Alpha(), 0);
    }
    EXPECT_THROW(YAudioImageGraph::RenderAudio(audio, *std::make_unique<YBitmap>(), false, 0, 1, -1, 1, kColorA,
                                               kColorB, YAudioImageGraph::Mode::Waveform),
                 YException);
}

TEST(AudioImageGraph, JoinsTheSamplesWithLinesWhenZoomedIn) {
    YAudioData audio;
    audio.Allocate(1, 1000);
    std::span<float> samples = audio.GetChannel(0);
    for (size_t index = 0; index < samples.size(); ++index)
        samples[index] = index % 2 == 0 ? 0.9f : -0.9f;
    YBitmap bitmap({200, 101});
    // Five samples over 200 columns: a zigzag that crosses the middle between them.
    YAudioImageGraph::RenderAudio(audio, bitmap, false, 100, 104, -1, 1, kColorA, kColorB,
                                  YAudioImageGraph::Mode::Waveform);
    EXPECT_FALSE(DrawnRows(bitmap, 25).empty());
    // Four intervals over 200 columns take about 50 columns each. Column 1 is still near 0.9,
    // about row 6, and column 25 is halfway to -0.9, which is zero on row 50.
    const std::vector<int> start = DrawnRows(bitmap, 1), middle = DrawnRows(bitmap, 25);
    ASSERT_FALSE(start.empty());
    EXPECT_LT(start.front(), 10) << "the first sample is high";
    EXPECT_NEAR(middle.front(), 50, 3) << "halfway to the low second sample";
}

TEST(AudioImageGraph, ALevelModeReachesTheTopAtFullScaleAndStaysDownBelowItsFloor) {
    YBitmap bitmap({100, 100});
    YAudioImageGraph::RenderAudio(Constant({1}, 1000), bitmap, false, 0, 999, 0, 1, kColorA, kColorB,
                                  YAudioImageGraph::Mode::Level90);
    EXPECT_EQ(DrawnRows(bitmap, 50).front(), 0);
    // Pixels left over from the full-scale curve would make row 0 the first drawn row again.
    bitmap.Fill({});
    // A level of 1e-5 is -100 dB, below the floor of -90 dB, so the curve stays on the bottom row.
    YAudioImageGraph::RenderAudio(Constant({1e-5f}, 1000), bitmap, false, 0, 999, 0, 1, kColorA, kColorB,
                                  YAudioImageGraph::Mode::Level90);
    EXPECT_EQ(DrawnRows(bitmap, 50).front(), 99);
    // 0.001 is -60 dB, half of the 120 dB range.
    EXPECT_NEAR(YAudioImageGraph::Transform(YAudioImageGraph::Mode::Level120, 0.001), 0.5, 1e-9);
    EXPECT_EQ(YAudioImageGraph::Transform(YAudioImageGraph::Mode::Power, -0.5), 0.25);
}

} // namespace
