#pragma once

#include "gui/controls/YControl.h"

/// A top-level window, hidden until `ShowModal`, `ShowNonModal` or `PrepareToShow`. Its id names its state file.
/// Whoever makes it owns it, on the stack or in a `unique_ptr`; its owner window only closes it.
class YWindow : public YControl {
public:
    /// Throws `YException` when the system refuses the window.
    YWindow(YControl* owner, const YString& id, const YString& title = {}, bool inTaskBar = true);
};
