/*
 * Builds axis renderers from numeric ranges and checks their label lists, then renders some of
 * them into pixel strips and checks what was placed. `Render` gets a strip, an orientation and the
 * visible part of the axis, and fills a result with the labels that fit and, for some renderers,
 * grid lines. Several tests pass the same result to `Render` again, so they also rely on its
 * earlier labels and grid lines being replaced. Text widths decide which labels fit, so the checks
 * on crowded axes compare gaps and totals instead of exact pixels.
 */
#include "editors/graphs/YAxisRenderer.h"
#include "gui/graphics/YFont.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

/// Measures with the built-in font.
YDrawer drawer;
// The tests pass the same gap of 10 to `ExpectApart`, so change both together.
constexpr YAxisSettings kSettings{.minimalGap = 10};

std::vector<YString> TextsOf(const YAxisRenderResult& result) {
    std::vector<YString> texts;
    for (const YAxisLabel* label : result.labels)
        texts.push_back(label->content->GetText());
    return texts;
}

// Expects labels in ascending order of position, which on a vertical axis means from the bottom
// up. Rectangles include their last pixel, hence the `- 1`: labels that end at 19 and start at 30
// have 10 free pixels between them. With fewer than two labels nothing is checked.
void ExpectApart(const YAxisRenderResult& result, YAxisOrientation orientation, int gap) {
    for (size_t index = 1; index < result.labels.size(); ++index) {
        const YRect &low = result.labels[index - 1]->rect, &high = result.labels[index]->rect;
        if (orientation == YAxisOrientation::Horizontal)
            EXPECT_GE(high.left - low.right - 1, gap) << index;
        else
            EXPECT_GE(low.top - high.bottom - 1, gap) << index;
    }
}

TEST(AxisRenderers, PercentsKeepTheEndsFlushAndDropCrowdedLabelsWithoutGrid) {
    YAxisRendererPercents percents(0, 100, 10);
    ASSERT_EQ(percents.GetLabels().size(), 11u);
    YAxisRenderResult result;
    // This line stands for a grid that the caller already has; the percent axis must neither clear
    // it nor add to it.
    result.grid.push_back({1, 0.5});
    const YRect strip{20, 100, 219, 115};
    percents.Render(drawer, strip, YAxisOrientation::Horizontal, result, kSettings, 0, 1);

    ASSERT_GE(result.labels.size(), 3u);
    EXPECT_LT(result.labels.size(), 11u) << "the texts are too wide for every label";
    EXPECT_EQ(result.labels.front()->content->GetText(), "0%");
    // A label centred on position 0 would stick out of the strip, so the end labels are pushed
    // inward until they touch its edges.
    EXPECT_EQ(result.labels.front()->rect.left, strip.left);
    EXPECT_EQ(result.labels.back()->content->GetText(), "100%");
    EXPECT_EQ(result.labels.back()->rect.right, strip.right);
    for (const YAxisLabel* label : result.labels) {
        EXPECT_EQ(label->rect.top, strip.top);
        EXPECT_EQ(label->rect.bottom, strip.bottom);
    }
    ExpectApart(result, YAxisOrientation::Horizontal, 10);
    EXPECT_FALSE(result.gridFromLabels);
    EXPECT_EQ(result.grid.size(), 1u) << "the caller's grid stays as it was";
}

TEST(AxisRenderers, ALevelAxisHidesCrowdedLabelsButKeepsTheirGridLines) {
    YAxisRendererVolumedB levels(0);
    EXPECT_EQ(levels.GetLabels().front()->content->GetText(), "silence");
    EXPECT_EQ(levels.GetLabels().back()->content->GetText(), "0 dB");
    EXPECT_DOUBLE_EQ(levels.GetLabels().back()->position, 1);
    // Positions on this axis follow the square root of the amplitude: -6 dB is an amplitude of
    // about 0.501 and sits at about 0.708.
    EXPECT_NEAR(levels.GetLabels()[levels.GetLabels().size() - 2]->position, std::sqrt(std::pow(10, -6 / 20.0)), 1e-12);

    const YRect strip{0, 10, 40, 209};
    YAxisRenderResult result;
    levels.Render(drawer, strip, YAxisOrientation::Vertical, result, kSettings, 0, 1);
    EXPECT_EQ(TextsOf(result).front(), "silence");
    EXPECT_EQ(result.labels.front()->rect.bottom, strip.bottom);
    EXPECT_EQ(TextsOf(result).back(), "0 dB");
    EXPECT_EQ(result.labels.back()->rect.top, strip.top);
    ExpectApart(result, YAxisOrientation::Vertical, 10);
    EXPECT_TRUE(result.gridFromLabels);
    // Each label is either shown or leaves a grid line in its place, so the two counts add up to
    // the whole list.
    EXPECT_EQ(result.grid.size() + result.labels.size(), levels.GetLabels().size());
    // Position 0 falls on the bottom row, 209, and position 1 on the top row, 209 - 200 + 1 = 10.
    for (const YAxisGridLine& line : result.grid)
        EXPECT_NEAR(line.pixel, strip.bottom - line.position * strip.Height() + line.position, 1e-9);

    // Zoomed, only hidden labels in view draw lines.
    levels.Render(drawer, strip, YAxisOrientation::Vertical, result, kSettings, 0.5, 0.75);
    for (const YAxisGridLine& line : result.grid) {
        EXPECT_GE(line.position, 0.5);
        EXPECT_LT(line.position, 0.75);
    }
    for (const YAxisLabel* label : result.labels)
        EXPECT_TRUE(label->rect.top >= strip.top && label->rect.bottom <= strip.bottom);
}

TEST(AxisRenderers, AFrequencyAxisRunsFrom20HzTo20kHzWithMinorLinesBetween) {
    // The range is given as common logarithms of hertz, so positions are even in decades.
    YAxisRendererFrequencyLog frequencies(std::log10(20.0), std::log10(20000.0));
    const auto& labels = frequencies.GetLabels();
    ASSERT_EQ(labels.size(), 10u);
    // The sub-positions of a label lie between it and the next one: two from 20 to 50 Hz, the
    // second at 40 Hz, then four from 50 to 100 Hz and none from 100 to 200 Hz.
    ASSERT_EQ(labels[0]->subPositions.size(), 2u);
    const double decades = 3;
    EXPECT_NEAR(labels[0]->subPositions[1], std::log10(40.0 / 20) / decades, 1e-12);
    EXPECT_EQ(labels[1]->subPositions.size(), 4u);
    EXPECT_TRUE(labels[2]->subPositions.empty());

    const YRect strip{50, 0, 549, 15};
    YAxisRenderResult result;
    frequencies.Render(drawer, strip, YAxisOrientation::Horizontal, result, kSettings, 0, 1);
    EXPECT_EQ(TextsOf(result), (std::vector<YString>{"20", "50", "100", "200", "500", "1k", "2k", "5k", "10k", "20k"}));
    EXPECT_EQ(result.labels.front()->rect.left, strip.left);
    EXPECT_EQ(result.labels.back()->rect.right, strip.right);
    // Every label fits, so the grid holds their sub-positions: 2 + 4 in each decade.
    EXPECT_EQ(result.grid.size(), 18u);

    // A narrow strip hides labels, whose places then draw the grid.
    const YRect narrow{0, 0, 99, 15};
    frequencies.Render(drawer, narrow, YAxisOrientation::Horizontal, result, kSettings, 0, 1);
    EXPECT_LT(result.labels.size(), 10u);
    EXPECT_EQ(result.grid.size() + result.labels.size(), 10u);
}

TEST(AxisRenderers, KeepEveryLabelInsideTheStripWhenZoomed) {
    YAxisRendererPercents percents(0, 100, 10);
    const YRect strip{30, 0, 329, 15};
    YAxisRenderResult result;
    // The narrow views are the hard cases: 0.33 to 0.41 contains only the 40% position, and 0.999
    // to 1 only the 100% position at the very edge. A view that shows no label passes, since both
    // checks run over the labels shown.
    for (auto [start, end] : {std::pair{0.0, 0.5}, {0.5, 1.0}, {0.33, 0.41}, {0.999, 1.0}}) {
        percents.Render(drawer, strip, YAxisOrientation::Horizontal, result, kSettings, start, end);
        for (const YAxisLabel* label : result.labels)
            EXPECT_TRUE(label->rect.left >= strip.left && label->rect.right <= strip.right) << start;
        ExpectApart(result, YAxisOrientation::Horizontal, 10);
    }
}

TEST(AxisRenderers, BuildTheirLabelsFromTheirRanges) {
    struct Case {
        std::vector<YString> texts;
        std::vector<double> positions;
    };
    // Copies the texts and positions out, because the renderers passed in below are temporaries
    // that are gone after the statement.
    const auto read = [](const YAxisRendererList& renderer) {
        Case read;
        for (const auto& label : renderer.GetLabels()) {
            read.texts.push_back(label->content->GetText());
            read.positions.push_back(label->position);
        }
        return read;
    };
    Case integers = read(YAxisRendererIntegers(-2, 2, 2));
    EXPECT_EQ(integers.texts, (std::vector<YString>{"-2", "0", "2"}));
    // 0 lies two steps of 1 above -2 in a span of 4, hence 0.5.
    EXPECT_EQ(integers.positions, (std::vector<double>{0, 0.5, 1}));
    EXPECT_TRUE(read(YAxisRendererPercents(10, 0, 5)).texts.empty()) << "an upside-down range builds nothing";

    // 0 dB falls on the step grid, and the top is always at 1.
    Case values = read(YAxisRendererVolumedBValues(-25.3, 10, 6));
    // Labels are multiples of the step inside the range: -24 is the first above -25.3, and 12
    // would pass the top of 10.
    EXPECT_EQ(values.texts, (std::vector<YString>{"-24 dB", "-18 dB", "-12 dB", "-6 dB", "0 dB", "6 dB"}));
    EXPECT_NEAR(values.positions[4], 25.3 / 35.3, 1e-12);
    // The last argument leaves out the unit.
    Case bare = read(YAxisRendererVolumedBValues(-12, 12, 12, false));
    EXPECT_EQ(bare.texts, (std::vector<YString>{"-12", "0", "12"}));
    EXPECT_EQ(bare.positions.back(), 1);

    Case linear = read(YAxisRendererVolumedBLinear(1));
    EXPECT_EQ(linear.texts.front(), "silence");
    EXPECT_EQ(linear.texts.back(), "0 dB");
    EXPECT_EQ(linear.positions.back(), 1);
    // Here the position is the amplitude itself, so -6 dB sits at about 0.501, not at its square
    // root as on the `YAxisRendererVolumedB` axis.
    EXPECT_NEAR(linear.positions[std::ranges::find(linear.texts, YString("-6 dB")) - linear.texts.begin()],
                std::pow(10, -6 / 20.0), 1e-12);
    EXPECT_TRUE(std::ranges::is_sorted(linear.positions));
    // A top level of 0 leaves no range to label, so the list stays empty.
    EXPECT_TRUE(read(YAxisRendererVolumedBLinear(0)).texts.empty());
}

} // namespace
