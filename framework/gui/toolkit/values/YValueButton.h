#pragma once

#include "gui/toolkit/values/YControlValue.h"

/// A small field with the value's text, which is dragged up and down unless one of its modes is set.
class YValueButton : public YControlValue {
public:
    YValueButton(YControl* parent, const YString& id = {}, Value value = {});

    /// A click opens the value menu. Set at construction for a value of up to 19 steps.
    bool menuMode = false;
    /// A click goes to the next step, and a right click to the previous one. With Ctrl they do what they would without
    /// it.
    bool cycleMode = false;

    void AppendHelp(YXMLItem& collector) const override;
    bool HandleMouseEvent(const YSystemEvent& event) override;
    Cursor GetCursor(YPoint pointInControl) const override;

private:
    void OnClick(const YSystemEvent& event);
};
