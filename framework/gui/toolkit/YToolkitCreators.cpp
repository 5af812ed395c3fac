/*
 * Ties the element names used in XML descriptions to the control classes that YXmlLoader creates
 * for them.
 */
#include "gui/toolkit/YToolkitCreators.h"

#include "gui/controls/YXmlLoader.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/buttons/YRepeaterButton.h"
#include "gui/toolkit/containers/YSplitter.h"
#include "gui/toolkit/containers/YTabSet.h"
#include "gui/toolkit/edits/YComboEdit.h"
#include "gui/toolkit/menus/YMenuBar.h"
#include "gui/toolkit/scrolling/YScroller.h"
#include "gui/toolkit/scrolling/YZoomer.h"
#include "gui/toolkit/trees/YTreeControl.h"
#include "gui/toolkit/values/YKnob.h"
#include "gui/toolkit/values/YSelector.h"
#include "gui/toolkit/values/YSwitcher.h"
#include "gui/toolkit/values/YTracker.h"

// The strings are what descriptions are written with, so renaming one breaks the descriptions that
// use it, while a class can be renamed freely. A new control needs a line here before a
// description can name it through this function. YButton, YRotator, YListBox, YEdit,
// YMultiLineEdit and YScrollBar have no include of their own above and arrive through the headers
// of other controls.
void RegisterToolkitCreators() {
    YXmlLoader::RegisterControl<YButton>("button");
    YXmlLoader::RegisterControl<YRepeaterButton>("repeaterbutton");
    YXmlLoader::RegisterControl<YCheckBox>("checkbox");

    YXmlLoader::RegisterControl<YTracker>("tracker");
    YXmlLoader::RegisterControl<YRotator>("rotator");
    YXmlLoader::RegisterControl<YKnob>("knob");
    YXmlLoader::RegisterControl<YSwitcher>("switcher");
    YXmlLoader::RegisterControl<YSelector>("selector");

    YXmlLoader::RegisterControl<YListBox>("listbox");
    YXmlLoader::RegisterControl<YTreeControl>("treecontrol");
    YXmlLoader::RegisterControl<YMenuBar>("menubar");

    YXmlLoader::RegisterControl<YEdit>("edit");
    YXmlLoader::RegisterControl<YMultiLineEdit>("multilineedit");
    YXmlLoader::RegisterControl<YComboEdit>("comboedit");

    YXmlLoader::RegisterControl<YScrollBar>("scrollbar");
    YXmlLoader::RegisterControl<YScroller>("scroller");
    YXmlLoader::RegisterControl<YZoomer>("zoomer");
    YXmlLoader::RegisterControl<YSplitter>("splitter");
    YXmlLoader::RegisterControl<YTabSet>("tabset");
}
