/*
 * Adds a vertical scroll bar to the owner's right-hand layout, with its tab stop and state saving
 * turned off.
 */
#include "gui/toolkit/lists/YItemScrollBar.h"

#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/scrolling/YScrollBar.h"

YScrollBar& CreateItemScrollBar(YControl& owner) {
    auto& bar = owner.AddLayout<YLayoutRight>().Create<YScrollBar>("VScrollBar", YAxis::Y);
    bar.tabStop = bar.enableSaveState = false;
    return bar;
}
