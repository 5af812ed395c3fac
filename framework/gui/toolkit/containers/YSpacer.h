#pragma once

#include "gui/controls/YControl.h"

/// Only takes up room in a layout.
class YSpacer : public YControl {
public:
    /// The size is in unscaled units.
    YSpacer(YControl* parent, const YString& id, YSize size) : YControl(parent, id) {
        SetControlType(YControlType::Empty);
        tabStop = false;
        minimumClientSize = size;
        layoutRatio = {0, 0};
    }
};
