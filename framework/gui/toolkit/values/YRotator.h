#pragma once

#include "gui/toolkit/values/YControlValue.h"

/// A dial that is dragged up and down.
class YRotator : public YControlValue {
public:
    YRotator(YControl* parent, const YString& id = {}, Value value = {});

    YElasticity GetElasticity() const override { return {}; }
    void AppendHelp(YXMLItem& collector) const override;
    bool HandleMouseEvent(const YSystemEvent& event) override;
    Cursor GetCursor(YPoint pointInControl) const override { return GetStepCursor(IsOverText(pointInControl)); }

protected:
    YRotator(YControl* parent, const YString& id, YControlType type, Value value);

    /// Whether a click there types a value.
    virtual bool IsOverText(YPoint) const { return false; }
};
