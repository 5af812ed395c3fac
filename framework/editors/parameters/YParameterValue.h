#pragma once

#include "values/YValue.h"

class YAudioPlugin;
class YParameterInfo;

/// Shows a position 0..1 as the plug-in's parameter at `target` reads at that position, and takes typed text in that
/// parameter's units, clamped to 0..1: for the ranges of the links and assignments that drive the parameter.
void ShowInTargetUnits(YValue& value, YAudioPlugin& plugin, int target);

/// A parameter's record as the value of a control. It keeps no number of its own, so it cannot go stale; writing it
/// tells nobody. The record must outlive it.
class YParameterValue final : public YValue {
public:
    explicit YParameterValue(YParameterInfo& record) : record_(record) {}

    YParameterInfo& GetRecord() const { return record_; }

    YString GetStoreText() const override;
    void SetStoreText(const YString& text) override { Set(text.ToDouble()); }
    bool SetDefault() override;
    const YCharFilter::Interface& GetCharFilter() const override;

    YString GetTextAt(double position) const override;
    YString GetTextOfIndex(int index) const override;
    double GetPosition() const override;
    bool SetPosition(double position) override;
    bool Step(int steps) override;
    bool StepAccelerated(int steps, int level) override;
    /// A record clamps all that is written to it.
    void Clamp() override {}
    int GetCount() const override;
    bool SetIndex(int index) override;

private:
    YString FormatText() const override;
    bool ParseText(const YString& text) override;
    bool Set(double value);
    bool IsContinuous() const;
    /// In the record's own unit.
    double GetSmallStep() const;

    YParameterInfo& record_;
};
