#include "editors/frame/YSurroundSettingsWindow.h"

#include "base/text/YTranslation.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"

namespace {

constexpr YSurroundSettingsWindow::Layout kHostLayouts[] = {
    {"5.1", {"L", "R", "C", "LFe", "L surr", "R surr", nullptr, nullptr}},
    {"6.1", {"L", "R", "C", "LFe", "L surr", "R surr", "C surround", nullptr}},
    {"7.1", {"L", "R", "C", "LFe", "L surr", "R surr", "L center", "R center"}},
};
/// Left, right, centre, the two surrounds, the centre surround and the two sides.
constexpr YSurroundSettingsWindow::Layout kEightChannelLayout[] = {
    {"8.0", {"L", "R", "C", "L surr", "R surr", "C surround", "L side", "R side"}},
};

} // namespace

std::span<const YSurroundSettingsWindow::Layout> YSurroundSettingsWindow::GetLayouts(const YString& hostType) {
    if (hostType == u"VST3"_y)
        return kEightChannelLayout;
    return kHostLayouts;
}

YSurroundSettingsWindow::YSurroundSettingsWindow(YControl* owner, YTavolinAudioEffectPlugin& plugin)
    : YWindow(owner, "SurroundSettings", TranslateString("Surround settings")), plugin_(plugin) {
    resizable = {false, false};
    const auto layouts = GetLayouts(plugin.hostType);
    auto& panel = Create<YPanel>("EnabledChannels");
    SetClientLayoutControl(&panel);
    auto& grid = panel.AddLayout<YLayoutGrid>(int(2 + layouts.size()));

    grid.Create<YStatic>("", YString());
    grid.Create<YStatic>("Number", TranslateString("Channel"));
    for (const Layout& layout : layouts)
        grid.Create<YStatic>(YString(layout.name), YString(layout.name));

    const uint8_t channels = plugin.options.surroundChannels;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const YString number = YString::FromInteger(channel + 1);
        enabled_[size_t(channel)] = (channels >> channel & 1) != 0;
        auto& box = grid.Create<YCheckBox>(u"check"_y + number, YString(), &enabled_[size_t(channel)]);
        box.changeEvent.Add(this, [this, channel] { OnChannelSwitch(channel); });
        grid.Create<YStatic>(u"index"_y + number, number);
        for (const Layout& layout : layouts) {
            YString id(layout.name);
            id.Replace(u'.', YString());
            const char* name = layout.channels[size_t(channel)];
            grid.Create<YStatic>(id + number, name ? YString(name) : YString());
        }
    }
}

void YSurroundSettingsWindow::OnChannelSwitch(int channel) {
    const uint8_t bit = uint8_t(1 << channel);
    uint8_t channels = plugin_.options.surroundChannels;
    channels = enabled_[size_t(channel)] ? channels | bit : channels & ~bit;
    plugin_.options.surroundChannels = channels;
    plugin_.InitProcessing();
}
