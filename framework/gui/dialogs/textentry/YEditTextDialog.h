#pragma once

#include "base/text/YCharFilter.h"
#include "gui/controls/YDialogHooks.h"
#include "gui/controls/YWindow.h"

class YEdit;

struct YTextEntryOptions {
    bool showCancel = true;
    /// Without one, the window has no caption bar.
    YString title{};
    YCharFilter::Interface filter = YCharFilter::AllFilter;
    bool password = false;
    bool multiLine = false;
};

/// Asks for a text: a prompt, unless that is empty, an edit, the on-screen keyboard and the buttons.
class YEditTextDialog : public YWindow {
public:
    YEditTextDialog(YControl* owner, YContent prompt, const YString& text, const YTextEntryOptions& options = {});

    /// Called, after `closeEvent`, when it is shown without a modal loop and the user confirms.
    YCallback<YOnStringParams> onTextEntered;

    YEdit& GetEditor() const { return *editor_; }

    void FireCloseEvent() override;

private:
    YEdit* editor_;
};

/// Modal. Replaces the text, and answers true, when the user confirms.
bool ShowTextEntryDialog(YContent prompt, YString& text, YControl* owner, const YTextEntryOptions& options = {});

/// These two return while the dialog is open. Deleting it closes it, without a call of `onEntered`.
[[nodiscard]] std::unique_ptr<YEditTextDialog>
ShowTextEntryDialogNonModal(YContent prompt, const YString& text, std::function<void(const YString&)> onEntered,
                            YControl* owner, const YTextEntryOptions& options = {});
[[nodiscard]] std::unique_ptr<YEditTextDialog>
ShowMultiLineTextEntryDialog(YContent prompt, const YString& text, std::function<void(const YString&)> onEntered,
                             YControl* owner, YTextEntryOptions options = {});

/// Serves a control that does not keep the dialog itself. Its window does, and has one at a time.
void ShowTextEntryFor(YControl& control, YTextEntryRequest request);
