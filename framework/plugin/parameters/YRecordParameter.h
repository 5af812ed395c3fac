#pragma once

#include "plugin/parameters/YAutomationAdapter.h"
#include "plugin/parameters/YParameterInfo.h"

/// The host parameter over one record. It keeps no value of its own.
class YRecordParameter : public YAutomationAdapter {
public:
    /// The record must have a number, and outlive the parameter.
    explicit YRecordParameter(YParameterInfo& record, YString groupName = {});

    double GetValue(int) const override { return record_.GetPosition(); }
    YString GetName(int) const override { return record_.name; }
    YString GetTitle(int) const override { return record_.name.IsEmpty() ? record_.title : record_.name; }
    YString GetIDPart(int) const override;
    YString GetValueText(int) const override { return record_.FormatValue(record_.Setting()); }
    YString GetValueTextFrom01(int, double value) const override;
    double ParseValueText(int, const YString& text) const override;
    YString GetUnitsName(int) const override { return record_.GetUnit(); }
    YParameterType GetType(int) const override;
    int GetStepCount(int) const override;
    double GetDefaultValue(int) const override;
    bool IsInterpolated(int) const override;
    void SetInterpolating(int, bool on) override { record_.SetInterpolating(on); }
    bool IsRandomizable() const override { return !record_.Has(YParameterFlag::NotRandomized); }
    bool ReadsWithoutLock() const override { return true; }

    const YParameterInfo& GetRecord() const { return record_; }
    /// The position that reads back after this one has been set: that of its step, where the record has steps.
    double SnapPosition(double position) const;

protected:
    YParameterInfo& record_;

private:
    YString groupName_;
};

/// The host parameter over a record of the plug-in itself, rather than of its effect.
class YCustomParameter final : public YRecordParameter {
public:
    using YRecordParameter::YRecordParameter;
    void SetValue(int, double value, bool noNotify) override;

    /// After every write through this parameter, on the writer's thread and under the state lock.
    std::function<void()> onChanged;
};

/// Publishes a record that stays the caller's.
YCustomParameter& CreateCustomParameter(YAudioPlugin& plugin, YParameterInfo& record, const YString& idPrefix,
                                        int sourceKey, std::function<void()> onChanged = {});
