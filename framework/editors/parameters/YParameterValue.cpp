/*
 * Lets a control work on a parameter's record through the general value interface. Positions,
 * indices, steps and typed text are all converted to the record's own unit and go through Set,
 * which reports whether the setting changes. Texts are made by the record, except for plain
 * numbers, which are formatted here.
 */
#include "editors/parameters/YParameterValue.h"

#include "base/text/YEnumNames.h"
#include "base/text/YFormatter.h"
#include "plugin/YAudioPlugin.h"
#include "plugin/parameters/YParameterInfo.h"

#include <algorithm>
#include <cmath>

namespace {

// A continuous range is crossed in 2000 small steps.
constexpr double kSmallStepOfRange = 0.0005, kSmallStepsInPage = 10;
constexpr int kDragUnitsPerInteger = 4;

/// A plain number shows through the format "{0}".
YString FormatForControl(const YParameterInfo& record, double value) {
    return record.IsPlainNumber() ? Format("{0}", record.range.Clamp(value)) : record.FormatValue(value);
}

} // namespace

bool YParameterValue::Set(double value) {
    // Read before the write, to compare with. With a range of 0 to 10 and a setting of 10, writing
    // 12 is clamped to 10 and returns false.
    const double previous = record_.Setting();
    record_.Set(value);
    return record_.range.Clamp(value) != previous;
}

bool YParameterValue::IsContinuous() const {
    return record_.range.type == YParameterType::Continuous;
}

double YParameterValue::GetSmallStep() const {
    // A range of -24 to 24 gives 48 * 0.0005 = 0.024; integers and lists move by whole units.
    return IsContinuous() ? kSmallStepOfRange * (record_.range.maximum - record_.range.minimum) : 1;
}

YString YParameterValue::GetStoreText() const {
    return FormatFloat(record_.Setting(), 12);
}

bool YParameterValue::SetDefault() {
    return Set(record_.range.defaultValue);
}

const YCharFilter::Interface& YParameterValue::GetCharFilter() const {
    // A read-out takes its own words back, such as "kHz" or "left".
    if (record_.parseText || record_.range.type == YParameterType::Enumeration)
        return YCharFilter::AllFilter;
    return IsContinuous() ? YCharFilter::FloatFilter : YCharFilter::IntegerFilter;
}

YString YParameterValue::FormatText() const {
    return FormatForControl(record_, record_.Setting());
}

bool YParameterValue::ParseText(const YString& text) {
    // An unknown item name is refused and leaves the record as it was. False can also mean that
    // the text gave the present value.
    if (record_.range.type == YParameterType::Enumeration && !FindKeyword(record_.range.items, text))
        return false;
    return Set(record_.ParseValue(text));
}

YString YParameterValue::GetTextAt(double position) const {
    return FormatForControl(record_, record_.range.FromPosition(position));
}

YString YParameterValue::GetTextOfIndex(int index) const {
    // Index 0 is the minimum: in a range of 1 to 4, index 2 is the value 3.
    return record_.FormatValue(record_.range.minimum + index);
}

double YParameterValue::GetPosition() const {
    return record_.GetPosition();
}

bool YParameterValue::SetPosition(double position) {
    return Set(record_.range.FromPosition(position));
}

bool YParameterValue::Step(int steps) {
    // On other scales equal steps in the record's unit would be uneven along the control, so they
    // are taken in position.
    if (record_.range.scale != YParameterScale::Linear)
        return StepPosition(steps);
    // Four units of dragging make one integer, but the smallest movement still counts: 1 to 7 give
    // 1, 8 gives 2, and -9 gives -2. Lists are not divided.
    if (record_.range.type == YParameterType::Integer)
        steps = std::abs(steps) < kDragUnitsPerInteger ? std::clamp(steps, -1, 1) : steps / kDragUnitsPerInteger;
    return Set(record_.Setting() + steps * GetSmallStep());
}

bool YParameterValue::StepAccelerated(int steps, int level) {
    const bool isList = record_.range.type == YParameterType::Enumeration;
    // Doubles with each level up to ten small steps: levels 0, 1, 2, 3 and 4 give 1, 2, 4, 8 and
    // 10. Lists go item by item.
    const double factor = isList ? 1 : std::min(std::ldexp(1.0, level), kSmallStepsInPage);
    return Set(record_.Setting() + steps * factor * GetSmallStep());
}

// Zero stands for a value that cannot be counted; a range of 1 to 4 has 4.
int YParameterValue::GetCount() const {
    return IsContinuous() ? 0 : int(record_.range.maximum - record_.range.minimum) + 1;
}

bool YParameterValue::SetIndex(int index) {
    return Set(record_.range.minimum + index);
}

void ShowInTargetUnits(YValue& value, YAudioPlugin& plugin, int target) {
    // The hooks keep a reference to the plug-in, which must outlive their use.
    value.SetTextHook(
        {.format = [&plugin, target](
                       const YValue& shown) { return plugin.GetParameterValueNameFrom01(target, shown.GetPosition()); },
         .parse =
             [&plugin, target](YValue& edited, const YString& text) {
                 edited.SetPosition(ClampPosition(plugin.ParseParameterValueName(target, text)));
             }});
}
