#pragma once

#include "base/text/YString.h"
#include "gui/controls/content/YContent.h"

#include <functional>
#include <memory>

class YControl;

/// What a control asks of the text entry window.
struct YTextEntryRequest {
    YContent title{};
    YString text{};
    /// Null accepts every character.
    std::shared_ptr<const YCharFilter::Interface> filter{};
    /// Gets the confirmed text; not called once the owner is gone.
    std::function<void(const YString& text)> onAccept{};
};

/// The dialogs that controls open. They are built from controls, so the layer above fills these in.
/// Each is empty until then, and a caller goes without it.
struct YDialogHooks {
    static YDialogHooks& Get();

    /// `explicitRequest` is set for the help button, and clear for F1.
    std::function<void(YControl& control, bool explicitRequest)> showHelp;
    /// Writes the HTML manual of the control and all in it, and opens it.
    std::function<void(YControl& control)> writeDocumentation;
    std::function<void(YControl& control)> saveWindowScreenshot;
    /// Modal; true for yes.
    std::function<bool(YControl& owner, const YString& question)> askQuestion;
    /// Modal.
    std::function<void(YControl& owner, const YString& message)> showError;
    /// Not modal: returns while the window is open.
    std::function<void(YControl& owner, YTextEntryRequest request)> showTextEntry;
    /// Opens the on-screen keyboard for an edit.
    std::function<void(YControl& edit)> showKeyboard;
};
