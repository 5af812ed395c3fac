#pragma once

#include "gui/controls/layouts/YLayout.h"
#include "gui/toolkit/buttons/YButton.h"

/// The row of buttons at the bottom of a dialog, which owns all of it. Add it before the layout that fills the rest.
struct YDialogFooter {
    YLayout* layout = nullptr;
    /// Null when the row has none. The Close button counts as `cancel`.
    YButton* ok = nullptr;
    YButton* cancel = nullptr;
};

/// "Ok" is the default button.
YDialogFooter AddOkCancelButtons(YControl& dialog, bool withCancel = true);
YDialogFooter AddCloseButton(YControl& dialog);
/// Two icons, in a row that lies outside all the dialog's other layouts.
YDialogFooter AddIconOkCancelButtons(YControl& dialog, bool noDefault = false);
