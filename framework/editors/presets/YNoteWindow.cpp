/*
 * Builds the note form, posts what was written in it, and leads the user through a support
 * request. `ContactSupport` first makes sure that an address and a number are at hand, then shows
 * the window, and only after OK calls `SendNote`, which reads both fields from the window while it
 * still exists.
 */
#include "editors/presets/YNoteWindow.h"

#include "base/YException.h"
#include "base/net/YMessageForm.h"
#include "base/text/YDateTime.h"
#include "base/text/YTranslation.h"
#include "editors/frame/YMakerServices.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/toolkit/buttons/YDialogFooter.h"
#include "gui/toolkit/edits/YEdit.h"

YNoteWindow::YNoteWindow(const Settings& settings)
    : YWindow(settings.owner, settings.name,
              settings.caption.IsEmpty() ? TranslateString("Enter your note") : settings.caption) {
    AddOkCancelButtons(*this);
    if (!settings.info->IsEmpty()) {
        auto& info = AddLayout<YLayoutTop>().Create<YStatic>("info", settings.info);
        info.plastic = true;
        info.minimumClientSize.width = 420;
    }
    AddLayout<YLayoutTop>();
    email_ = &Create<YEdit>("email");
    AddLabeledControl(TranslateString("E-mail"), *email_);
    note_ = &Create<YMultiLineEdit>("text");
    note_->minimumClientSize = {420, 200};
    SetClientLayoutControl(note_);
    note_->SetFocus();
}

YNoteWindow::~YNoteWindow() {
    // Closes here, while the members of this class still exist, and not as late as the base
    // destructor.
    CloseWindow();
}

void YNoteWindow::SendNote(const YString& address, const YString& subject, const YString& token,
                           std::function<bool()> isCancelled) const {
    // Only the note is required: an empty e-mail is passed on as it is.
    if (note_->GetText().IsEmpty())
        throw YException(TranslateString("You did not specify any note."));
    SubmitMessageForm(address, subject, token, note_->GetText(), email_->GetText(), {}, {}, false,
                      std::move(isCancelled));
}

void ContactSupport(YControl& owner, const YString& productName) {
    const YString address = YMakerServices::GetNoteAddress();
    YDateTime now;
    now.SetToSystemTime();
    // The number is asked for by the current year. The token is its low 32 bits read as signed, so
    // 3000000000 would become "-1294967296".
    const std::optional<int64_t> code = YMakerServices::GetCheckCode(now.year);
    if (address.IsEmpty() || !code) {
        ShowInformationMessage(TranslateString("No server of the maker is configured for notes, so none can be sent."),
                               &owner);
        return;
    }
    // The server computes the same number in 32-bit arithmetic.
    const YString token = YString::FromInteger(int32_t(uint32_t(uint64_t(*code))));
    try {
        YNoteWindow window({
            .owner = &owner,
            .info = TranslateString(
                "You can use this form to contact Tavolin directly. You can present your notes, opinions, ideas, bugs "
                "or just anything you want our people to know. This way we would like to improve our software as much "
                "as possible!"),
        });
        if (window.ShowModal(&owner) != YModalValue::Ok)
            return;
        // For a product named "Reverb" the subject is "REVERB (PROG)". A failure here leaves the
        // block, which destroys the window before the error is shown over `owner`.
        window.SendNote(address, (productName + u" (prog)"_y).ToUpper(), token);
        ShowInformationMessage(TranslateString("Your note has successfully been posted."), &owner);
    } catch (const YException& error) {
        ShowErrorMessage(error.GetText(), &owner);
    }
}
