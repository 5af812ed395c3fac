// The built equalizer's editor in the test host's window on a real screen: a band's point dragged with the real
// pointer, as the host hears it.

#include "gui/graphics/YColor.h"
#include "gui/windowing/tests/support/NativeDesktop.h"
#include "tests/editors/HostedEditor.h"
#include "tests/support/Effect.h"
#include "tools/yhost/YHostWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
namespace User = YTest::NativeUser;

using YTest::IdleUntil;

/// The middle of the pixels in the light green of the fourth band's point, the one band that is on by default.
std::optional<YPoint> FindFourthPoint(const YBitmap& picture) {
    long sumX = 0, sumY = 0, count = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x) {
            const YHSV hsv = picture.GetRow(y)[x].GetHSV();
            if (std::abs(hsv.hue - 95) <= 8 && hsv.saturation >= 80 && hsv.saturation <= 170 && hsv.value >= 210)
                sumX += x, sumY += y, ++count;
        }
    if (count < 20)
        return {};
    return YPoint{int(sumX / count), int(sumY / count)};
}

class EqualizerEditor : public testing::TestWithParam<YHostInterface> {
protected:
    EqualizerEditor() { User::MoveMouse({799, 599}); }

#ifndef _WIN32
    const YTest::PrivateDisplay display;
#endif
};

TEST_P(EqualizerEditor, ADraggedPointIsOneEditForEachOfItsParameters) {
    YTest::Effect effect("YEqualizer", {}, GetParam());
    // By parameter: '(' for the begin of the user's edit, '.' for a value and ')' for its end.
    std::map<int, std::string> edits;
    effect->onAutomation = [&](int index, double) { edits[index] += '.'; };
    effect->onGesture = [&](int index, bool begin) { edits[index] += begin ? '(' : ')'; };
    const YHostWindow& window = effect->OpenEditor();
    std::optional<YPoint> point;
    ASSERT_TRUE(IdleUntil(*effect, [&] { return (point = FindFourthPoint(window.Screenshot())).has_value(); }));
    const std::vector<uint8_t> before = effect->SaveState();

    const YPoint from = *point + window.GetRect().TopLeft();
    User::MoveMouse(from);
    User::SetLeftButton(true);
    IdleUntil(*effect,
              [end = std::chrono::steady_clock::now() + 100ms] { return std::chrono::steady_clock::now() > end; });
    User::MoveMouse(from + YPoint{60, -40});
    ASSERT_TRUE(IdleUntil(*effect, [&] { return edits.size() >= 2; }));
    User::SetLeftButton(false);
    IdleUntil(*effect,
              [&] { return std::ranges::all_of(edits, [](const auto& edit) { return edit.second.ends_with(')'); }); });

    // The frequency and the gain of the band, each in one edit with its values inside.
    ASSERT_EQ(edits.size(), 2u);
    for (const auto& [index, edit] : edits) {
        EXPECT_EQ(edit.front(), '(') << index;
        EXPECT_EQ(edit.back(), ')') << index;
        EXPECT_EQ(std::ranges::count(edit, '('), 1) << index << " " << edit;
        EXPECT_GE(std::ranges::count(edit, '.'), 1) << index;
    }
    EXPECT_NE(effect->SaveState(), before);
    effect->CloseEditor();
}

INSTANTIATE_TEST_SUITE_P(Through, EqualizerEditor, testing::Values(YHostInterface::VST2, YHostInterface::VST3),
                         [](const auto& test) { return test.param == YHostInterface::VST2 ? "VST2" : "VST3"; });

} // namespace
