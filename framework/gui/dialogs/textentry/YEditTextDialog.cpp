/*
 * Builds a window around an edit, an on-screen keyboard and Ok and Cancel buttons, and hands the
 * entered text back in one of three ways. The modal function waits and writes the text into the
 * caller's string. The non-modal ones return a dialog that the caller must keep, and report
 * through a callback fired on closing. For a control that keeps no dialog, the root window holds
 * it in a slot, where a new request replaces the previous one.
 */
#include "gui/dialogs/textentry/YEditTextDialog.h"

#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/dialogs/textentry/YKeyboardControl.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/windowing/YWindows.h"

namespace {

constexpr char16_t kPasswordBullet = u'\u25CF';

/// A dialog that its owner window keeps alive in a slot, which the next one takes over.
class KeptTextDialog final : public YEditTextDialog {
public:
    using Slot = std::unique_ptr<KeptTextDialog>;

    KeptTextDialog(Slot& slot, YControl& owner, const YTextEntryRequest& request)
        : YEditTextDialog(&owner, request.title, request.text,
                          {.filter = request.filter ? *request.filter : YCharFilter::AllFilter}),
          slot_(slot) {}

    static Slot& GetSlot(YControl& owner) {
        // An open dialog knows the slot that holds it, so the slot is found again through the
        // window list. If there is none, the window is given a new one, allocated on its own so
        // that the reference in `slot_` stays valid.
        for (YControl* window : GetWindows())
            if (auto* kept = dynamic_cast<KeptTextDialog*>(window); kept && kept->GetOwnerWindow() == &owner)
                return kept->slot_;
        return owner.KeepAlive(std::make_unique<Slot>());
    }

private:
    Slot& slot_;
};

} // namespace

YEditTextDialog::YEditTextDialog(YControl* owner, YContent prompt, const YString& text,
                                 const YTextEntryOptions& options)
    : YWindow(owner, options.multiLine ? "EditDialogMultiLine" : "EditDialog", options.title) {
    SetSize({GetWorkAreaOf(owner).Width() / 4, 1});
    saveSubcontrolState = autoDetectMinimalSize = false;
    // A few digits and a whole alphabet share one state file, but not one size.
    saveWindowSize = options.multiLine;
    if (options.title.IsEmpty())
        SetCaptionType(YCaptionType::None);

    YStatic* info = prompt->IsEmpty() ? nullptr : &Create<YStatic>("Info", std::move(prompt), true);
    if (info)
        info->layoutBorder = {5, 10};
    editor_ =
        options.multiLine ? &Create<YMultiLineEdit>("Editor", text, false) : &Create<YEdit>("Editor", text, false);
    editor_->layoutBorder = {5, 5};
    editor_->SetFilter(options.filter);
    editor_->SetMaskCharacter(options.password ? kPasswordBullet : u'\0');
    // Must come after SetFilter: the keyboard reads the edit's filter while it is built and fixes
    // there which keys exist and are enabled.
    auto& keyboard = Create<YKeyboardControl>("Keyboard", *editor_);

    auto& buttons = AddLayout<YLayoutBottom>();
    if (options.multiLine) {
        auto& column = AddLayout<YLayoutVertical>();
        if (info) {
            // Prompt and keyboard get no share of the spare height, so enlarging the window
            // enlarges the editor.
            info->layoutRatio.y = 0;
            column.AddControl(*info);
        }
        editor_->minimumClientSize = {200, 200};
        column.AddControl(*editor_);
        keyboard.layoutRatio.y = 0;
        column.AddControl(keyboard);
    } else {
        // Bottom layouts stack upwards in the order they are added: buttons, keyboard, editor. The
        // prompt gets the area that is left, and `info` is null if there is no prompt.
        AddLayout<YLayoutBottom>().AddControl(keyboard);
        AddLayout<YLayoutBottom>().AddControl(*editor_);
        SetClientLayoutControl(info);
        // With the old text selected, the first key typed replaces it.
        editor_->SelectAll();
    }

    auto& ok = buttons.Create<YButton>("Ok", YStdIcon::Ok);
    ok.modalValue = YModalValue::Ok;
    ok.SetDefault();
    if (options.showCancel)
        buttons.Create<YButton>("Cancel", YStdIcon::Cancel).modalValue = YModalValue::Cancel;
    editor_->SetFocus();
}

void YEditTextDialog::FireCloseEvent() {
    // A handler of the close event may delete this dialog, so the weak reference is tested before
    // any member is used again.
    const YControlRef<> self = this;
    YWindow::FireCloseEvent();
    if (self && GetModalResult() == YModalValue::Ok)
        onTextEntered.Call({this, editor_->GetText()});
}

bool ShowTextEntryDialog(YContent prompt, YString& text, YControl* owner, const YTextEntryOptions& options) {
    const YCursorOverride cursor(std::nullopt);
    YEditTextDialog dialog(owner, std::move(prompt), text, options);
    if (dialog.ShowModal(owner) != YModalValue::Ok)
        return false;
    text = dialog.GetEditor().GetText();
    return true;
}

std::unique_ptr<YEditTextDialog> ShowTextEntryDialogNonModal(YContent prompt, const YString& text,
                                                             std::function<void(const YString&)> onEntered,
                                                             YControl* owner, const YTextEntryOptions& options) {
    const YCursorOverride cursor(std::nullopt);
    auto dialog = std::make_unique<YEditTextDialog>(owner, std::move(prompt), text, options);
    // `onEntered` must hold a function, since an empty one throws when the user confirms.
    dialog->onTextEntered.Add(
        [onEntered = std::move(onEntered)](const YOnStringParams& entered) { onEntered(entered.text); });
    dialog->ShowNonModal(owner);
    return dialog;
}

std::unique_ptr<YEditTextDialog> ShowMultiLineTextEntryDialog(YContent prompt, const YString& text,
                                                              std::function<void(const YString&)> onEntered,
                                                              YControl* owner, YTextEntryOptions options) {
    options.multiLine = true;
    return ShowTextEntryDialogNonModal(std::move(prompt), text, std::move(onEntered), owner, options);
}

void ShowTextEntryFor(YControl& control, YTextEntryRequest request) {
    YControl& window = control.GetRoot();
    KeptTextDialog::Slot& dialog = KeptTextDialog::GetSlot(window);
    // The new dialog is complete before the assignment destroys the one it replaces. It reads the
    // request here, so `onAccept` may be moved out only afterwards.
    dialog = std::make_unique<KeptTextDialog>(dialog, window, request);
    if (request.onAccept)
        dialog->onTextEntered.Add(
            &control, [accept = std::move(request.onAccept)](const YOnStringParams& entered) { accept(entered.text); });
    dialog->ShowNonModal(&window);
}
