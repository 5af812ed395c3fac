// The frame around an editor, on an imaginary screen: what its buttons do to the sound and to the settings.

#include "base/files/YFile.h"
#include "base/module/YConfiguration.h"
#include "editors/frame/YABCDEditor.h"
#include "editors/frame/YMainMenu.h"
#include "editors/frame/YSettingsWindow.h"
#include "editors/frame/YSurroundSettingsWindow.h"
#include "editors/frame/tests/support/FrameFixture.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/menus/YMenu.h"
#include "gui/toolkit/values/YSelector.h"
#include "gui/toolkit/values/YSwitcher.h"
#include "gui/windowing/YClipboard.h"
#include "plugin/parameters/YParameterSpec.h"

#include <atomic>
#include <numbers>
#include <thread>

namespace {

using YTest::FrameFixture;

// Compares the stored text itself instead of asking the switch's Get(), so what counts is the
// attribute that the fixture's opening left in the configuration.
TEST_F(FrameFixture, TheFirstOpeningWritesTheExchangeSwitchDownAsOff) {
    EXPECT_EQ(LoadPluginConfiguration().GetAttribute(kOnlinePresetExchangeSwitch.key), u"0"_y);
}

TEST_F(FrameFixture, IsDrawnAtBothSizes) {
    YTest::Keep(desktop.Screenshot(*window), "frame-100");
    EXPECT_TRUE(window->Find("container"));
    // Must be an ASSERT: the next line dereferences what Find returned.
    ASSERT_TRUE(window->Find("logo"));
    EXPECT_FALSE(window->Find("logo")->GetRect().IsEmpty());
}

// The frame on a fixture built with 2 as its second argument; its pictures are kept under names
// that end in 200, beside those of FrameFixture that end in 100.
class LargeFrame : public FrameFixture {
protected:
    LargeFrame() : FrameFixture(YTest::kGainer, 2) {}
};

TEST_F(LargeFrame, IsDrawnAtBothSizes) {
    YTest::Keep(desktop.Screenshot(*window), "frame-200");
}

TEST_F(FrameFixture, ButtonsChangeTheSoundAsTheHostWould) {
    // Render answers a factor, not decibels: 1.0 is the sound unchanged, and +12 dB is 10^(12/20)
    // = 3.98.
    plugin->SetParameter(YTest::Gainer::kGain, 0.75); // +12 dB
    const float loud = Render();
    EXPECT_NEAR(loud, 3.98f, 0.01f);

    Click("AGC");
    EXPECT_TRUE(plugin->options.automaticGain);
    EXPECT_NEAR(Render(), 1.0f, 0.05f) << "the gain follows the input's loudness";
    Click("AGC");
    EXPECT_FALSE(plugin->options.automaticGain);
    // The old factor returns without setting the parameter again, so automatic gain must work
    // beside the gain parameter and leave its value alone.
    EXPECT_NEAR(Render(), loud, 0.01f);

    // One step takes the factor from 1 to 2. The desktop then gets time to run before the plug-in
    // is asked, and the render may differ by 0.05 here instead of 0.01.
    Get<YSwitcher>("upsampling").Step(1);
    desktop.Advance(60);
    EXPECT_EQ(plugin->GetUpsamplingFactor(), 2);
    EXPECT_NEAR(Render(), loud, 0.05f);
}

/// Plays a 1 kHz tone through the plug-in, as a host does; answers the output's peak in the last tenth of a second.
float PlayTone(YTavolinAudioEffectPlugin& plugin, double seconds) {
    // At 48 kHz a block of 480 samples lasts 10 ms and holds ten whole periods of 48 samples. So
    // the same buffer can be played again and again without a break in the wave, and sample 12 of
    // each period hits the peak of 0.5 exactly.
    constexpr int kLength = 480;
    std::vector<float> tone(kLength), outLeft(kLength), outRight(kLength);
    for (int i = 0; i < kLength; ++i)
        tone[size_t(i)] = float(0.5 * std::sin(2 * std::numbers::pi * 1000 * i / 48000));
    // Both inputs share one buffer, and the entries past the second stay null. The plug-in must
    // therefore not write to its inputs.
    const float* inputs[kMaxChannels] = {tone.data(), tone.data()};
    float* outputs[kMaxChannels] = {outLeft.data(), outRight.data()};
    // There are 100 blocks in a second: 0.2 seconds are 20 blocks, and 0.01 seconds a single one.
    const int blocks = int(seconds * 100);
    float peak = 0;
    for (int block = 0; block < blocks; ++block) {
        plugin.ProcessAudio(inputs, outputs, kLength);
        // Ten blocks are the last tenth of a second, so the start, where the gain may still be
        // moving, does not count. With ten blocks or fewer each one is measured, as the bound is
        // then zero or negative. Only the left output is looked at.
        if (block >= blocks - 10)
            for (const float sample : outLeft)
                peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Set is tried twice: first with the switch off, where a run has to measure while audio arrives
// from another thread, then with the switch on, where the measurement has already been made by the
// time of the click.
TEST_F(FrameFixture, SetMeasuresWhileTheHostPlaysAndEvensOutTheOutputGain) {
    plugin->SetParameter(YTest::Gainer::kGain, 0.75); // +12 dB
    EXPECT_NEAR(PlayTone(*plugin, 0.2), 0.5f * 3.981f, 0.02f);
    // The host goes on playing while the editor's run measures, for some four seconds.
    std::atomic<bool> playing = true;
    // The lambda holds references to the flag and the fixture, so the thread has to be joined
    // before the test ends. Each round plays one block of 10 ms and then sleeps for at least 5 ms.
    std::thread host([&] {
        while (playing) {
            PlayTone(*plugin, 0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    // The click comes back when the run is over, so the thread above has to supply the audio in
    // the meantime.
    Click("SetAGC");
    playing = false;
    // Joined before the next PlayTone, so that two threads never process audio in the same
    // instance at once.
    host.join();
    EXPECT_FALSE(plugin->options.automaticGain) << "the run leaves the switch as it was";
    // The tolerance of 0.01 in position is 0.48 dB, or about 5.7 percent in level, which fits the
    // 0.03 allowed on a peak of 0.5 below.
    EXPECT_NEAR(plugin->GetParameter(YTest::Gainer::kGain), 0.5, 0.01) << "about 0 dB: as loud out as in";
    EXPECT_NEAR(PlayTone(*plugin, 0.2), 0.5f, 0.03f);

    // While the switch is on, Set takes at once what it has measured: here after the two seconds in which the
    // switch only lowers the output.
    plugin->SetParameter(YTest::Gainer::kGain, 0.25); // -12 dB
    Click("AGC");
    // Unlevelled, the tone would come out at 0.5 * 0.251 = 0.126. Three seconds leave one for the
    // switch to raise it after the two in which it only lowers.
    EXPECT_NEAR(PlayTone(*plugin, 3), 0.5f, 0.03f);
    Click("SetAGC");
    EXPECT_NEAR(plugin->GetParameter(YTest::Gainer::kGain), 0.5, 0.01);
    Click("AGC");
    // With the switch off again, only the gain parameter that Set wrote can hold the tone at 0.5.
    EXPECT_NEAR(PlayTone(*plugin, 0.2), 0.5f, 0.03f);
}

} // namespace

namespace {

// Positions of the gain parameter. The values used in these tests fit dB = 48 * position - 24, so
// 0.5 is 0 dB and 1.0 is +24 dB. The factors below belong to these two positions and have to
// change along with them.
constexpr double kLoud = 0.75;       // +12 dB
constexpr double kQuiet = 0.25;      // -12 dB
constexpr float kLoudGain = 3.981f;  // 10^(12/20)
constexpr float kQuietGain = 0.251f; // 10^(-12/20)

TEST_F(FrameFixture, BypassAndChannelModeChangeTheSoundAsTheHostWould) {
    plugin->SetParameter(YTest::Gainer::kGain, kLoud);
    EXPECT_NEAR(Render(), kLoudGain, 0.01f);

    desktop.Click(CaptionButton("Bypass"));
    desktop.Advance(60);
    EXPECT_TRUE(plugin->options.bypass);
    // The tolerance is far tighter than for the gain, as bypass has to hand the input through and
    // not just come near it.
    EXPECT_NEAR(Render(), 1.0f, 1e-6f);
    desktop.Click(CaptionButton("Bypass"));
    desktop.Advance(60);
    EXPECT_NEAR(Render(), kLoudGain, 0.01f);

    // What the host switches, the button shows.
    plugin->options.bypass = true;
    // The option was set behind the button's back, so the frame needs time to run before it can
    // show the change.
    desktop.Advance(60);
    // Objects are addressed by their place among those the window owns: 3 is Bypass here and 5 is
    // the channel mode. A button put before them shifts both numbers.
    EXPECT_TRUE(window->GetOwnedObjects()[3]->IsSwitched());
    // Switched back so that the renders below go through the effect again.
    plugin->options.bypass = false;

    // Taken while the caption still shows the first mode, for comparison after it has changed to
    // "L".
    const int modeWidth = CaptionButton("ChannelMode").GetWidth();
    desktop.Click(CaptionButton("ChannelMode"));
    desktop.Advance(60);
    // The menu is dereferenced on the next line, so the test has to stop here if it did not open.
    ASSERT_TRUE(Frame().GetChannelModeMenu());
    EXPECT_FALSE(Frame().GetChannelModeMenu()->GetItem(7).enabled) << "surround is not activated";
    desktop.PressKey(YKey::Down);
    desktop.PressKey(YKey::Return);
    desktop.Advance(60);
    EXPECT_EQ(plugin->options.channelMode, YChannelMode::Left);
    const auto [left, right] = RenderBoth();
    EXPECT_NEAR(left, kLoudGain, 0.01f);
    EXPECT_NEAR(right, 1.0f, 1e-6f) << "the right channel goes around the effect";
    EXPECT_EQ(window->GetOwnedObjects()[5]->content->GetText(), u"L"_y);
    EXPECT_EQ(CaptionButton("ChannelMode").GetWidth(), modeWidth) << "the caption keeps its place";

    // Panic must not change a setting: the saved state has to match byte for byte. The mode is
    // still Left, which is why only the first of the two channels is checked for the gain
    // afterwards.
    const std::vector<uint8_t> before = plugin->SaveState();
    desktop.Click(CaptionButton("Panic"));
    desktop.Advance(60);
    EXPECT_EQ(plugin->SaveState(), before);
    EXPECT_NEAR(RenderBoth().first, kLoudGain, 0.01f);
}

TEST_F(FrameFixture, SlotsSwitchTheSoundAndABReturns) {
    plugin->SetParameter(YTest::Gainer::kGain, kLoud);
    auto& slots = Get<YSelector>("presets");
    // Slots are parts of one selector and not controls of their own, so the click goes to the
    // centre of the item's rectangle, turned into a screen position by At.
    const auto clickSlot = [&](int slot) {
        desktop.Click(YTest::Desktop::At(slots, slots.GetItemRect(slot).Center()));
        desktop.Advance(60);
    };
    clickSlot(1);
    EXPECT_EQ(plugin->GetActiveSlot(), 1);
    // Every slot starts with the settings of the first opening.
    EXPECT_NEAR(Render(), 1.0f, 0.01f);
    plugin->SetParameter(YTest::Gainer::kGain, kQuiet);
    EXPECT_NEAR(Render(), kQuietGain, 0.01f);

    // Nothing stored slot 0 explicitly. Its +12 dB are back because leaving a slot keeps the live
    // settings in it.
    clickSlot(0);
    EXPECT_NEAR(Render(), kLoudGain, 0.01f);
    // The button returns to the slot used before, here from 0 to 1. The sound and the selector
    // both have to follow.
    Click("AH");
    EXPECT_EQ(plugin->GetActiveSlot(), 1);
    EXPECT_NEAR(Render(), kQuietGain, 0.01f);
    EXPECT_EQ(slots.GetSelected(), 1);
    clickSlot(1);
    EXPECT_EQ(plugin->GetActiveSlot(), 1) << "the slot in use stays";

    // A program change from the host moves the selector too.
    plugin->ProcessProgramChange({}, 10);
    desktop.Advance(60);
    EXPECT_EQ(plugin->GetActiveSlot(), 2);
    EXPECT_EQ(slots.GetSelected(), 2);
}

TEST_F(FrameFixture, CopyAndPasteMoveTheSettingsToAnotherInstance) {
    plugin->SetParameter(YTest::Gainer::kGain, kLoud);
    // Set to something other than the default of 1, so that the check on the other instance can
    // tell whether the factor was copied.
    plugin->SetUpsamplingFactor(4);
    Click("copy");

    auto other = std::make_shared<YTavolinAudioEffectPlugin>(YTest::kGainer);
    other->InitProcessing();
    // Declared after the instance that it edits, and so destroyed before it.
    YEditorWindow otherWindow(*other, "Other");
    desktop.Open(otherWindow);
    desktop.Click(*otherWindow.Find("paste"));
    desktop.Advance(60);
    EXPECT_NEAR(other->GetParameter(YTest::Gainer::kGain), kLoud, 1e-9);
    EXPECT_EQ(other->GetUpsamplingFactor(), 1) << "upsampling is no setting of a preset";

    // Anything else on the clipboard leaves the settings alone.
    YClipboard::SetText("<YAudioPluginSettings parametergain='-24'/>");
    desktop.Click(*otherWindow.Find("paste"));
    desktop.Advance(60);
    EXPECT_NEAR(other->GetParameter(YTest::Gainer::kGain), kLoud, 1e-9);
}

} // namespace

namespace {

class Morphing : public FrameFixture {
protected:
    /// The gain of slots A to D, as positions.
    static constexpr double kCornerGains[] = {0.25, 0.5, 0.75, 1.0};

    // Runs from D down to A so that A is the slot in use at the end. Each SetParameter changes the
    // live settings, which the next SelectSlot keeps in the slot being left. Tone gets the
    // opposite of gain, 0.75 at A and 0 at D, so that a blend which misses a parameter shows.
    Morphing() {
        for (int slot = 3; slot >= 0; --slot) {
            plugin->SelectSlot(slot);
            plugin->SetParameter(YTest::Gainer::kGain, kCornerGains[slot]);
            plugin->SetParameter(YTest::Gainer::kTone, 1 - kCornerGains[slot]);
        }
        desktop.Advance(60);
    }

    // Finds the window by its type among the open ones, as the click that opens it returns only
    // after it has closed. Call it from a queued step; at other times there is no such window and
    // it throws.
    static YABCDEditor& FindMorphing() {
        for (YControl* shown : YControl::GetWindows())
            if (auto* morphing = dynamic_cast<YABCDEditor*>(shown))
                return *morphing;
        throw std::runtime_error("no morphing window");
    }
    double Gain() const { return plugin->GetParameter(YTest::Gainer::kGain); }
};

TEST_F(Morphing, BlendsTheFourSlotsAndCancelsBackToTheSettingsBefore) {
    bool ran = false;
    // Queued before the click, because the step runs while Click("Morph") is still waiting for the
    // window. The step has to close the window itself, and the flag proves that it ran at all.
    desktop.Queue([&] {
        YABCDEditor& morphing = FindMorphing();
        EXPECT_EQ(morphing.GetHandle(), (YPointF{0, 0})) << "on the corner of the slot in use";
        EXPECT_NEAR(Gain(), kCornerGains[0], 1e-9);
        // The last point has to stay at D, (1, 1), as the render after the loop expects +24 dB.
        for (const auto& [x, y] : {std::pair{0.5, 0.5}, {1.0, 0.25}, {0.2, 1.0}, {1.0, 1.0}}) {
            morphing.MoveHandle({x, y});
            const double a = kCornerGains[0], b = kCornerGains[1], c = kCornerGains[2], d = kCornerGains[3];
            // Bilinear blend: x leads from A to B and from C to D, y from A to C and from B to D.
            // At (0.2, 1.0) this gives 0.8 * 0.75 + 0.2 * 1.0 = 0.8, and at (0.5, 0.5) the mean of
            // the corners, 0.625.
            const double expected = (1 - x) * ((1 - y) * a + y * c) + x * ((1 - y) * b + y * d);
            EXPECT_NEAR(Gain(), expected, 1e-6) << x << ", " << y;
            // The four weights add up to 1 and each corner's tone is 1 minus its gain, so the
            // blended tone is 1 minus the blended gain.
            EXPECT_NEAR(plugin->GetParameter(YTest::Gainer::kTone), 1 - expected, 1e-6);
        }
        EXPECT_NEAR(Render(), 15.85f, 0.05f) << "+24 dB at D";
        // A position outside the pad is held at its edge, each axis by itself: -3 becomes 0 and 7
        // becomes 1.
        morphing.MoveHandle({-3, 7});
        EXPECT_EQ(morphing.GetHandle(), (YPointF{0, 1}));
        // Comes last among the steps on the window, since it cancels the morphing and the
        // reference must not be used after that.
        desktop.PressKey(YKey::Escape);
        ran = true;
    });
    Click("Morph");
    EXPECT_TRUE(ran);
    EXPECT_NEAR(Gain(), kCornerGains[0], 1e-9);
    EXPECT_EQ(plugin->GetActiveSlot(), 0);
}

TEST_F(Morphing, TheHandleFollowsTheGrabPointWithoutAJump) {
    desktop.Queue([&] {
        YABCDEditor& morphing = FindMorphing();
        morphing.MoveHandle({0.5, 0.5});
        YControl& pad = *morphing.Find("Pad");
        const YRect client = pad.GetClientRect();
        // The handle's centre travels between margins of 8 pixels on either side. In a client area
        // 217 wide that leaves a span of 200, and one pixel is 0.005 of the way. The width serves
        // for both axes, so the pad has to be square.
        const int span = client.Width() - 2 * 8 - 1;
        const YPoint centre{client.left + 8 + span / 2, client.top + 8 + span / 2};
        // Grabs the handle 4 pixels beside and 3 above its centre. A handle that jumped to the
        // pointer would be off by 4 pixels in x, more than the one pixel allowed below.
        const YPoint grab = YTest::Desktop::At(pad, centre + YPoint{4, -3});
        desktop.System().MoveMouse(grab);
        desktop.System().Press(YTest::Screen::Button::Left);
        EXPECT_NEAR(morphing.GetHandle().x, 0.5, 1.0 / span) << "a press on the handle does not move it";
        desktop.System().MoveMouse(grab + YPoint{30, 0});
        // Both moves are counted from the grab point, so the whole way is 40 and 10 pixels, not
        // the sum of the two.
        desktop.System().MoveMouse(grab + YPoint{40, 10});
        desktop.System().Release(YTest::Screen::Button::Left);
        EXPECT_NEAR(morphing.GetHandle().x, 0.5 + 40.0 / span, 1.0 / span);
        EXPECT_NEAR(morphing.GetHandle().y, 0.5 + 10.0 / span, 1.0 / span);
        desktop.Click(*morphing.Find("Ok"));
    });
    bool asked = false;
    // A second step for the question that follows Ok. Steps are used up in the order of queueing,
    // so it has to come after the one for the morphing window.
    desktop.Queue([&] {
        desktop.PressKey(YKey::Escape); // no to slot E
        asked = true;
    });
    Click("Morph");
    EXPECT_TRUE(asked);
    EXPECT_EQ(plugin->GetActiveSlot(), 0);
    // The handle ended beyond the centre, where the gain is 0.625, while slot A alone has 0.25.
    EXPECT_GT(Gain(), 0.5) << "the morphed settings stay live";
}

TEST_F(Morphing, WithoutSlotETheMorphedSettingsGoIntoTheSlotInUseAtTheNextSwitch) {
    // B is in use, with a gain of 0.5, so the morphed 0.625 can be told from what the slot held
    // before.
    plugin->SelectSlot(1);
    double morphed = 0;
    desktop.Queue([&] {
        FindMorphing().MoveHandle({0.5, 0.5});
        morphed = Gain();
        desktop.Click(*FindMorphing().Find("Ok"));
    });
    bool asked = false;
    desktop.Queue([&] {
        YControl* question = window->FindTopOwnedWindow();
        // Only a window with a No button counts as the question; without one the step clicks
        // nothing and the ASSERT after the morphing fails.
        asked = question && question->Find("No");
        if (asked)
            desktop.Click(*question->Find("No"));
    });
    Click("Morph");
    ASSERT_TRUE(asked);
    EXPECT_EQ(plugin->GetActiveSlot(), 1);
    EXPECT_NEAR(Gain(), morphed, 1e-9);
    // Leaving B is what writes the live settings into it. A still has its 0.25, and the return to
    // B finds 0.625.
    plugin->SelectSlot(0);
    EXPECT_NEAR(Gain(), kCornerGains[0], 1e-9);
    plugin->SelectSlot(1);
    EXPECT_NEAR(Gain(), morphed, 1e-9) << "slot B took the morphed settings";
}

TEST_F(Morphing, OffersSlotEToKeepTheFourSlots) {
    double morphed = 0;
    desktop.Queue([&] {
        FindMorphing().MoveHandle({0.5, 0.5});
        morphed = Gain();
        desktop.Click(*FindMorphing().Find("Ok"));
    });
    desktop.Queue([&] { desktop.PressKey(YKey::Return); }); // yes
    Click("Morph");
    // Slot 4 is E. Yes both keeps the morphed settings there and makes it the slot in use, which
    // the selector has to show.
    EXPECT_EQ(plugin->GetActiveSlot(), 4);
    EXPECT_EQ(Get<YSelector>("presets").GetSelected(), 4);
    EXPECT_NEAR(Gain(), morphed, 1e-9);
    // Leaves E and comes back to it, to show that A kept its own settings and that E holds the
    // morphed ones beyond the live state.
    plugin->SelectSlot(0);
    EXPECT_NEAR(Gain(), kCornerGains[0], 1e-9) << "slot A is as it was";
    plugin->SelectSlot(4);
    EXPECT_NEAR(Gain(), morphed, 1e-9);
}

} // namespace

namespace {

class Settings : public FrameFixture {
protected:
    Settings() {
        // Unlike morphing, this call returns with the window open, so the tests can work on it
        // directly and need queued steps only for messages.
        Frame().ShowSettingsWindow();
        desktop.Advance(60);
    }
    YCheckBox& Box(const YString& id) const { return *Frame().GetSettingsWindow()->Find<YCheckBox>(id); }
    /// The boxes of a panel without names, in their order.
    std::vector<YCheckBox*> Choices(const YString& panel) const {
        // The order is that of the panel's children, and the tests address the boxes by number, so
        // a box inserted in a panel moves the numbers after it.
        std::vector<YCheckBox*> boxes;
        for (const auto& child : Frame().GetSettingsWindow()->Find(panel)->GetChildren())
            if (auto* box = dynamic_cast<YCheckBox*>(child.get()))
                boxes.push_back(box);
        return boxes;
    }
    // Clicks as a user does and then lets the desktop run, so that options and captions have
    // followed before the test looks at them.
    void Toggle(YCheckBox& box) {
        desktop.Click(box);
        desktop.Advance(60);
    }
};

TEST_F(Settings, KeepTheInstancesChoicesInItsState) {
    Toggle(*Choices("Channel")[5]);
    EXPECT_EQ(plugin->options.channelMode, YChannelMode::MidSide);
    EXPECT_EQ(window->GetOwnedObjects()[5]->content->GetText(), u"M+S"_y) << "the caption follows";
    EXPECT_FALSE(Choices("Channel")[7]->IsEnabled()) << "surround is not activated";
    Toggle(*Choices("Modulator")[4]);
    EXPECT_EQ(plugin->maxLFOBlockSize, 1);
    Toggle(Box("hqupsampling"));
    EXPECT_FALSE(plugin->options.highQualityUpsampling);

    // A fresh instance, changed by nothing but LoadState, so all three choices must have come out
    // of the saved bytes.
    YTavolinAudioEffectPlugin other(YTest::kGainer);
    other.LoadState(plugin->SaveState());
    EXPECT_EQ(other.options.channelMode, YChannelMode::MidSide);
    EXPECT_EQ(other.maxLFOBlockSize, 1);
    EXPECT_FALSE(other.options.highQualityUpsampling);
}

TEST_F(Settings, KeepTheSharedChoicesInTheConfigurationForEveryInstance) {
    EXPECT_TRUE(Box("showconfirmations").IsChecked());
    Toggle(Box("showconfirmations"));
    EXPECT_FALSE(IsConfirmationEnabled());
    // Tablet mode is asked for on YControl and not on one window, so it is switched off again
    // right away and the rest of the test runs without it.
    Toggle(Box("TabletMode"));
    EXPECT_TRUE(kTabletModeSwitch.Get());
    EXPECT_TRUE(YControl::IsTabletMode());
    Toggle(Box("TabletMode"));
    EXPECT_FALSE(YControl::IsTabletMode());
    EXPECT_FALSE(Box("enableonlinepresetexchange").IsChecked());
    Toggle(Box("enableonlinepresetexchange"));
    EXPECT_TRUE(kOnlinePresetExchangeSwitch.Get());

    bool told = false;
    // Queued before the click on the box, as the message is shown during that click and waits for
    // a key.
    desktop.Queue([&] {
        told = true;
        desktop.PressKey(YKey::Escape);
    });
    Toggle(Box("SurroundActivated"));
    EXPECT_TRUE(told) << "a restart is needed";
    EXPECT_TRUE(IsSurroundEnabled());
    // The next opening offers the surround settings.
    Frame().ShowSettingsWindow();
    // Looks in the window that the frame has now, after the second ShowSettingsWindow, instead of
    // keeping a pointer from before it.
    EXPECT_TRUE(Frame().GetSettingsWindow()->Find("SurroundSettings"));
    EXPECT_TRUE(Choices("Channel")[7]->IsEnabled());
}

TEST_F(Settings, NeverLoseTheOtherSettingsOfAConfigurationThatCannotBeRead) {
    const YString path = GetPluginConfigurationFileName();
    // Puts something in the file that the toggled box knows nothing of, and that a rewrite from
    // scratch would lose.
    SaveConfigurationDocument([](YXMLItem& configuration) { configuration.SetAttribute("Other", "kept"); });
    YBytes damaged = YFile::Load(path);
    // Drops the last three bytes, so that the document breaks off before its end and cannot be
    // parsed.
    damaged.resize(damaged.size() - 3);
    YFile::Save(path, damaged);

    bool told = false;
    desktop.Queue([&] {
        told = true;
        desktop.PressKey(YKey::Escape);
    });
    Toggle(Box("showconfirmations"));
    EXPECT_TRUE(told);
    // Not one byte may change: the failed reading must stop the saving as well. The box then goes
    // back to its tick, as the choice was not stored.
    EXPECT_EQ(YFile::Load(path), damaged);
    EXPECT_TRUE(Box("showconfirmations").IsChecked()) << "the box says what is stored";
}

} // namespace

namespace {

/// The frame's windows, for looking at: the menus, the settings, the surround channels, morphing and the style.
void KeepWindows(YEditorFrame& frame, YTest::Desktop& desktop, const YString& size) {
    // Menus stay open while the function goes on, so they are shown, photographed and closed in
    // turn. The surround, morphing and style windows hold up the call that opens them and need a
    // queued step instead.
    frame.ShowMainMenu();
    desktop.Advance(60);
    YTest::Keep(desktop.Screenshot(*frame.GetMainMenu()->GetMenu()), "menu-" + size);
    frame.GetMainMenu()->Close();
    frame.ShowChannelModeMenu();
    desktop.Advance(60);
    YTest::Keep(desktop.Screenshot(*frame.GetChannelModeMenu()), "channelmodes-" + size);
    frame.GetChannelModeMenu()->CloseChain();

    // Has to come before the settings window opens, because that is when it decides whether to
    // offer the surround settings.
    SetSurroundEnabled(true);
    frame.ShowSettingsWindow();
    desktop.Advance(60);
    YSettingsWindow& settings = *frame.GetSettingsWindow();
    YTest::Keep(desktop.Screenshot(settings), "settings-" + size);
    desktop.Queue([&] {
        for (YControl* shown : YControl::GetWindows())
            if (shown->GetID() == u"SurroundSettings"_y)
                YTest::Keep(desktop.Screenshot(*shown), "surround-" + size);
        // Outside the loop, so that Escape is sent even if no window matched and the call that
        // opened it can return.
        desktop.PressKey(YKey::Escape);
    });
    settings.ShowSurroundSettings();
    settings.CloseWindow();

    desktop.Queue([&] {
        for (YControl* shown : YControl::GetWindows())
            if (auto* morphing = dynamic_cast<YABCDEditor*>(shown)) {
                morphing->MoveHandle({0.3, 0.6});
                desktop.Advance(60);
                YTest::Keep(desktop.Screenshot(*morphing), "morphing-" + size);
            }
        // Escape cancels the morphing, so no question about slot E follows that would use up the
        // step meant for the style window.
        desktop.PressKey(YKey::Escape);
    });
    frame.Morph();
    desktop.Queue([&] {
        for (YControl* shown : YControl::GetWindows())
            if (shown->GetID() == u"YBaseStyleConfiguration"_y)
                YTest::Keep(desktop.Screenshot(*shown), "style-" + size);
        desktop.PressKey(YKey::Escape);
    });
    frame.EditStyle();
}

TEST_F(FrameFixture, WindowsAreDrawnAtBothSizes) {
    KeepWindows(Frame(), desktop, "100");
}

TEST_F(LargeFrame, WindowsAreDrawnAtBothSizes) {
    KeepWindows(Frame(), desktop, "200");
}

} // namespace

namespace {

// A gainer with the two extras that the tests below need: the random button in the caption and the
// sinc choice among the settings.
constexpr YProductDescriptor kRandomGainer{.name = "Gainer",
                                           .tag = "Gain",
                                           .category = "Fx",
                                           .effect = YEffectInterface<YTest::Gainer>,
                                           .editorSize = {400, 100},
                                           .style = kSilverBlueStyle,
                                           .features = {.sincInterpolation = true},
                                           .shell = {.randomButton = true}};

class RandomFrame : public FrameFixture {
protected:
    RandomFrame() : FrameFixture(kRandomGainer) {}
};

TEST_F(RandomFrame, RandomComesFirstAndShiftUndoesItOnce) {
    EXPECT_EQ(window->GetOwnedObjects().front()->name, u"random"_y);
    const double gain = plugin->GetParameter(YTest::Gainer::kGain), tone = plugin->GetParameter(YTest::Gainer::kTone);
    desktop.Click(CaptionButton("random"));
    desktop.Advance(60);
    // Either parameter will do, since a random value could happen to equal the old one.
    EXPECT_TRUE(plugin->GetParameter(YTest::Gainer::kGain) != gain ||
                plugin->GetParameter(YTest::Gainer::kTone) != tone);

    desktop.Click(CaptionButton("random"), YTest::Screen::Button::Left, YButtons::Shift);
    desktop.Advance(60);
    EXPECT_EQ(plugin->GetParameter(YTest::Gainer::kGain), gain);
    EXPECT_EQ(plugin->GetParameter(YTest::Gainer::kTone), tone);
    // A new value that a second undo would overwrite. The next click with Shift has to leave it,
    // as the one step is used up.
    plugin->SetParameter(YTest::Gainer::kTone, 0.9);
    desktop.Click(CaptionButton("random"), YTest::Screen::Button::Left, YButtons::Shift);
    desktop.Advance(60);
    EXPECT_EQ(plugin->GetParameter(YTest::Gainer::kTone), 0.9) << "there is one step of undo";
}

TEST_F(RandomFrame, TheSincSwitchTravelsWithTheState) {
    Frame().ShowSettingsWindow();
    desktop.Advance(60);
    // Two boxes bear the same ID, and a plain Find could give only one of them. They are collected
    // in the order of the children and told apart by their place.
    std::vector<YCheckBox*> boxes;
    for (const auto& child : Frame().GetSettingsWindow()->Find("general")->GetChildren())
        if (child->GetID() == u"hqupsampling"_y)
            boxes.push_back(dynamic_cast<YCheckBox*>(child.get()));
    ASSERT_EQ(boxes.size(), 2u) << "upsampling, then sinc interpolation";
    desktop.Click(*boxes[1]);
    desktop.Advance(60);
    EXPECT_TRUE(plugin->BlockState().sincInterpolation);
    YTavolinAudioEffectPlugin other(kRandomGainer);
    other.LoadState(plugin->SaveState());
    EXPECT_TRUE(other.BlockState().sincInterpolation);
}

} // namespace

namespace {

TEST_F(FrameFixture, TheMenusEditorModesRebuildTheEditorWithItsFrame) {
    plugin->SetParameter(YTest::Gainer::kGain, kLoud);
    Frame().ShowMainMenu();
    desktop.Advance(60);
    Frame().GetMainMenu()->Run(YMainMenu::Command::Sliders);
    desktop.Advance(60);
    EXPECT_EQ(window->GetEditorMode(), YEditorMode::Sliders);
    EXPECT_TRUE(window->Find("container")) << "the frame is built again";
    EXPECT_NEAR(Render(), kLoudGain, 0.01f) << "the sound stays";
    // Frame() is asked again after each change of mode, since the rebuilt editor has a new frame
    // and a reference to the old one would no longer hold.
    Frame().ShowMainMenu();
    Frame().GetMainMenu()->Run(YMainMenu::Command::Knobs);
    EXPECT_EQ(window->GetEditorMode(), YEditorMode::Knobs);
}

} // namespace

namespace {

TEST(SurroundSettings, NameTheChannelsAsTheArrangementInForce) {
    // Each set bit of speakers stands for one channel, named in ascending order. 0x3F has bits 0
    // to 5, with LFe at bit 3. 0x737 has bits 0 to 2, 4, 5 and 8 to 10: eight channels without bit
    // 3, and so without LFe. Places beyond the last channel are null.
    struct Case {
        uint64_t speakers;
        const char* column;
        std::array<const char*, 8> channels;
    };
    const Case cases[] = {
        // What a VST 3 host gets when it asks for more than the plug-in takes: no low-frequency channel.
        {0x737, "8.0", {"L", "R", "C", "L surr", "R surr", "C surround", "L side", "R side"}},
        {0x3F, "5.1", {"L", "R", "C", "LFe", "L surr", "R surr", nullptr, nullptr}},
        {0x3, "Stereo", {"L", "R", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
        {0xF, "4 channels", {"L", "R", "C", "LFe", nullptr, nullptr, nullptr, nullptr}},
    };
    for (const Case& test : cases) {
        const auto layouts = YSurroundSettingsWindow::GetLayouts(test.speakers);
        ASSERT_EQ(layouts.size(), 1u);
        EXPECT_EQ(layouts[0].name, YString(test.column));
        // A null name is compared as an empty text, since a std::string must not be made from a
        // null pointer. This also catches a name where none belongs.
        for (size_t channel = 0; channel < 8; ++channel)
            EXPECT_EQ(layouts[0].channels[channel] ? std::string(layouts[0].channels[channel]) : "",
                      test.channels[channel] ? std::string(test.channels[channel]) : "")
                << test.column << " " << channel;
    }
    // A host that names no speakers may hand over any of the usual layouts.
    const auto usual = YSurroundSettingsWindow::GetLayouts(0);
    // The checks below index up to the third layout, so the count has to be right first.
    ASSERT_EQ(usual.size(), 3u);
    EXPECT_EQ(std::string(usual[2].channels[3]), "LFe");
    EXPECT_EQ(usual[0].channels[6], nullptr);
    EXPECT_EQ(usual[1].channels[7], nullptr);
}

} // namespace
