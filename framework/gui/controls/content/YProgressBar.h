#pragma once

#include "gui/controls/YControl.h"

/// A bar with its percentage.
class YProgressBar : public YControl {
public:
    YProgressBar(YControl* parent, const YString& id = {}, double minimum = 0, double maximum = 100);

    double GetValue() const { return value_; }
    void SetValue(double value);
    void SetRange(double minimum, double maximum);
    /// 0 at the minimum and 1 at the maximum, not clamped; 1 when they are equal.
    double GetProgress() const;

    void LoadFromXML(const YXMLItem& element) override;
    YElasticity GetElasticity() const override { return {.x = true}; }
    YControlFace GetFace() const override { return {.to = GetProgress()}; }
    void PaintContent(YDrawer& drawer) override;
    void AppendHelp(YXMLItem& collector) const override;
    bool ProvidesHelp() const override { return true; }

private:
    double minimum_, maximum_, value_;
};
