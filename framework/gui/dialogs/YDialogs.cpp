#include "gui/dialogs/YDialogs.h"

#include "gui/controls/YXmlLoader.h"
#include "gui/dialogs/files/YFileSelector.h"
#include "gui/dialogs/help/YDocumentationWriter.h"
#include "gui/dialogs/help/YHelpWindow.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/dialogs/textentry/YEditTextDialog.h"
#include "gui/dialogs/textentry/YKeyboardControl.h"
#include "gui/toolkit/YToolkitCreators.h"

void RegisterDialogs() {
    YDialogHooks& hooks = YDialogHooks::Get();
    hooks.showHelp = ShowHelp;
    hooks.writeDocumentation = SaveDocumentationAs;
    hooks.saveWindowScreenshot = SaveWindowScreenshot;
    hooks.askQuestion = [](YControl& owner, const YString& question) { return AskQuestion(question, &owner); };
    hooks.showError = [](YControl& owner, const YString& message) { ShowErrorMessage(message, &owner); };
    hooks.showTextEntry = ShowTextEntryFor;
    hooks.showKeyboard = [](YControl& edit) { OpenKeyboard(dynamic_cast<YEdit&>(edit)); };

    RegisterToolkitCreators();
    YXmlLoader::RegisterControl<YDirectoryTreeControl>("directorytree");
    YXmlLoader::RegisterControl<YFileListBox>("filelistbox");
    YXmlLoader::RegisterControl<YFileSelector>("fileselector");
}
