#pragma once

#include "gui/controls/YWindow.h"
#include "gui/controls/content/YContent.h"

class YEdit;
class YMultiLineEdit;

/// Lets the user write a note to the maker: an e-mail address to answer to, the note, OK and Cancel.
class YNoteWindow final : public YWindow {
public:
    struct Settings {
        YControl* owner = nullptr;
        YString name = u"note"_y;
        /// Empty for "Enter your note".
        YString caption{};
        /// Shown above the fields, unless it is empty.
        YContent info{};
    };

    explicit YNoteWindow(const Settings& settings);
    ~YNoteWindow() override;

    YEdit& GetEmailEdit() const { return *email_; }
    YMultiLineEdit& GetNoteEdit() const { return *note_; }

    /// Posts the note, and returns once the server has taken it. Throws `YException` for an empty note, before
    /// anything is sent, and for a failure, with the server's own message where it gave one.
    void SendNote(const YString& address, const YString& subject, const YString& token,
                  std::function<bool()> isCancelled = {}) const;

private:
    YEdit* email_;
    YMultiLineEdit* note_;
};

/// "Contact support": the note window over `owner`, then the note to the configured server, and what came of it.
/// Without a server, or without the number that signs notes, it says so and shows no window.
void ContactSupport(YControl& owner, const YString& productName);
