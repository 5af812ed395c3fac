#pragma once

#include "gui/controls/YWindow.h"

#include <array>
#include <vector>

class YTavolinAudioEffectPlugin;

/// Which of the eight channels the surround mode processes. A change takes effect at once.
class YSurroundSettingsWindow final : public YWindow {
public:
    static constexpr int kChannelCount = 8;
    /// The names of the channels in each layout that the window lists; null where a layout has no such channel.
    struct Layout {
        YString name;
        std::array<const char*, kChannelCount> channels;
    };

    YSurroundSettingsWindow(YControl* owner, YTavolinAudioEffectPlugin& plugin);

    /// The layouts of the columns, as they order the channels that the host hands over: the one in force where the host
    /// names its speakers (`YAudioPlugin::outputSpeakers`), or else the usual ones of 5.1, 6.1 and 7.1.
    static std::vector<Layout> GetLayouts(uint64_t speakers);

private:
    void OnChannelSwitch(int channel);

    YTavolinAudioEffectPlugin& plugin_;
    std::array<bool, kChannelCount> enabled_{};
};
