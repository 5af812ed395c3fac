/*
 * Shows help in modal windows. ShowHelp composes the control's page, runs a viewer window on it
 * and, if that was closed with the browser button, has the manual written and opened. That button
 * ends the dialog with the value Yes, which RunHelpWindow hands back and ShowHelpWindow turns into
 * true.
 */
#include "gui/dialogs/help/YHelpWindow.h"

#include "base/text/YTranslation.h"
#include "gui/controls/layouts/YLayout.h"
#include "gui/dialogs/help/YDocumentationWriter.h"
#include "gui/dialogs/help/YHelpPage.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/scrolling/YViewer.h"
#include "gui/windowing/YWindows.h"

namespace {

void AddBrowserButton(const YDialogFooter& footer) {
    auto& button = footer.layout->Create<YButton>("Generate", TranslateString("View in web browser"));
    button.modalValue = YModalValue::Yes;
    button.SetHelp(TranslateString(
        "<name>View in web browser button</name> generates the documentation as HTML and opens it in your web browser. "
        "There the layout and the font sizes are under your control, and you can read it offline without this "
        "software, for instance on a mobile."));
    // Taking the OK button out and adding it again puts it after the new button in the layout.
    footer.layout->Remove(*footer.ok);
    footer.layout->AddControl(*footer.ok);
}

YModalValue RunHelpWindow(YContent content, YControl* owner, const YString& title, bool withBrowserButton) {
    const YCursorOverride cursor(std::nullopt);
    YViewerWindow window(owner, "help", std::move(content), title.IsEmpty() ? TranslateString("Information") : title);
    window.autoSaveState = false;
    window.minimumClientSize.width = 400;
    if (withBrowserButton)
        AddBrowserButton(window.footer);
    return window.ShowModal(owner);
}

} // namespace

// The footer is set up in the initialiser list because it is const; RunHelpWindow uses it later to
// add a button.
YViewerWindow::YViewerWindow(YControl* owner, const YString& id, YContent content, const YString& title)
    : YWindow(owner, id, title), footer(AddOkCancelButtons(*this, false)) {
    auto& viewer = Create<YViewer>("viewer", std::move(content), true);
    viewer.SetControlType(YControlType::NoBackground);
    SetClientLayoutControl(&viewer);
}

bool ShowHelpWindow(YContent content, YControl* owner, const YString& title) {
    return RunHelpWindow(std::move(content), owner, title, true) == YModalValue::Yes;
}

void ShowHelpMessage(YContent content, YControl* owner, const YString& title) {
    RunHelpWindow(std::move(content), owner, title, false);
}

void ShowHelp(YControl& control, bool explicitRequest) {
    const YHelpPage page = ComposeHelpPage(control);
    // Help may come from an ancestor, so the window belongs to that one and the manual covers it.
    // The reference is tested again after the window closes, as the control may be gone by then.
    const YControlRef<> subject = page.subject;
    if (!page.text.IsEmpty()) {
        if (ShowHelpWindow(YContent::FromMarkup(page.text), subject) && subject)
            OpenDocumentation(*subject);
    } else if (explicitRequest) {
        ShowHelpMessage(TranslateString("Sorry, no help is defined for this control."), subject);
    }
}
