/*
 * Builds a window as a control without a parent; the owner goes to `InitializeWindow` instead.
 */
#include "gui/controls/YWindow.h"

YWindow::YWindow(YControl* owner, const YString& id, const YString& title, bool inTaskBar) : YControl(nullptr, id) {
    InitializeWindow(owner, title, inTaskBar);
}
