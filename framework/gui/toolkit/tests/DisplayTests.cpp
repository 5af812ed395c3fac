#include "gui/toolkit/displays/YBarMeter.h"
#include "gui/toolkit/displays/YPiano.h"
#include "gui/toolkit/tests/support/ControlRig.h"

#include <cmath>

namespace {

using Displays = YTest::ControlRig;

TEST_F(Displays, ANumberGivenToABoundEndOfARangeGoesToItsVariable) {
    double outside = 0.25;
    YBarMeter::Range range = YBarMeter::RangeColor();
    range.to = &outside;
    range.to.ClearChanged();
    range.to = 0.25;
    EXPECT_TRUE(range.to.IsChanged()) << "even the same number counts as news";
    range.to = 0.5;
    EXPECT_EQ(outside, 0.5);
    range.to = nullptr;
    range.to = 0.75;
    EXPECT_EQ(outside, 0.5) << "unbound, the range keeps its own number";
    EXPECT_EQ(range.to.Get(), 0.75);
}

TEST_F(Displays, ABarMeterLightsTheSegmentsOfABoundRange) {
    constexpr YColor kLow{0xFF00FF00}, kHigh{0xFFFF0000};
    double& level = Variable(0.0);
    auto& meter = Add<YBarMeter>("meter");
    Fix(meter, {121, 10});
    meter.minimum = -60;
    meter.maximum = 0;
    YBarMeter::Range& range = meter.AddRange(YBarMeter::Range2Colors(-6, kLow, kHigh));
    range.from = -60.0;
    range.to = &level;
    Show();

    // A segment for each decibel, and one at the minimum.
    const struct {
        double level;
        int low, high;
    } cases[] = {{-30, 31, 0}, {-3, 54, 4}, {20, 54, 7}, {-70, 0, 0}, {NAN, 0, 0}};
    for (const auto& expected : cases) {
        level = expected.level;
        meter.Invalidate();
        const YBitmap picture = Screenshot(meter);
        int low = 0, high = 0;
        for (int x = 0; x < picture.GetWidth(); ++x) {
            low += picture.GetPixel({x, 5}).Green() > 250;
            high += picture.GetPixel({x, 5}).Red() > 250;
        }
        EXPECT_EQ(low, expected.low) << level;
        EXPECT_EQ(high, expected.high) << level;
    }
}

TEST_F(Displays, APianoChoosesANoteAndScrollsToIt) {
    int& note = Variable(72);
    auto& piano = Add<YPiano>("piano");
    Fix(piano, {300, 0});
    piano.SetValueReference(&note);
    const int &changes = Count(piano.changeEvent), &clicks = Count(piano.clickEvent);
    Show();
    EXPECT_EQ(piano.GetScrollPosition(), 660 - 150);

    const YPoint octave = At(piano, piano.GetInclusiveClientRect().TopLeft() + YPoint{150, 0});
    for (const auto& [offset, expected] :
         {std::pair<YPoint, int>{{11, 5}, 73}, {{11, 38}, 72}, {{14, 38}, 73}, {{100, 50}, 73}}) {
        Click(octave + offset);
        EXPECT_EQ(note, expected);
    }
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(clicks, 4);
    Wheel(octave, 2);
    EXPECT_EQ(piano.GetScrollPosition(), 510 + 44);
}

TEST_F(Displays, APianoMarksOnlyKeysThatHaveAFlag) {
    auto& scale = Variable(std::array<uint8_t, 12>{});
    auto& piano = Add<YPiano>("piano", true);
    Fix(piano, {300, 0});
    piano.markedKeys = scale;
    Show();
    const YPoint keys = At(piano, piano.GetInclusiveClientRect().TopLeft());

    Click(keys + YPoint{22, 35});
    Click(keys + YPoint{132, 35});
    EXPECT_EQ(scale, (std::array<uint8_t, 12>{0, 0, 1}));
    Click(*piano.Find("Right"));
    EXPECT_EQ(piano.GetScrollPosition(), 55);
    piano.SetScrollPosition(5000);
    EXPECT_EQ(piano.GetScrollPosition(), 1100 - piano.GetInclusiveClientRect().Width());
}

} // namespace
