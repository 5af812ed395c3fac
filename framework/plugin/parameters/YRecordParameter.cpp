/*
 * Presents a parameter record to the host, translating positions and texts through the record's
 * range. Reads go straight to the record, so there is no second value to keep in step. A write
 * through a custom parameter sets the record first, and then tells the editor and the callback.
 */
#include "plugin/parameters/YRecordParameter.h"

#include "plugin/YAudioPlugin.h"

#include <cmath>

YRecordParameter::YRecordParameter(YParameterInfo& record, YString groupName)
    : record_(record), groupName_(std::move(groupName)) {
    sourceKey = record.sourceKey;
    // The record points back to its adapter. A later adapter over the same record would replace
    // this one.
    record.parameter = this;
}

YString YRecordParameter::GetIDPart(int) const {
    return JoinWithDash(JoinWithDash(idPart, JoinWithDash(record_.group, record_.subgroup)), groupName_);
}

YString YRecordParameter::GetValueTextFrom01(int, double value) const {
    return record_.FormatValue(record_.range.FromPosition(value));
}

double YRecordParameter::ParseValueText(int, const YString& text) const {
    return record_.range.ToPosition(record_.ParseValue(text));
}

YParameterType YRecordParameter::GetType(int) const {
    // A group comes here only if it has a switch, because the record must have a number.
    return record_.range.type == YParameterType::Group ? YParameterType::Switch : record_.range.type;
}

int YRecordParameter::GetStepCount(int) const {
    switch (GetType(0)) {
    case YParameterType::Integer:
    // Counts the gaps, not the values: an integer from 2 to 5 has 3 steps.
    case YParameterType::Enumeration: return int(std::lround(record_.range.maximum - record_.range.minimum));
    case YParameterType::Switch: return 1;
    default: return 0;
    }
}

double YRecordParameter::GetDefaultValue(int) const {
    return GetType(0) == YParameterType::Switch ? 0.5 : record_.range.ToPosition(record_.range.defaultValue);
}

bool YRecordParameter::IsInterpolated(int) const {
    // Relies on the order of `YParameterType`, in which Continuous and Integer come before the
    // other kinds.
    return record_.Has(YParameterFlag::Interpolated) && record_.range.type <= YParameterType::Integer;
}

double YRecordParameter::SnapPosition(double position) const {
    const YParameterRange& range = record_.range;
    // Of four items, position 0.6 picks index 2, which reads back as 2/3.
    return range.type == YParameterType::Continuous ? position : range.ToPosition(range.FromPosition(position));
}

void YCustomParameter::SetValue(int, double value, bool noNotify) {
    record_.SetPosition(value);
    if (!noNotify)
        NeedUpdateEditor();
    // Runs even with `noNotify`, and last, so that the callback finds the new value in the record.
    if (onChanged)
        onChanged();
}

YCustomParameter& CreateCustomParameter(YAudioPlugin& plugin, YParameterInfo& record, const YString& idPrefix,
                                        int sourceKey, std::function<void()> onChanged) {
    auto& parameter = plugin.Parameters().AddAutomationAdapter(std::make_unique<YCustomParameter>(record));
    parameter.idPrefix = idPrefix;
    // Replaces the key that the constructor copied from the record.
    parameter.sourceKey = sourceKey;
    parameter.onChanged = std::move(onChanged);
    return parameter;
}
