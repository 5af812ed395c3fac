#pragma once

#include "gui/toolkit/values/YControlValue.h"

/// A horizontal slider. With a maximum value it edits a range: the left button moves its bottom, the right its top.
class YTracker : public YControlValue {
public:
    YTracker(YControl* parent, const YString& id = {}, Value value = {}, Value maxValue = {});

    /// The text stands in a strip at the right end, where a click types a value.
    bool textStrip = true;

    YSize GetContentSize() const override;
    YControlFace GetFace() const override;
    void AppendHelp(YXMLItem& collector) const override;
    bool HandleMouseEvent(const YSystemEvent& event) override;
    Cursor GetCursor(YPoint pointInControl) const override;

private:
    bool IsOverText(YPoint point) const;
    void Press(const YSystemEvent& event, End end);
    void Release(const YSystemEvent& event, End end);
    void FollowPointer(const YSystemEvent& event, End end);
};
