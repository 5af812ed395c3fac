/*
 * Builds the menu afresh at each Show and turns the value it closes with into an action on the
 * window, the frame or the plug-in. Build writes each row twice in the same order: into the YMenu,
 * and into entries_, which keeps text and help for callers. The number of a Command is its row's
 * result value, so the close handler only casts it back and passes it to Run. Run acts directly or
 * hands over to a helper here; web addresses, the support mail and the update check come from
 * YMakerServices.
 */
#include "editors/frame/YMainMenu.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "editors/frame/YEditorFrame.h"
#include "editors/frame/YMakerServices.h"
#include "editors/presets/YNoteWindow.h"
#include "editors/shell/YEditorModule.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/toolkit/menus/YMenu.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "plugin/parameters/YParameterSpec.h"

namespace {

using Command = YMainMenu::Command;

// Shared by the three mode rows, and kept untranslated because addFixed translates it when the
// menu is built.
constexpr char kEditorModeHelp[] =
    "Changes the editor mode for all instances of the plugin, the change may need restart of your host.";

// Translates the text itself, so callers pass the plain English message and not one they have
// translated already.
void Inform(const YString& text, YControl* owner) {
    ShowInformationMessage(YContent(TranslateString(text)), owner);
}

} // namespace

YMainMenu::YMainMenu(YEditorFrame& frame) : frame_(frame) {}

YMainMenu::~YMainMenu() = default;

// The new menu is built as a local and only then replaces menu_, so an exception from Build leaves
// the previous menu in place, though entries_ has been emptied by then. A member owns the menu
// because it is shown non-modally and has to outlive this call.
void YMainMenu::Show() {
    try {
        auto menu = std::make_unique<YMenu>(nullptr, "MixerModeMenu");
        Build(*menu);
        // Looks at menu_ and not at the local, which has been moved from by the time the menu is
        // shown. A negative result runs nothing, while 0 is a real choice, MIDISettings, hence the
        // test for >= 0. A result of 31 becomes Knobs.
        menu->closeEvent.Add(this, [this] {
            if (menu_ && menu_->GetResultValue() >= 0)
                Run(Command(menu_->GetResultValue()));
        });
        // Deletes the menu of the previous opening. It has to come before ShowNonModal, because
        // the close handler reads menu_.
        menu_ = std::move(menu);
        menu_->ShowNonModal(&frame_.GetWindow());
    } catch (const YException& failure) {
        ShowErrorMessage(YContent(failure.GetText()), &frame_.GetWindow());
    }
}

void YMainMenu::Close() {
    if (menu_)
        menu_->CloseChain();
}

void YMainMenu::Build(YMenu& menu) {
    const YEditorWindow& window = frame_.GetWindow();
    const YTavolinAudioEffectPlugin& plugin = frame_.GetPlugin();
    const YShellFeatures& shell = plugin.GetProduct().shell;
    // The rows below are appended, so the list must start empty to describe this menu alone.
    entries_.clear();
    // Expects help that is translated already, which lets Home and Mail support format an address
    // into theirs; addFixed is for help that is a plain literal.
    const auto add = [&](const char* text, YStdIcon icon, Command command, const YString& help) {
        menu.AddItem(TranslateString(text), icon, int(command));
        entries_.push_back({command, TranslateString(text), help});
    };
    const auto addSeparator = [&] {
        menu.AddSeparator();
        entries_.push_back({});
    };
    const auto addFixed = [&](const char* text, YStdIcon icon, Command command, const char* help) {
        add(text, icon, command, TranslateString(help));
    };

    if (shell.settingsEntry)
        addFixed("Settings", YStdIcon::Process, Command::Settings,
                 "Displays plugin processing settings defining mostly audio quality and performance.");
    if (plugin.GetControllers())
        addFixed("MIDI settings", YStdIcon::Process, Command::MIDISettings,
                 "Displays a setup for external MIDI controllers.");
    addFixed("Style", YStdIcon::Eye, Command::Style,
             "Shows a style configuration, which defines appearance and size of the plugin.");
    addSeparator();
    // One direction in which the window can be resized is enough for the row.
    if (window.resizable.x || window.resizable.y)
        addFixed("Set default editor size", YStdIcon::Process, Command::SetDefaultSize,
                 "Sets current size of the GUI as default for all new instances of this plugin.");
    addFixed("Reset default editor size and style", YStdIcon::Process, Command::ResetSizeAndStyle,
             "Reverts to original style and default size of the GUI.");
    if (shell.defaultSettingsEntry && plugin.GetFeatures().defaultSettings)
        addFixed("Set default settings", YStdIcon::Process, Command::SetDefaultSettings,
                 "Sets current settings as defaults which will be used everytime the plugin is open.");
    if (shell.editorModeEntries) {
        addSeparator();
        // The distance of a command from Sliders is the mode's number. With mode 1, Knobs gives 31
        // - 30 = 1 and is ticked, while Sliders gives 0 and Buttons 2, so they are not. Run
        // subtracts in the same way, so the three commands must stay consecutive and in the order
        // of YEditorMode.
        const int mode = int(window.GetEditorMode());
        for (const auto& [text, command] : {std::pair{"Sliders", Command::Sliders}, std::pair{"Knobs", Command::Knobs},
                                            std::pair{"Buttons", Command::Buttons}})
            addFixed(text, int(command) - int(Command::Sliders) == mode ? YStdIcon::CheckBoxOn : YStdIcon::CheckBoxOff,
                     command, kEditorModeHelp);
        addSeparator();
    }
    addFixed("Check for updates", YStdIcon::Process, Command::CheckForUpdates,
             "Checks Tavolin server for potential updates.");
    // The row is there without an address too: its help then says so, and choosing it leads to the
    // message that Run passes to OpenPage.
    const YString home = YMakerServices::GetProductPage(plugin.productName);
    add("Home", YStdIcon::Www, Command::Home,
        home.IsEmpty() ? TranslateString("Would open the maker's web site, but no address of it is configured.")
                       : FormatTranslated("Opens the web site of Tavolin, {0}, in your browser.", home));
    addFixed("Audio tutorials", YStdIcon::Www, Command::Tutorials, "Opens Tavolin audio processing tutorials page.");
    addFixed("Contact support", YStdIcon::Pencil, Command::ContactSupport, "Lets you write a message to Tavolin.");
    const YString mail = YMakerServices::GetSupportMail();
    add("Mail support", YStdIcon::Mail, Command::MailSupport,
        mail.IsEmpty()
            ? TranslateString("Would write to the maker's support, but no e-mail address of it is configured.")
            : FormatTranslated("Writes to Tavolin support at {0} with your mail program.", mail));
}

void YMainMenu::Run(Command command) {
    YEditorWindow& window = frame_.GetWindow();
    YTavolinAudioEffectPlugin& plugin = frame_.GetPlugin();
    // There is no default, so a number that is no Command does nothing.
    switch (command) {
    case Command::Style: return frame_.EditStyle();
    case Command::Home:
        return OpenPage(YMakerServices::GetProductPage(plugin.productName), "No web site of the maker is configured.");
    case Command::Tutorials:
        return OpenPage(YMakerServices::GetTutorialsPage(), "No tutorials page of the maker is configured.");
    case Command::ContactSupport: return ::ContactSupport(window, plugin.productName);
    case Command::MailSupport: return MailSupport();
    case Command::CheckForUpdates: return CheckForUpdates();
    case Command::Settings: return frame_.ShowSettingsWindow();
    case Command::SetDefaultSize:
        window.SetDefaultSizeToCurrent();
        return Inform("Default editor size has successfuly been set.", &window);
    case Command::SetDefaultSettings:
        if (plugin.SetDefaultSettingsToCurrent())
            return Inform("Default settings have successfuly been set.", &window);
        return ShowErrorMessage(YContent(TranslateString("The default settings could not be saved.")), &window);
    case Command::ResetSizeAndStyle: return ResetSizeAndStyle();
    case Command::Sliders:
    case Command::Knobs:
    case Command::Buttons:
        // Deletes the menu's window's controls, this menu's owner among them; nothing of ours runs afterwards.
        return window.SetEditorMode(YEditorMode(int(command) - int(Command::Sliders)));
    case Command::MIDISettings: window.OpenControllerEditor(); return;
    }
}

// An empty address fails the check in OpenWebPage just as a malformed one does, so callers need
// not test for it and both end in the same message.
void YMainMenu::OpenPage(const YString& address, const char* notConfigured) {
    if (!YMakerServices::OpenWebPage(address))
        Inform(notConfigured, &frame_.GetWindow());
}

void YMainMenu::CheckForUpdates() {
    YEditorWindow& window = frame_.GetWindow();
    const YString product = frame_.GetPlugin().productName;
    // Asked before connecting, because the service throws the same exception type for a missing
    // server as for a failed connection, and the message below blames the connection.
    if (YMakerServices::GetWebHost().IsEmpty())
        return Inform("No update server of the maker is configured, so there is nothing to ask.", &window);
    YMakerServices::UpdateReply reply;
    try {
        reply = YMakerServices::CheckForUpdates(product);
    } catch (const YException&) {
        return ShowErrorMessage(
            YContent(TranslateString("Couldn't connect to Tavolin server. Please check your internet connection.")),
            &window);
    }
    if (reply.newerVersion.IsEmpty())
        return Inform("No new updates have been found.", &window);
    // The browser is opened only after a yes; the page is on the same configured host that
    // answered the check.
    if (AskQuestion(YContent(FormatTranslated(
                        "There is a newer version {0} available. Would you like to proceed to the download page?",
                        reply.newerVersion)),
                    &window))
        YMakerServices::OpenWebPage(YMakerServices::GetUpdatePage(product));
}

void YMainMenu::MailSupport() {
    YEditorWindow& window = frame_.GetWindow();
    const YString address = YMakerServices::GetSupportMail();
    if (address.IsEmpty())
        return Inform("No e-mail address of the maker's support is configured.", &window);
    try {
        YFile::ComposeMailLink(address, frame_.GetPlugin().productName);
    } catch (const YException&) {
        // Run can be called without the menu ever having been shown, and then the window owns the
        // message. The cast gives both branches a common pointer type.
        Inform("Could not open your mail client. There is probably none configured in your system.",
               menu_ ? menu_.get() : static_cast<YControl*>(&window));
    }
}

void YMainMenu::ResetSizeAndStyle() {
    YEditorWindow& window = frame_.GetWindow();
    // A refusal leaves both the default size and the style file untouched.
    if (!AskQuestion(YContent(TranslateString("Are you sure you want to reset the default editor size and style?")),
                     &window))
        return;
    window.ResetDefaultSize();
    try {
        YFile::Delete(YEditorModule::Get().GetStyleFileName());
    } catch (const YException&) {
        // There was none.
    }
    Inform("Default editor size and style has successfuly been reverted to original settings. Please restart your "
           "host for the changes to take effect.",
           &window);
}
