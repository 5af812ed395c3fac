/*
 * Shows modal messages and questions, and runs operations whose failures are to be shown. The
 * message functions build a YMessageDialogWindow, add their buttons and run it; for a question,
 * the value of the button pressed becomes the answer. RunShowingErrors calls an operation and
 * passes the text of a YException on to ShowErrorMessage.
 */
#include "gui/dialogs/messages/YMessageDialog.h"

#include "base/YException.h"
#include "base/text/YTranslation.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/windowing/YWindows.h"

namespace {

/// Wraps its text rather than grow wider than a limit.
class MessageLabel final : public YStatic {
public:
    MessageLabel(YControl* parent, YContent message, int widest)
        : YStatic(parent, "Info", std::move(message)), widest_(widest) {}

    // With a limit of 480, a text 300 wide keeps its size, while one 900 wide is set to 480 and
    // gets the height computed for that width. Content that is not plastic keeps its own size
    // however wide.
    YSize GetContentSize() const override {
        const YSize unwrapped = YStatic::GetContentSize();
        if (unwrapped.width <= widest_ || !GetContent()->IsPlastic())
            return unwrapped;
        return {widest_, ComputePlasticSize(YAxis::X, widest_)};
    }

private:
    int widest_;
};

YString TitleOr(const YString& title, const char* usual) {
    return title.IsEmpty() ? TranslateString(usual) : title;
}

YModalValue ShowWithoutWaitCursor(YControl& dialog) {
    // Lifts a wait cursor that a caller may have set, for as long as the dialog is open.
    const YCursorOverride cursor(std::nullopt);
    return dialog.ShowModal(dialog.GetOwnerWindow());
}

} // namespace

YMessageDialogWindow::YMessageDialogWindow(YControl* owner, const YString& title, YContent message, YContent picture)
    : YWindow(owner, "MessageDialog", title), buttons_(AddLayout<YLayoutBottom>()) {
    // A quarter of the work area: 1920 gives 480. It serves both as the window's starting width
    // and as the limit at which the message wraps.
    const int width = GetWorkAreaOf(owner).Width() / 4;
    SetSize({width, 1});
    resizable = {false, false};
    autoDetectMinimalSize = autoSaveState = false;
    AddLayout<YLayoutLeft>().Create<YStatic>("Image", std::move(picture));

    // These edits must be done before the message is moved into the label below. Text flags that a
    // caller has chosen stay; just the usual label flags are replaced.
    YContentData& text = message.Edit();
    text.alignment = YAlignment::Center;
    if (text.textFlags == kLabelText)
        text.textFlags = YTextFlags::Middle;
    auto& info = Create<MessageLabel>(std::move(message), width);
    info.layoutRatio = {100, 100};
    info.layoutBorder = {10, 10};
    SetClientLayoutControl(&info);
}

YButton& YMessageDialogWindow::AddButton(const YString& id, YContent content, YModalValue result, bool isDefault) {
    auto& button = buttons_.Create<YButton>(id, std::move(content));
    button.modalValue = result;
    if (isDefault) {
        button.SetDefault();
        button.SetFocus();
    }
    return button;
}

void ShowInformationMessage(YContent message, YControl* owner, const YString& title) {
    YMessageDialogWindow dialog(owner, TitleOr(title, "Information"), std::move(message),
                                YContent::FromImage(YStdBitmap::Notice));
    dialog.AddButton("Ok", YStdIcon::Ok, YModalValue::Ok, true);
    ShowWithoutWaitCursor(dialog);
}

void ShowErrorMessage(YContent message, YControl* owner, const YString& title) {
    YMessageDialogWindow dialog(owner, TitleOr(title, "Error"), std::move(message),
                                YContent::FromImage(YStdBitmap::Exclamation));
    dialog.AddButton("Close", {TranslateString("Close"), YStdIcon::Close}, YModalValue::Ok, true);
    ShowWithoutWaitCursor(dialog);
}

bool AskQuestion(YContent message, YControl* owner, bool defaultYes, const YString& title) {
    YMessageDialogWindow dialog(owner, TitleOr(title, "Question"), std::move(message),
                                YContent::FromImage(YStdBitmap::Question));
    dialog.AddButton("Yes", {TranslateString("Yes"), YStdIcon::Ok}, YModalValue::Yes, defaultYes);
    dialog.AddButton("No", {TranslateString("No"), YStdIcon::Close}, YModalValue::No, !defaultYes);
    // Escape does not answer the question. A result other than Yes counts as No.
    dialog.closeOnEscape = false;
    return ShowWithoutWaitCursor(dialog) == YModalValue::Yes;
}

bool RunShowingErrors(YControl* owner, const char* operationName, const std::function<void()>& operation) {
    // Taken before the operation, which may destroy the owner. Afterwards a null reference with a
    // non-null owner means that it went, while an owner that was null from the start still gets
    // the message shown.
    const YControlRef<> livingOwner = owner;
    try {
        operation();
        return true;
    } catch (const YException& failure) {
        // An owner that went meanwhile took its editor along, and nobody is there to read the message.
        if (livingOwner || !owner)
            ShowErrorMessage(failure.GetText(), livingOwner);
    } catch (...) {
        // Other exceptions are reported here and do not reach the caller, who sees false in both
        // cases.
        ReportSystemException(operationName);
    }
    return false;
}
