#pragma once

#include "base/events/YEventTarget.h"
#include "base/text/YString.h"

#include <memory>
#include <optional>
#include <vector>

class YEditorFrame;
class YMenu;

/// The menu of the Settings caption button: the settings window, style and size, default settings, the editor mode of
/// all instances, and the maker's services. It is made anew at each opening.
class YMainMenu final : public YEventTarget {
public:
    enum class Command {
        MIDISettings = 0,
        Style = 1,
        Home = 10,
        ContactSupport = 11,
        MailSupport = 12,
        Tutorials = 13,
        CheckForUpdates = 15,
        Settings = 20,
        SetDefaultSize = 21,
        SetDefaultSettings = 22,
        ResetSizeAndStyle = 23,
        Sliders = 30,
        Knobs = 31,
        Buttons = 32,
    };

    /// A row of the menu as it was built last; a separator has no command.
    struct Entry {
        std::optional<Command> command;
        YString text, help;
    };

    explicit YMainMenu(YEditorFrame& frame);
    ~YMainMenu() override;

    void Show();
    /// Without telling anyone.
    void Close();
    /// Null until shown.
    YMenu* GetMenu() const { return menu_.get(); }
    const std::vector<Entry>& GetEntries() const { return entries_; }
    /// Carries out an item, as a choice in the menu does.
    void Run(Command command);

private:
    void Build(YMenu& menu);
    void CheckForUpdates();
    void MailSupport();
    void OpenPage(const YString& address, const char* notConfigured);
    void ResetSizeAndStyle();

    YEditorFrame& frame_;
    std::unique_ptr<YMenu> menu_;
    std::vector<Entry> entries_;
};
