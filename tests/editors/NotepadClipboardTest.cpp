// The notepad's field with the system's clipboard and keyboard, through the built library in the test host's window.

#include "base/streams/YZLibStream.h"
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

/// The state's document, as text.
std::string StateText(YHostedPlugin& plugin) {
    const std::vector<uint8_t> state = plugin.SaveState();
    const YBytes document = YZLibStream::Decompress(state);
    return {document.begin(), document.end()};
}

class NotepadClipboard : public testing::TestWithParam<YHostInterface> {
protected:
    /// Presses the keys, and waits until the state holds the text.
    bool Press(std::initializer_list<int> keys, uint8_t modifiers, const std::string& expected) {
        for (const int key : keys) {
            User::PressKey(key, modifiers);
            plugin->IdleEditor();
        }
        return IdleUntil(*plugin, [&] { return StateText(*plugin).find(expected) != std::string::npos; });
    }

#ifndef _WIN32
    const YTest::PrivateDisplay display;
#endif
    std::unique_ptr<YHostedPlugin> plugin = YHostedPlugin::Load(YTest::PluginPath("YNotepad", GetParam()), GetParam());
};

TEST_P(NotepadClipboard, SelectsAllCopiesCutsAndPastesWithTheSystemsClipboard) {
    const YHostWindow& window = plugin->OpenEditor();
    ASSERT_TRUE(IdleUntil(*plugin, [&] { return window.Screenshot().GetPixel({100, 4}) != YColors::Black; }));
    // The field lies under the caption and the font's row.
    const YRect rect = window.GetRect();
    User::MoveMouse({rect.left + rect.Width() / 2, rect.top + 110});
    User::SetLeftButton(true);
    User::SetLeftButton(false);

    // Until the field has the focus, which a Windows host gives it a little later, keys go elsewhere.
    const auto clicked = std::chrono::steady_clock::now();
    IdleUntil(*plugin, [&] { return std::chrono::steady_clock::now() - clicked > 300ms; });
    ASSERT_TRUE(Press({'B', 'A', 'S', 'S'}, 0, "Text=\"bass\""));
    const uint8_t ctrl = YButtons::Ctrl;
    ASSERT_TRUE(Press({'A', 'C', 'V', 'V'}, ctrl, "Text=\"bassbass\""));
    ASSERT_TRUE(Press({'A', 'X'}, ctrl, "Text=\"\""));
    EXPECT_TRUE(Press({'V'}, ctrl, "Text=\"bassbass\"")) << StateText(*plugin);
    plugin->CloseEditor();
}

INSTANTIATE_TEST_SUITE_P(Through, NotepadClipboard, testing::Values(YHostInterface::VST2, YHostInterface::VST3),
                         [](const auto& info) { return info.param == YHostInterface::VST2 ? "VST2" : "VST3"; });

} // namespace
