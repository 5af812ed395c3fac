#pragma once

/// Lets controls open the standard dialogs, through `YDialogHooks`, and makes the controls of this layer and of the
/// toolkit known to `YXmlLoader`. Call it before the first window is built; again does no harm.
void RegisterDialogs();
