#pragma once

#include "gui/controls/YWindow.h"
#include "gui/controls/content/YContent.h"
#include "gui/toolkit/buttons/YDialogFooter.h"

/// Shows a long text, with an OK button.
class YViewerWindow : public YWindow {
public:
    YViewerWindow(YControl* owner, const YString& id, YContent content, const YString& title);

    const YDialogFooter footer;
};

/// Shows the control's help page. Where there is none, it says so only on an explicit request.
void ShowHelp(YControl& control, bool explicitRequest);

// These are modal. An empty title stands for the usual one.
/// True when the user asked to see it in the web browser.
bool ShowHelpWindow(YContent content, YControl* owner, const YString& title = {});
void ShowHelpMessage(YContent content, YControl* owner, const YString& title = {});
