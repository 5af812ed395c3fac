#pragma once

#include "gui/controls/YControl.h"

/// A group of controls.
class YPanel : public YControl {
public:
    YPanel(YControl* parent, const YString& id = {}, bool background = true);
};

/// A group without background or frame. Help lists its children as if they were its parent's.
class YContainer : public YPanel {
public:
    YContainer(YControl* parent, const YString& id = {});
};
