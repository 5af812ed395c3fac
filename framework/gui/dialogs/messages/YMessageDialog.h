#pragma once

#include "gui/controls/YWindow.h"
#include "gui/controls/content/YContent.h"

class YButton;

// These are modal, and lift a forced wait cursor meanwhile. The owner may be null, or any control of a window. The
// caller translates the message; an empty title stands for the usual one.
void ShowInformationMessage(YContent message, YControl* owner, const YString& title = {});
void ShowErrorMessage(YContent message, YControl* owner, const YString& title = {});
/// True for "Yes". Escape does not close it.
bool AskQuestion(YContent message, YControl* owner, bool defaultYes = false, const YString& title = {});

/// Runs something that the user asked for; false when it failed. A `YException` is shown to the user, and any other
/// exception is reported under the operation's name.
bool RunShowingErrors(YControl* owner, const char* operationName, const std::function<void()>& operation);

/// A picture, a message and a row of buttons.
class YMessageDialogWindow : public YWindow {
public:
    YMessageDialogWindow(YControl* owner, const YString& title, YContent message, YContent picture);

    /// To the right of the others. The default one also gets the focus.
    YButton& AddButton(const YString& id, YContent content, YModalValue result, bool isDefault);

private:
    YLayout& buttons_;
};
