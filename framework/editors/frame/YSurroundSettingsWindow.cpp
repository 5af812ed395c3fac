/*
 * Shows a table with one row for each of the eight channels: a check box, the channel's number and
 * its name in one or more speaker layouts. The plug-in's speaker mask decides which layouts get a
 * column. The check boxes work on an array of flags filled from the plug-in's channel mask, and
 * each click carries one flag back into that mask and then has the plug-in set up its processing
 * again.
 */
#include "editors/frame/YSurroundSettingsWindow.h"

#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"

#include <algorithm>
#include <bit>

namespace {

// The position in a row is the channel's number less one. The layouts agree on the first six and
// then part: channel 7 is "C surround" in 6.1 but "L center" in 7.1.
const YSurroundSettingsWindow::Layout kUsualLayouts[] = {
    {"5.1", {"L", "R", "C", "LFe", "L surr", "R surr", nullptr, nullptr}},
    {"6.1", {"L", "R", "C", "LFe", "L surr", "R surr", "C surround", nullptr}},
    {"7.1", {"L", "R", "C", "LFe", "L surr", "R surr", "L center", "R center"}},
};

/// The speakers by their bit, as a host names them; the later ones, above the listener, are rare here.
constexpr const char* kSpeakerNames[] = {"L",          "R",          "C",           "LFe",         "L surr",
                                         "R surr",     "L center",   "R center",    "C surround",  "L side",
                                         "R side",     "Top C",      "Top front L", "Top front C", "Top front R",
                                         "Top rear L", "Top rear C", "Top rear R",  "LFe 2",       "M"};

struct NamedArrangement {
    uint64_t speakers;
    const char* name;
};
// The masks use the bit order of the speaker names above. 0xFF and 0x63F are both 7.1: the first
// adds the left and right centre to 5.1, the second the two side speakers.
constexpr NamedArrangement kArrangementNames[] = {{0x3, "Stereo"}, {0x7, "3.0"},  {0x37, "5.0"},  {0x3F, "5.1"},
                                                  {0x13F, "6.1"},  {0xFF, "7.1"}, {0x63F, "7.1"}, {0x737, "8.0"}};

} // namespace

std::vector<YSurroundSettingsWindow::Layout> YSurroundSettingsWindow::GetLayouts(uint64_t speakers) {
    if (speakers == 0)
        return {std::begin(kUsualLayouts), std::end(kUsualLayouts)};
    Layout layout{};
    const auto known = std::ranges::find(kArrangementNames, speakers, &NamedArrangement::speakers);
    // A mask outside the table is named by its number of speakers: 0x33, which is L, R and both
    // surrounds, becomes "4 channels".
    layout.name = known != std::end(kArrangementNames) ? YString(known->name)
                                                       : FormatTranslated("{0} channels", std::popcount(speakers));
    // Channels are packed without gaps in bit order. 0x37 lacks the LFe, so channel 4 is "L surr",
    // and channels 6 to 8 stay null. The loop ends at eight channels even if more bits are set.
    size_t channel = 0;
    for (size_t bit = 0; bit < std::size(kSpeakerNames) && channel < kChannelCount; ++bit)
        if (speakers >> bit & 1)
            layout.channels[channel++] = kSpeakerNames[bit];
    return {layout};
}

YSurroundSettingsWindow::YSurroundSettingsWindow(YControl* owner, YTavolinAudioEffectPlugin& plugin)
    : YWindow(owner, "SurroundSettings", TranslateString("Surround settings")), plugin_(plugin) {
    resizable = {false, false};
    const std::vector<Layout> layouts = GetLayouts(plugin.outputSpeakers);
    auto& panel = Create<YPanel>("EnabledChannels");
    SetClientLayoutControl(&panel);
    // One column for the check boxes, one for the numbers and one for each layout, so five with
    // the usual layouts. The cells must be created row by row in this order.
    auto& grid = panel.AddLayout<YLayoutGrid>(int(2 + layouts.size()));

    // An empty cell above the check boxes, which keeps the other headings over their columns.
    grid.Create<YStatic>("", YString());
    grid.Create<YStatic>("Number", TranslateString("Channel"));
    for (const Layout& layout : layouts)
        grid.Create<YStatic>(layout.name, layout.name);

    const uint8_t channels = plugin.options.surroundChannels;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const YString number = YString::FromInteger(channel + 1);
        // Set before the check box receives its address, so that the box opens in the right state.
        enabled_[size_t(channel)] = (channels >> channel & 1) != 0;
        auto& box = grid.Create<YCheckBox>(u"check"_y + number, YString(), &enabled_[size_t(channel)]);
        box.changeEvent.Add(this, [this, channel] { OnChannelSwitch(channel); });
        grid.Create<YStatic>(u"index"_y + number, number);
        for (const Layout& layout : layouts) {
            YString id = layout.name;
            // The dot is dropped from the control's id: channel 3 of "5.1" becomes "513".
            id.Replace(u'.', YString());
            const char* name = layout.channels[size_t(channel)];
            // A channel without a name still gets an empty cell, or the following cells would slip
            // one column to the left.
            grid.Create<YStatic>(id + number, name ? YString(name) : YString());
        }
    }
}

// Changes a single bit of the plug-in's current mask. Switching off channel index 3 in 0xFF clears
// 0x08 and leaves 0xF7. The mask is stored before InitProcessing, so that the new setup works with
// it.
void YSurroundSettingsWindow::OnChannelSwitch(int channel) {
    const uint8_t bit = uint8_t(1 << channel);
    uint8_t channels = plugin_.options.surroundChannels;
    channels = enabled_[size_t(channel)] ? channels | bit : channels & ~bit;
    plugin_.options.surroundChannels = channels;
    plugin_.InitProcessing();
}
