/*
 * Builds a dialog's bottom row of buttons in one of three forms and returns pointers into it; the
 * dialog's layout keeps the controls, so the result is just a handle.
 */
#include "gui/toolkit/buttons/YDialogFooter.h"

#include "gui/controls/layouts/YLayoutSide.h"

YDialogFooter AddOkCancelButtons(YControl& dialog, bool withCancel) {
    auto& row = dialog.AddLayout<YLayoutBottom>();
    auto& ok = row.Create<YButton>("okbutton", YButton::Kind::Ok);
    ok.minimumClientSize.height = 20;
    ok.SetDefault();
    // Braces evaluate left to right, but `ok` already exists by then, so Cancel comes second in
    // the row.
    return {&row, &ok, withCancel ? &row.Create<YButton>("cancelbutton", YButton::Kind::Cancel) : nullptr};
}

YDialogFooter AddCloseButton(YControl& dialog) {
    auto& row = dialog.AddLayout<YLayoutBottom>();
    auto& close = row.Create<YButton>("closebutton", YButton::Kind::Close);
    close.SetDefault();
    return {.layout = &row, .cancel = &close};
}

YDialogFooter AddIconOkCancelButtons(YControl& dialog, bool noDefault) {
    auto& row = dialog.AddLayout<YLayoutBottom>();
    dialog.MoveLayoutToFront(row);
    const auto addButton = [&](const char* id, YStdIcon icon, YModalValue result) {
        auto& button = row.Create<YButton>(id, icon);
        button.modalValue = result;
        if (!noDefault)
            button.SetDefault();
        return &button;
    };
    // The braces fix the order of the two calls: Ok is created before Cancel.
    return {&row, addButton("buttonok", YStdIcon::Ok, YModalValue::Ok),
            addButton("buttoncancel", YStdIcon::Cancel, YModalValue::Cancel)};
}
