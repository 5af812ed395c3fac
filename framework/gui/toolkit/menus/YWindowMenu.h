#pragma once

#include "gui/controls/YWindow.h"

/// A window that looks like a menu and closes like one, but holds any controls.
class YWindowMenu : public YWindow {
public:
    explicit YWindowMenu(const YString& id);
};
