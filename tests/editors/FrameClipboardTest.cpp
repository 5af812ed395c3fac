// The frame's copy and paste of the settings between two instances of a built library, through the system's clipboard
// and the real pointer.

#include "gui/windowing/YSystemEvent.h"
#include "gui/windowing/tests/support/NativeDesktop.h"
#include "tests/editors/HostedEditor.h"
#include "tests/support/PluginFiles.h"
#include "tools/yhost/YHostWindow.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
namespace User = YTest::NativeUser;
using YTest::Compare;
using YTest::IdleFor;
using YTest::IdleUntil;

constexpr char kClipboardSubject[] = "YLimiter";

/// The last two buttons of the bottom bar, paste and copy, in screen coordinates. The pointer goes from the logo to the
/// left along the bar and presses at each step: a button that it holds shows itself pressed, and lets go without a
/// click when the pointer leaves it first.
std::vector<YRect> FindLastBarButtons(YHostedPlugin& plugin) {
    const YHostWindow& window = *plugin.GetEditorWindow();
    const YRect rect = window.GetRect();
    const int y = rect.bottom - 14;
    const YPoint away{rect.left + rect.Width() / 2, rect.top + 12};
    User::MoveMouse(away);
    IdleFor(plugin, 100ms);
    const YBitmap resting = window.Screenshot();
    std::vector<YRect> buttons;
    for (int x = rect.right - 50; x > rect.left && buttons.size() < 2; x -= 8) {
        if (!buttons.empty() && buttons.back().Contains(YPoint{x, y}))
            continue;
        User::MoveMouse({x, y});
        User::SetLeftButton(true);
        IdleFor(plugin, 150ms);
        const YRect pressed = Compare(resting, window.Screenshot()).Moved(rect.TopLeft());
        User::MoveMouse(away);
        IdleFor(plugin, 60ms);
        User::SetLeftButton(false);
        IdleFor(plugin, 100ms);
        if (!pressed.IsEmpty() && pressed.Contains(YPoint{x, y}))
            buttons.push_back(pressed);
    }
    return buttons;
}

void ClickAt(YHostedPlugin& plugin, YPoint point) {
    User::MoveMouse(point);
    User::SetLeftButton(true);
    User::SetLeftButton(false);
    IdleFor(plugin, 200ms);
}

class FrameClipboard : public testing::TestWithParam<YHostInterface> {
protected:
    std::unique_ptr<YHostedPlugin> Load() const {
        return YHostedPlugin::Load(YTest::PluginPath(kClipboardSubject, GetParam()), GetParam());
    }
    /// Opens the editor, and finds its paste and copy buttons.
    static std::vector<YRect> Open(YHostedPlugin& plugin) {
        const YHostWindow& window = plugin.OpenEditor();
        EXPECT_TRUE(IdleUntil(plugin, [&] { return window.Screenshot().GetPixel({100, 4}) != YColors::Black; }));
        return FindLastBarButtons(plugin);
    }

#ifndef _WIN32
    const YTest::PrivateDisplay display;
#endif
};

TEST_P(FrameClipboard, CopyAndPasteMoveTheSettingsBetweenInstances) {
    const auto source = Load();
    const auto target = Load();
    source->SetParameter(0, 0.8);
    target->SetParameter(0, 0.1);
    const double copied = source->GetParameter(0);

    const std::vector<YRect> sourceButtons = Open(*source);
    ASSERT_EQ(sourceButtons.size(), 2u);
    ClickAt(*source, sourceButtons[1].Center());
    source->CloseEditor();

    const std::vector<YRect> targetButtons = Open(*target);
    ASSERT_EQ(targetButtons.size(), 2u);
    ClickAt(*target, targetButtons[0].Center());
    EXPECT_TRUE(IdleUntil(*target, [&] { return std::abs(target->GetParameter(0) - copied) < 1e-6; }))
        << target->GetParameter(0);
    target->CloseEditor();
}

INSTANTIATE_TEST_SUITE_P(Through, FrameClipboard, testing::Values(YHostInterface::VST2, YHostInterface::VST3),
                         [](const auto& info) { return info.param == YHostInterface::VST2 ? "VST2" : "VST3"; });

} // namespace
