// The frame around an editor, on an imaginary screen: what its buttons do to the sound and to the settings.

#include "base/module/YConfiguration.h"
#include "editors/frame/tests/support/FrameFixture.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/values/YSelector.h"
#include "gui/toolkit/values/YSwitcher.h"

namespace {

using YTest::FrameFixture;

TEST_F(FrameFixture, IsDrawnAtBothSizes) {
    YTest::Keep(desktop.Screenshot(*window), "frame-100");
    EXPECT_TRUE(window->Find("container"));
    ASSERT_TRUE(window->Find("logo"));
    EXPECT_FALSE(window->Find("logo")->GetRect().IsEmpty());
}

class LargeFrame : public FrameFixture {
protected:
    LargeFrame() : FrameFixture(YTest::kGainer, 2) {}
};

TEST_F(LargeFrame, IsDrawnAtBothSizes) {
    YTest::Keep(desktop.Screenshot(*window), "frame-200");
}

TEST_F(FrameFixture, ButtonsChangeTheSoundAsTheHostWould) {
    plugin->SetParameter(YTest::Gainer::kGain, 0.75); // +12 dB
    const float loud = Render();
    EXPECT_NEAR(loud, 3.98f, 0.01f);

    Click("AGC");
    EXPECT_TRUE(plugin->options.automaticGain);
    EXPECT_NEAR(Render(), 1.0f, 0.05f) << "the gain follows the input's loudness";
    Click("AGC");
    EXPECT_FALSE(plugin->options.automaticGain);
    EXPECT_NEAR(Render(), loud, 0.01f);

    Get<YSwitcher>("upsampling").Step(1);
    desktop.Advance(60);
    EXPECT_EQ(plugin->GetUpsamplingFactor(), 2);
    EXPECT_NEAR(Render(), loud, 0.05f);
}

} // namespace
