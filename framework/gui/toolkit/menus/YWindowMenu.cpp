/*
 * Sets up a parentless window as a popup with the menu control type and no caption.
 */
#include "gui/toolkit/menus/YWindowMenu.h"

YWindowMenu::YWindowMenu(const YString& id) : YWindow(nullptr, id) {
    moveToScreenCenter = autoSaveState = false;
    popupMenuWindow = keepFocus = true;
    SetCaptionButtons(YCaptionFlag::Close);
    SetControlType(YControlType::Menu);
    SetCaptionType(YCaptionType::None);
}
