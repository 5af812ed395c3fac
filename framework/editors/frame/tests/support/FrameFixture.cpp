/*
 * Measures what the fixture's plug-in does to a constant signal and finds the control that the
 * caption bar shows for a button.
 */
#include "editors/frame/tests/support/FrameFixture.h"

#include "gui/controls/YCaptionBar.h"
#include "gui/controls/YCaptionButton.h"

namespace YTest {

std::pair<float, float> FrameFixture::RenderBoth() {
    constexpr int kLength = 64;
    std::vector<float> left(kLength, 1.0f), right(kLength, 1.0f), outLeft(kLength), outRight(kLength);
    // The entries after the first two are null.
    std::array<const float*, kMaxChannels> inputs{left.data(), right.data()};
    std::array<float*, kMaxChannels> outputs{outLeft.data(), outRight.data()};
    // The parameters glide within a few blocks.
    for (int block = 0; block < 16; ++block)
        plugin->ProcessAudio(inputs.data(), outputs.data(), kLength);
    // By now 16 blocks of 64 samples have passed, 1024 in all.
    return {outLeft.back(), outRight.back()};
}

YControl& FrameFixture::CaptionButton(const YString& id) const {
    for (const auto& button : window->GetOwnedObjects())
        if (button->name == id)
            if (const YCaptionBar* bar = YCaptionBar::Find(*window))
                if (YControl* shown = bar->GetSpecialCaptionButton(*button))
                    return *shown;
    // Reached when the name, the bar or the shown control is not found.
    throw std::runtime_error("no caption button " + id.ToUTF8());
}

} // namespace YTest
