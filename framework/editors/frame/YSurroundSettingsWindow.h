#pragma once

#include "gui/controls/YWindow.h"

#include <array>
#include <span>

class YTavolinAudioEffectPlugin;

/// Which of the eight channels the surround mode processes. A change takes effect at once.
class YSurroundSettingsWindow final : public YWindow {
public:
    static constexpr int kChannelCount = 8;
    /// The names of the channels in each layout that the window lists; null where a layout has no such channel.
    struct Layout {
        const char* name;
        std::array<const char*, kChannelCount> channels;
    };

    YSurroundSettingsWindow(YControl* owner, YTavolinAudioEffectPlugin& plugin);

    /// The layouts of the columns, as they order the channels that the host hands over. A VST 3 host is asked for eight
    /// channels without a low-frequency one, so that is its only column; a VST 2 host may hand over any of the others.
    static std::span<const Layout> GetLayouts(const YString& hostType);

private:
    void OnChannelSwitch(int channel);

    YTavolinAudioEffectPlugin& plugin_;
    std::array<bool, kChannelCount> enabled_{};
};
