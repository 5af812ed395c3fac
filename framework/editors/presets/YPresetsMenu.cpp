/*
 * Builds a modal menu from the presets at the root of a manager's document and turns the chosen
 * row into an action. Preset rows carry their index as their result and the fixed rows carry
 * command values, so one number tells what was chosen. Loading and adding happen here, while a
 * true answer leaves opening the preset window to the caller.
 */
#include "editors/presets/YPresetsMenu.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/text/YTranslation.h"
#include "base/xml/YXMLItem.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/dialogs/textentry/YEditTextDialog.h"
#include "gui/toolkit/menus/YMenu.h"
#include "presets/YPresetManager.h"

namespace {

// Kept clear of the preset rows, whose results count up from 0: the third preset answers 2, "Add"
// 100001 and closing -1.
enum MenuCommand { kEdit = 100000, kAdd = 100001, kClose = -1 };

} // namespace

// Answers no value when the prompt is cancelled, which differs from a confirmed empty name.
std::optional<YString> AskPresetName(YControl* parent, const YString& proposal) {
    YString name = proposal;
    if (!ShowTextEntryDialog(TranslateString("Enter name of the new preset"), name, parent))
        return std::nullopt;
    return name;
}

bool ShowPresetsMenu(YPresetManager& manager, YControl& control, const YString& editHelp, const YString& closeHelp,
                     const YPresetRowContent& rows) {
    YXMLItem document;
    try {
        document = manager.LoadDocument();
    } catch (const YException&) {
        return true;
    }
    // Without a document of the user's, the window is where to start.
    if (!document.HasSubItem(YPresetTree::kPreset) && !YFile::Exists(manager.GetPresetsFilePath()))
        return true;
    const YPresetRowContent& showRow = rows ? rows : YPresetRowContent(SetPresetCaption);
    YMenu menu;
    // These pointers lead into `document`, which therefore has to live until the chosen preset is
    // loaded.
    const std::vector<YXMLItem*> presets = document.GetSubItems(YPresetTree::kPreset);
    for (size_t index = 0; index < presets.size(); ++index) {
        YContent content;
        // A preset whose caption fails can still be chosen, from an empty row.
        showRow(*presets[index], content);
        menu.AddItem(std::move(content), int(index));
    }
    menu.AddItem(YMenuItem::WithDescription("Add", editHelp, YStdIcon::Add, kAdd));
    menu.AddItem(YMenuItem::WithDescription("Edit", editHelp, YStdIcon::Process, kEdit));
    menu.AddItem(YMenuItem::WithDescription("Close", closeHelp, YStdIcon::Close, kClose));
    menu.ShowModal(&control);

    // A menu dismissed without a choice counts as "Close", so its result is not mistaken for a
    // preset's index.
    const int chosen = menu.GetChosenItem() ? menu.GetResultValue() : kClose;
    if (chosen == kEdit)
        return true;
    if (chosen == kAdd)
        // A preset that could not be saved must not pass for saved.
        RunShowingErrors(&control, "ShowPresetsMenu", [&] {
            manager.AddPreset([&](const YString& proposal) { return AskPresetName(nullptr, proposal); });
        });
    else if (chosen >= 0 && chosen < std::ssize(presets))
        manager.LoadCompressedPreset(*presets[size_t(chosen)]);
    return false;
}
