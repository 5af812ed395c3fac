// The built libraries' editors, in the test host's windows on a real screen, worked with the real pointer.

#include "gui/windowing/YSystemEvent.h"
#include "gui/windowing/tests/support/NativeDesktop.h"
#include "tests/editors/HostProcess.h"
#include "tests/editors/HostedEditor.h"
#include "tests/support/Effect.h"
#include "tests/support/Emulation.h"
#include "tools/yhost/YHostWindow.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
namespace User = YTest::NativeUser;
using YTest::Compare;
using YTest::IdleFor;
using YTest::IdleUntil;

/// Its first parameters are knobs that the sound follows.
constexpr char kSubject[] = "YLimiter";

/// Opens the editor, and waits until it has covered the far corner of the host's black window.
YHostWindow& OpenPainted(YHostedPlugin& plugin) {
    YHostWindow& window = plugin.OpenEditor();
    EXPECT_TRUE(IdleUntil(plugin, [&] {
        const YBitmap picture = window.Screenshot();
        return picture.GetPixel({picture.GetWidth() - 20, picture.GetHeight() - 4}) != YColors::Black;
    })) << plugin.GetName();
    return window;
}

/// Finds a parameter's knob on the screen by moving it from the host: its dial is on the left, its read-out on the
/// right.
YRect FindKnob(YHostedPlugin& plugin, int index) {
    const YHostWindow& window = *plugin.GetEditorWindow();
    const YBitmap before = window.Screenshot();
    plugin.SetParameter(index, plugin.GetParameter(index) < 0.4 ? 0.6 : 0.2);
    plugin.GetParameter(index); // VST 3 delivers a change with a block
    EXPECT_TRUE(IdleUntil(plugin, [&] { return !Compare(before, window.Screenshot()).IsEmpty(); }));
    IdleFor(plugin, 100ms);
    return Compare(before, window.Screenshot()).Moved(window.GetRect().TopLeft());
}

class Editor : public testing::TestWithParam<YHostInterface> {
protected:
    Editor() { User::MoveMouse({799, 599}); }

    std::unique_ptr<YHostedPlugin> Load(const std::string& name) const {
        return YHostedPlugin::Load(YTest::PluginPath(name, GetParam()), GetParam());
    }
    bool IsLoaded(const std::string& name) const { return YTest::IsLibraryLoaded(YTest::PluginPath(name, GetParam())); }

#ifndef _WIN32
    const YTest::PrivateDisplay display;
#endif
};

TEST_P(Editor, OpensForEveryProductAndChangesNothing) {
    const auto anchor = Load(kSubject); // keeps the system's libraries loaded, which saves Wine a second each time
    for (const std::string& name : YTest::PluginNames()) {
        const auto plugin = Load(name);
        plugin->onAutomation = [&](int index, double) { ADD_FAILURE() << name << " reported parameter " << index; };
        const std::vector<uint8_t> state = plugin->SaveState();
        const YRect rect = plugin->OpenEditor().GetRect();
        EXPECT_GE(rect.Width(), 200) << name;
        EXPECT_TRUE(rect.Width() <= 1280 && rect.Height() <= 900) << name << " is too large for a laptop";
        EXPECT_TRUE(IdleUntil(*plugin, [&] {
            return plugin->GetEditorWindow()->Screenshot().GetPixel({100, 4}) != YColors::Black;
        })) << name;
        plugin->CloseEditor();
        EXPECT_EQ(plugin->SaveState(), state) << name;
    }
}

TEST_P(Editor, AKnobFollowsTheHostAndTheHostFollowsTheKnob) {
    YTest::Effect effect(kSubject, {}, GetParam());
    std::vector<double> reports;
    // '(' for the begin of the user's edit, '.' for a value and ')' for its end.
    std::string edits;
    effect->onAutomation = [&](int index, double position) {
        EXPECT_EQ(index, 0);
        reports.push_back(position);
        edits += '.';
    };
    effect->onGesture = [&](int index, bool begin) {
        EXPECT_EQ(index, 0);
        edits += begin ? '(' : ')';
    };
    const YHostWindow& window = OpenPainted(*effect);
    const YBitmap atStart = window.Screenshot();
    const std::vector<uint8_t> state = effect->SaveState();
    const YRect knob = FindKnob(*effect, 0);
    const YPoint dial{knob.left + 6, knob.Center().y};
    effect->LoadState(state);
    EXPECT_TRUE(IdleUntil(*effect, [&] { return Compare(atStart, window.Screenshot()).IsEmpty(); }));
    EXPECT_TRUE(reports.empty());

    const double position = effect->GetParameter(0), gain = effect.MeasureGain(1000, 0.01);
    User::MoveMouse(dial);
    User::SetLeftButton(true);
    IdleFor(*effect, 100ms);
    User::MoveMouse(dial - YPoint{0, 30});
    ASSERT_TRUE(IdleUntil(*effect, [&] { return !reports.empty(); }));
    User::SetLeftButton(false);
    IdleFor(*effect, 200ms);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(edits, "(.)") << "one drag, one edit for the host's touch automation";
    EXPECT_GT(reports[0], position);
    EXPECT_NEAR(effect->GetParameter(0), reports[0], 1e-6);
    EXPECT_GT(effect.MeasureGain(1000, 0.01), gain + 0.5);
}

TEST_P(Editor, OpensAndClosesAHundredTimesBesideAudioAndThenUnloads) {
    SKIP_WHEN_EMULATED();
    std::thread([] {}).join(); // sanitizers start a thread of their own with the first
    const int threadCount = YTest::CountThreads();
    {
        const std::unique_ptr<YHostedPlugin> plugins[] = {Load(kSubject), Load(kSubject), Load("YFlanger")};
        std::jthread audio([&](std::stop_token stop) {
            const YChannels sound(2, std::vector<float>(512, 0.25f));
            for (int block = 0; !stop.stop_requested(); ++block, std::this_thread::sleep_for(1ms)) {
                for (const auto& plugin : plugins) {
                    plugin->SetParameter(block % 4, block % 11 / 10.0);
                    plugin->Render(sound);
                }
            }
        });
        // Each editor opens 100 times, and meets the others both open and closed.
        for (int step = 0; step < 600; ++step) {
            YHostedPlugin& toggled = *plugins[step % 3];
            toggled.GetEditorWindow() ? toggled.CloseEditor() : void(toggled.OpenEditor());
            if (step % 50 == 0)
                toggled.LoadState(toggled.SaveState());
            for (const auto& plugin : plugins)
                plugin->IdleEditor();
        }
        EXPECT_TRUE(IsLoaded(kSubject));
    }
    EXPECT_FALSE(IsLoaded(kSubject));
    EXPECT_FALSE(IsLoaded("YFlanger"));
    EXPECT_LE(YTest::CountThreads(), threadCount);
    EXPECT_EQ(YTest::CountTopLevelWindows(), 0);
}

TEST_P(Editor, TheHostMayQuitWhileADialogOrAMenuIsOpen) {
    // A knob's read-out asks for a value, and the name of the limiter's mode offers a menu of them.
    constexpr int kThreshold = 3, kMode = 5;
    for (const int index : {0, kMode}) {
        auto plugin = Load(kSubject);
        OpenPainted(*plugin);
        // At full scale every mode's curve is the same straight line, so the curve beside the parameters stays.
        plugin->SetParameter(kThreshold, 1);
        plugin->GetParameter(kThreshold);
        IdleFor(*plugin, 200ms);
        const YRect control = FindKnob(*plugin, index);
        User::MoveMouse(index == kMode ? control.Center() : YPoint{control.right - 4, control.Center().y});
        User::SetLeftButton(true);
        User::SetLeftButton(false);
        ASSERT_TRUE(IdleUntil(*plugin, [] { return YTest::CountTopLevelWindows() == 2; })) << index;
        plugin.reset();
        EXPECT_EQ(YTest::CountTopLevelWindows(), 0);
        EXPECT_FALSE(IsLoaded(kSubject));
    }
}

#ifdef _WIN32
// Only there does the host go on running inside our modal loops. The library stays loaded afterwards, as the loop has
// yet to return into it, so this test has a product to itself.
TEST_P(Editor, TheHostMayQuitInsideAModalLoop) {
    auto plugin = Load("YStereoExpander");
    OpenPainted(*plugin);
    const YRect knob = FindKnob(*plugin, 0);
    User::MoveMouse({knob.left + 6, knob.Center().y});
    User::SetLeftButton(true);
    User::SetLeftButton(false);
    IdleFor(*plugin, 100ms);
    User::PressKey(YKey::F1, 0);
    EXPECT_TRUE(YTest::RunMessageLoopUntil([&] {
        if (YTest::CountTopLevelWindows() == 2)
            plugin.reset();
        return !plugin;
    }));
    EXPECT_EQ(YTest::CountTopLevelWindows(), 0);
}
#endif

INSTANTIATE_TEST_SUITE_P(Through, Editor, testing::Values(YHostInterface::VST2, YHostInterface::VST3),
                         [](const auto& test) { return test.param == YHostInterface::VST2 ? "VST2" : "VST3"; });

} // namespace
