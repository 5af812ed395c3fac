/*
 * Holds the expected contents of each product's editor frame as plain lists of names, one row per
 * product. Lists that several products share are defined once and joined into longer ones, so a
 * change to a shared list reaches every row built from it. The rows are compared item by item with
 * what the frame really shows, which makes order and repetition count.
 */
#pragma once

// What the frame of each product holds, from the description of each product's variant of the shell.

#include <string_view>
#include <vector>

namespace YTest {

// The views do not own their text; they point to string literals, which live as long as the
// program. A row built from temporary strings would dangle.
struct FrameItems {
    const char* product;
    /// The caption buttons, in their order.
    std::vector<std::string_view> caption;
    /// The controls of the bottom bar, in their order; "SetAGC" stands only where the effect has an output gain.
    std::vector<std::string_view> bottom;
    /// The main menu's entries; "|" is a separator.
    std::vector<std::string_view> menu;
    /// The settings window's panels, each with its controls; "mode" stands for a channel mode's box and "level" for a
    /// level of protection.
    std::vector<std::string_view> settings;
};

namespace FrameParts {

inline const std::vector<std::string_view> kPresetsBar{"presetbutton", "presetprevious", "presetnext"};

// Appends the parts in the order given and keeps duplicates, which the repeated "mode" and "level"
// entries need.
inline std::vector<std::string_view> Join(std::initializer_list<std::vector<std::string_view>> parts) {
    std::vector<std::string_view> joined;
    for (const auto& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// These lists are initialised at start-up in the order they are written, so each must stand below
// the lists it joins.
inline const std::vector<std::string_view> kFullCaption =
    Join({kPresetsBar, {"Bypass", "Panic", "ChannelMode", "settings"}});
// The random button comes before the presets bar.
inline const std::vector<std::string_view> kRandomCaption = Join({{"random"}, kFullCaption});
inline const std::vector<std::string_view> kSlots{"presets", "AH", "Morph", "copy", "paste"};
inline const std::vector<std::string_view> kFullBottom = Join({{"upsampling", "AGC", "SetAGC"}, kSlots});
// For effects without an upsampling control; otherwise the same as kFullBottom.
inline const std::vector<std::string_view> kBottomWithoutUpsampling = Join({{"AGC", "SetAGC"}, kSlots});

inline const std::vector<std::string_view> kServices{"Check for updates", "Home", "Audio tutorials", "Contact support",
                                                     "Mail support"};
// Twelve entries, separators included, and then the five services, with a separator between the
// two groups.
inline const std::vector<std::string_view> kFullMenu =
    Join({{"Settings", "MIDI settings", "Style", "|", "Set default editor size", "Reset default editor size and style",
           "Set default settings", "|", "Sliders", "Knobs", "Buttons", "|"},
          kServices});
// Differs from kFullMenu only by the missing "MIDI settings"; a change to one usually belongs in
// both.
inline const std::vector<std::string_view> kMenuWithoutMIDI =
    Join({{"Settings", "Style", "|", "Set default editor size", "Reset default editor size and style",
           "Set default settings", "|", "Sliders", "Knobs", "Buttons", "|"},
          kServices});
// Here the services follow directly, without a separator before them.
inline const std::vector<std::string_view> kReducedMenu =
    Join({{"Style", "|", "Set default editor size", "Reset default editor size and style"}, kServices});

// The panel's caption and then one "mode" for each of its eight boxes.
inline const std::vector<std::string_view> kModes{"Channel mode", "mode", "mode", "mode", "mode",
                                                  "mode",         "mode", "mode", "mode"};
inline const std::vector<std::string_view> kProtection{
    "Automation protection", "level", "level", "level", "level", "level"};
// The same five levels as kProtection; only the caption differs.
inline const std::vector<std::string_view> kModulatorProtection{
    "Modulator & automation protection", "level", "level", "level", "level", "level"};
inline const std::vector<std::string_view> kExchange{"enableonlinepresetexchange", "onlinepresetexchangenow"};

// Builds the general panel. The controls in `between` go after the confirmations switch and before
// "TabletMode", and the two flags drop the surround switch or the preset exchange controls.
inline std::vector<std::string_view> General(std::initializer_list<std::string_view> between, bool surround = true,
                                             bool exchange = true) {
    auto general = Join({{"General settings"},
                         exchange ? kExchange : std::vector<std::string_view>{},
                         {"showconfirmations"},
                         between,
                         {"TabletMode"}});
    // The surround switch comes last, so it can be appended once the rest is joined.
    if (surround)
        general.push_back("SurroundActivated");
    return general;
}

} // namespace FrameParts

// Builds the whole table anew on each call and returns it by value, so a caller that keeps a
// reference to a row must keep the table as well.
inline std::vector<FrameItems> GetFrameItemTable() {
    using namespace FrameParts;
    const auto upsampled = Join({General({"hqupsampling"}), kModes, kProtection});
    const auto plain = Join({General({}), kModes, kProtection});
    // The id stands twice because the panel has two controls that both carry it.
    const auto sinc = Join({General({"hqupsampling", "hqupsampling"}), kModes, kProtection});
    // Each row gives product, caption, bottom bar, menu and settings, in that order. An empty list
    // means that the part shows no items, not that it goes unchecked. "SetAGC" is listed even
    // where a product may lack it, since the test removes it when there is no output gain.
    return {
        {"YAnalyzer", kFullCaption, {"presets", "AH", "copy", "paste"}, kFullMenu, plain},
        {"YAutoPitch", kFullCaption, kBottomWithoutUpsampling, kFullMenu, plain},
        {"YAutopan", kRandomCaption, kBottomWithoutUpsampling, kFullMenu, plain},
        {"YBandPass", kRandomCaption, kBottomWithoutUpsampling, kFullMenu,
         Join({General({}), kModes, kModulatorProtection})},
        {"YCompressor", kFullCaption, Join({{"upsampling", "AGC", "SetAGC", "Diff"}, kSlots}), kFullMenu, upsampled},
        {"YEqualizer", kFullCaption, kFullBottom, kFullMenu, upsampled},
        {"YFlanger", kRandomCaption, kFullBottom, kFullMenu, sinc},
        {"YFreqShifter", kRandomCaption, kBottomWithoutUpsampling, kFullMenu, plain},
        {"YLimiter", kRandomCaption, Join({{"upsampling", "AGC", "SetAGC", "Diff"}, kSlots}), kFullMenu, upsampled},
        {"YLoudnessAnalyzer",
         kFullCaption,
         {},
         Join(
             {{"Settings", "Style", "|", "Set default editor size", "Reset default editor size and style"}, kServices}),
         Join({General({}), kModes})},
        {"YNoiseGenerator", kRandomCaption, kFullBottom, kFullMenu,
         Join({General({"hqupsampling"}), kModes, kModulatorProtection})},
        {"YNotepad", {"Panic", "settings"}, {}, kReducedMenu, Join({General({}, true, false), kProtection})},
        {"YOscillator", kRandomCaption, kFullBottom, kFullMenu,
         Join({General({"hqupsampling"}), kModes, kModulatorProtection})},
        {"YPhaser", kRandomCaption, kFullBottom, kFullMenu, upsampled},
        {"YRingModulator", kRandomCaption, kFullBottom, kFullMenu, upsampled},
        {"YStereoExpander", kRandomCaption, kFullBottom, kFullMenu,
         Join({General({"hqupsampling"}, false), kModes, kProtection})},
        {"YStereoScope",
         {"Bypass", "Panic", "settings"},
         kSlots,
         kReducedMenu,
         {"General settings", "showconfirmations", "TabletMode"}},
        {"YTremolo", kRandomCaption, kBottomWithoutUpsampling, kFullMenu, plain},
        {"YTuner",
         {"Bypass", "Panic", "ChannelMode", "settings"},
         {},
         kMenuWithoutMIDI,
         Join({General({}, true, false), kModes, kProtection})},
        {"YUtility", kFullCaption, kBottomWithoutUpsampling, kFullMenu, plain},
        {"YVibrato", kRandomCaption, kFullBottom, kFullMenu, sinc},
        {"YWaveShaper", kRandomCaption, Join({{"upsampling", "AGC", "SetAGC", "Diff"}, kSlots}), kFullMenu, upsampled},
    };
}

} // namespace YTest
