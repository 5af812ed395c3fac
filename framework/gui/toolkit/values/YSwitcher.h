#pragma once

#include "gui/toolkit/values/YControlValue.h"

/// The value's text with two arrow buttons. A click on the text opens the value menu.
class YSwitcher : public YControlValue {
public:
    YSwitcher(YControl* parent, const YString& id = {}, Value value = {});

    void StepUp() { StepBy(1); }
    void StepDown() { StepBy(-1); }

    void AppendHelp(YXMLItem& collector) const override;
    bool HandleMouseEvent(const YSystemEvent& event) override;
    Cursor GetCursor(YPoint pointInControl) const override;

private:
    void AddArrow(const YString& id, YStdIcon icon, int steps);
    void StepBy(int steps);
    bool HandleKey(const YSystemEvent& event);
};
