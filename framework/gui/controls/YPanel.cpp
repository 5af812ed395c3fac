#include "gui/controls/YPanel.h"

YPanel::YPanel(YControl* parent, const YString& id, bool background) : YControl(parent, id) {
    SetControlType(background ? YControlType::Panel : YControlType::Empty);
    tabStop = false;
    cursorFromParent = true;
    SetSizeByStyle();
}

YContainer::YContainer(YControl* parent, const YString& id) : YPanel(parent, id, false) {
    helpContainer = true;
}
