#pragma once

#include "dsp/kernels/YAudioGain.h"
#include "plugin/parameters/YParameterSpec.h"

#include <atomic>
#include <functional>

class YAutomationAdapter;
class YPresetSource;
class YStoreContext;
class YXMLItem;

/// The live record of one parameter. Any thread may read and write its number; the ramps belong to the holder of the
/// effect's lock, as does `text`. Host parameters point at the record, so it never moves.
class YParameterInfo {
public:
    YParameterInfo() = default;
    explicit YParameterInfo(const YParameterSpec& spec) { Define(spec); }
    YParameterInfo(const YParameterInfo&) = delete;
    YParameterInfo& operator=(const YParameterInfo&) = delete;

    /// Takes over the whole row and starts at its default.
    void Define(const YParameterSpec& spec);

    /// The plain value to process with. While a block is interpolated, that is the current step towards the setting.
    double Value() const {
        return (interpolating_.load(std::memory_order_relaxed) ? glide_ : setting_).load(std::memory_order_relaxed);
    }
    int Index() const { return int(Value()); }
    bool IsOn() const { return Value() != 0; }
    template <class Enum>
    Enum As() const {
        return Enum(Index());
    }

    /// The plain value as it was set: what hosts, editors and stored settings see.
    double Setting() const { return setting_.load(std::memory_order_relaxed); }
    /// Clamps, and tells nobody.
    void Set(double value) { setting_.store(range.Clamp(value), std::memory_order_relaxed); }
    double GetPosition() const { return range.ToPosition(Setting()); }
    /// While interpolating, moves only the value that is processed.
    void SetPosition(double position);
    void SetInterpolating(bool on);

    /// The line from the value of the previous block to the current one, which then counts as reached.
    YRamp StartRamp(int count) {
        ramp_.target = Value();
        return ramp_.Step(count);
    }
    /// As `StartRamp`, for the gain that the value stands for by its read-out, times `factor`.
    YRamp ComputeRampedGain(int count, double factor = 1) {
        return YAudioGain::ComputeRampedGain(StartRamp(count), gainLaw_, count, factor);
    }
    /// Makes the next block start at the current value.
    void ResetRamp() { ramp_.current = Value(); }

    YString FormatValue(double value) const;
    /// A real number with neither a read-out nor a format of its own, which hosts see with six decimals.
    bool IsPlainNumber() const { return range.type == YParameterType::Continuous && !formatText && format.IsEmpty(); }
    /// The clamped plain value of a typed text; the setting when the text is refused.
    double ParseValue(const YString& typed) const;
    /// What every text of the value ends with, such as "dB", for hosts to show beside the number; empty where that
    /// changes with the value.
    YString GetUnit() const;

    /// A disabled parameter is greyed out in the panel. Answers whether the state changed.
    bool SetEnabled(bool on) { return enabled_.exchange(on, std::memory_order_relaxed) != on; }
    bool IsEnabled() const { return enabled_.load(std::memory_order_relaxed); }
    bool Has(YParameterFlag flag) const { return flags.Has(flag); }
    /// Whether this group shares the row of the one before it.
    bool TestPanelFlag(YEditorMode mode) const;

    /// Moves the position by up to `amount` either way; 1 draws a value that ignores the present one.
    void Randomize(double amount, bool force = false);

    /// With `inGroup` the key loses its trailing digits, so that one band's values load into another.
    void Store(YXMLItem& item, bool inGroup = false) const;
    void Load(const YXMLItem& item, bool inGroup = false);
    /// Saves or loads the number under a key of the owner's choice. `omitted` is what an absent key stands for.
    void StoreAs(const YStoreContext& context, const YString& key, double omitted);

    YString id, name, help, format;
    /// The name of a group's standard icon, or empty.
    YString icon;
    /// Precede the name in the parameter's identifier.
    YString group, subgroup;
    /// The value of a text parameter.
    YString text;
    YParameterRange range;
    YFlags<YParameterFlag> flags;
    int sourceKey = 0;
    std::array<int8_t, 3> columns{}, move{};
    /// The read-out. An owner whose texts depend on its state replaces these before the record is published.
    std::function<YString(double value)> formatText;
    std::function<std::optional<double>(const YString& text)> parseText;
    /// The unit of the table's read-out, when it has one and the owner has not replaced it.
    YString readoutUnit;
    /// Hosts' name for a record without a `name`.
    YString title;
    /// What the button of an action parameter does.
    std::function<void()> action;
    /// The presets of a group, if it has any.
    YPresetSource* presets = nullptr;
    /// The host parameter over this record, once there is one.
    YAutomationAdapter* parameter = nullptr;

private:
    YString GetKey(bool inGroup) const;

    std::atomic<double> setting_ = 0, glide_ = 0;
    YParameterRamp ramp_;
    YAudioGain::Law gainLaw_ = YAudioGain::Law::Decibels;
    /// The read-out of the table, whose `readoutUnit` holds only while it is `formatText`.
    YString (*tableReadout_)(double) = nullptr;
    std::atomic<bool> interpolating_ = false, enabled_ = true;
};
