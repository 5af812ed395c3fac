#pragma once

#include "base/containers/YFlags.h"
#include "values/YReadOuts.h"

#include <array>
#include <cstdint>
#include <span>

/// The first four kinds that have a value are also the kinds that a host is told.
enum class YParameterType { None, Continuous, Integer, Enumeration, Switch, Group, Action, Text };

/// The curve from a position 0..1 to the fraction of a continuous range.
enum class YParameterScale { Linear, Square, FourthPower };

/// How the parameter panel shows numbers. Indexes the layout hints of a parameter.
enum class YEditorMode { Sliders, Knobs, Buttons };

/// Each flag is a departure from the usual parameter.
enum class YParameterFlag : uint32_t {
    /// `Process` reads the value itself, so a change does not call the effect's `Update`.
    NoUpdate = 1 << 0,
    NotRandomized = 1 << 1,
    /// A change is spread over the sub-blocks of the next block.
    Interpolated = 1 << 2,
    /// Randomising gives whole numbers, though the range is continuous.
    WholeNumbers = 1 << 3,
    /// The output gain in decibels, which the automatic gain run adjusts.
    OutputLevel = 1 << 4,
    /// Stored, but not offered to the host.
    NotAutomated = 1 << 5,
    /// Closes the group before it without opening another.
    EndsGroup = 1 << 6,

    // The rest concerns only the parameter panel.
    Hidden = 1 << 8,
    Bold = 1 << 9,
    /// Listed in the "Advanced settings" window as well.
    Advanced = 1 << 10,
    /// Listed in that window alone.
    AdvancedOnly = 1 << 11,
    /// A group without a caption bar.
    NoCaption = 1 << 12,
    Collapsible = 1 << 13,
    /// A group that shares the row of the group before it, by editor mode.
    JoinsRowInSliders = 1 << 14,
    JoinsRowInKnobs = 1 << 15,
    JoinsRowInButtons = 1 << 16,
    JoinsRow = JoinsRowInSliders | JoinsRowInKnobs | JoinsRowInButtons,
    /// An integer shown as a switcher.
    Switcher = 1 << 17,
    /// An enumeration shown as a row of buttons.
    Selector = 1 << 18,
    /// A switch shown as a button.
    Button = 1 << 19,
    /// A switch shown in the caption bar of its group.
    CaptionSwitch = 1 << 20,
};
Y_DECLARE_FLAGS(YParameterFlag);

/// The kind of a parameter and the values that it takes. Made by the functions of `YParameters`.
struct YParameterRange {
    YParameterType type = YParameterType::None;
    double minimum = 0, maximum = 0, defaultValue = 0;
    YParameterScale scale = YParameterScale::Linear;
    std::span<const char* const> items{};

    /// False for texts, actions and groups without a switch.
    constexpr bool HasNumber() const { return minimum != maximum; }
    /// Into the range, and to a whole number unless continuous. What is not a number becomes the default.
    double Clamp(double value) const;
    /// Positions are what hosts see: 0..1 over the range. Both conversions clamp.
    double ToPosition(double value) const;
    double FromPosition(double position) const;
};

/// One row of a parameter table. The order of the rows is the automation format, and the identifiers are the project
/// format.
///
///     using namespace YParameters;
///     enum { kDepth, kGain };
///     constexpr YParameterSpec kParameters[] = {
///         {.id = "depth", .name = "Depth", .range = Continuous(0, 1, 0.4), .readout = PercentTextCallback,
///          .flags = NoUpdate, .help = "<name>Depth</name> ..."},
///         {.id = "gain", .name = "Gain", .range = Continuous(-24, 24, 0), .format = kDecibelFormat, .help = "..."},
///     };
struct YParameterSpec {
    /// The value is stored as the attribute "parameter" + id.
    const char* id = "";
    const char* name = "";
    YParameterRange range{};
    /// Without a `parse`, typed text is read as a plain number. A parameter that is applied as a gain is an amplitude
    /// with `DecibelTextCallback`, its square root with `SquareRootGainTextCallback`, and otherwise in decibels.
    YTextCallback readout{};
    /// Shows the value where there is no read-out, e.g. "{0.2} : 1".
    const char* format = "";
    YFlags<YParameterFlag> flags{};
    /// Hosts see parameters in ascending order of this key, so that one added with a higher key moves no other.
    int sourceKey = 0;
    /// By editor mode: the number of columns from this parameter on, or 0 to continue. A group's default is 1, 2, 2.
    std::array<int8_t, 3> columns{};
    /// By editor mode: how many places the panel moves the parameter.
    std::array<int8_t, 3> move{};
    const char* help = "";
    /// A group's picture beside its controls: the name of one of the style's standard icons, e.g. "eye".
    const char* icon = "";
    /// What hosts show for a parameter without a name, whose identifier, which stored assignments and links use, stays
    /// the empty one.
    const char* title = "";
};

/// The vocabulary of parameter tables.
namespace YParameters {

using enum YParameterFlag;
using enum YParameterScale;

inline constexpr const char* kDecibelFormat = "{+0.2} dB";
/// The audible range for `LogFrequencyTextCallback`.
inline constexpr double kLog20Hz = 1.3010299956639813, kLog20kHz = 4.301029995663981;

constexpr YParameterRange Continuous(double minimum, double maximum, double defaultValue,
                                     YParameterScale scale = Linear) {
    return {YParameterType::Continuous, minimum, maximum, defaultValue, scale};
}
constexpr YParameterRange Integer(int minimum, int maximum, int defaultValue) {
    return {YParameterType::Integer, double(minimum), double(maximum), double(defaultValue)};
}
/// The items must outlive the parameter. Their texts are what is stored.
constexpr YParameterRange Enumeration(std::span<const char* const> items, int defaultIndex) {
    return {YParameterType::Enumeration, 0, double(items.size() - 1), double(defaultIndex), Linear, items};
}
constexpr YParameterRange Switch(bool on) {
    return {YParameterType::Switch, 0, 1, double(on)};
}
/// Opens a panel that holds the parameters up to the next group.
constexpr YParameterRange Group() {
    return {YParameterType::Group};
}
constexpr YParameterRange SwitchedGroup(bool on) {
    return {YParameterType::Group, 0, 1, double(on)};
}
/// A button of the panel.
constexpr YParameterRange Action() {
    return {YParameterType::Action};
}
constexpr YParameterRange Text() {
    return {YParameterType::Text};
}

} // namespace YParameters
