/*
 * Gives the preset tests a simulated desktop, an owner window and a manager whose presets carry a
 * single number. Saving copies level into the preset and loading copies it back, so a test sets
 * level, works the controls and then checks level, loads, messages or the file. Input for dialogs
 * goes through the desktop's queue: Answer, Enter and ChooseFile must be called before the click
 * that opens the dialog, and in the order in which the dialogs appear. Lookups start from the
 * topmost window and throw when nothing is found, which ends the test at the cause.
 */
#pragma once

#include "base/YException.h"
#include "base/events/YEventProcessor.h"
#include "base/files/YFile.h"
#include "base/module/YConfiguration.h"
#include "editors/presets/YPresetBar.h"
#include "editors/presets/YPresetWindow.h"
#include "gui/controls/YCaptionBar.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/dialogs/YDialogs.h"
#include "gui/dialogs/files/YFileDialog.h"
#include "gui/styles/tests/support/BuiltInStyle.h"
#include "gui/toolkit/edits/YEdit.h"
#include "gui/toolkit/lists/YListBox.h"
#include "gui/toolkit/trees/YTreeControl.h"
#include "presets/YPresetFiles.h"
#include "presets/YPresetManager.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

/// An owner whose settings are one number, "level", a window that the preset windows open over, and a user who
/// answers their dialogs.
class PresetUIFixture : public testing::Test {
protected:
    // The members exist before this body runs, so the owner can be filled first and opened on the
    // desktop last, with its content in place.
    explicit PresetUIFixture(double scale = 1) : desktop(YTest::BuiltInStyle("Default", scale)) {
        RegisterDialogs();
        owner.autoSaveState = false;
        owner.SetCaption("Editor");
        auto& body = owner.Create<YStatic>("body", YContent("Editor"));
        body.minimumClientSize = {600, 200};
        owner.SetClientLayoutControl(&body);
        desktop.Open(owner);
    }

    static YXMLItem Parse(const YString& xml) {
        YXMLItem item;
        item.LoadFromString(xml);
        return item;
    }
    // Takes well-formed XML only, since the text is parsed and written out again. Tests that need
    // a damaged file save raw bytes to path instead.
    void WriteDocument(const YString& xml) {
        YXMLItem document = Parse(xml);
        YPresetFiles::Write(document, path);
    }
    // Reads the file anew on each call. Pointers collected from the result are valid only as long
    // as that copy is kept.
    YXMLItem ReadDocument() const { return YPresetFiles::Read(path); }
    /// The names of all presets, in order, with "/" after those of each folder.
    static YString Names(const YXMLItem& folder) {
        // Each folder is written as its name with its content in brackets, after the presets
        // beside it: Warm and a folder Drums holding Kick give "Warm Drums(Kick)", even if the
        // folder comes first in the file. A nameless preset adds just a blank, which Trim removes
        // at either end.
        YString names;
        for (const YXMLItem* preset : folder.GetSubItems(YPresetTree::kPreset))
            names += preset->GetAttribute("name") + " ";
        for (const YXMLItem* child : folder.GetSubItems(YPresetTree::kFolder))
            names += child->GetAttribute("Name") + "(" + Names(*child).Trim() + ") ";
        return names.Trim();
    }

    YPresetWindow& Open(YPresetManager* of = nullptr) {
        // Without an argument the fixture's own manager is used; another one can be opened over
        // the same owner.
        YPresetWindow* window = OpenPresetWindow(of ? *of : manager, owner);
        if (!window)
            throw std::runtime_error("no preset window");
        window->UpdateWindowNow();
        return *(lastWindow = window);
    }
    /// The window opened last, which may have closed.
    YPresetWindow& Window() {
        // The pointer is not reset when the window closes, so a test can still ask it whether it
        // is shown.
        if (!lastWindow)
            throw std::runtime_error("no preset window");
        return *lastWindow;
    }
    YControl& Top() {
        // A dialog over the preset window becomes the top one, and the owner is the fallback when
        // nothing is open. The result changes as windows open and close, so it is asked for anew
        // each time.
        YControl* top = owner.FindTopOwnedWindow();
        return top ? *top : owner;
    }
    template <class Control = YControl>
    Control& Get(const YString& id) {
        auto* control = Top().Find<Control>(id);
        if (!control)
            throw std::runtime_error("no control " + id.ToUTF8() + " in " + Top().GetID().ToUTF8());
        return *control;
    }
    /// The button of that id under the tree, or under the list.
    YControl& FolderButton(const YString& id) { return *Get("tree").Find(id); }
    // Both sides have an "add" button, so the search begins at the tree or at the list instead of
    // at the window.
    YControl& PresetButton(const YString& id) { return *Get("listbox").Find(id); }
    YString ListedNames() {
        YString names;
        for (const YListBoxItem* row : Get<YListBox>("listbox").GetItems())
            names += row->GetText() + " ";
        return names.Trim();
    }
    void SelectFolder(const YString& name) {
        auto& tree = Get<YTreeControl>("tree");
        // Stops at the first item with that text, so a folder whose name occurs twice can be
        // reached only at its first place. The root goes by "Default".
        for (int index = 0; YTreeControl::Item* item = tree.GetItemByIndex(index); ++index)
            if (item->GetText() == name) {
                tree.SetFocusedItem(item);
                tree.EnsureVisible(item);
                // Goes to the window opened last, not to the topmost one, so lastWindow must be
                // set before a folder is selected.
                Window().Refresh();
                return;
            }
        throw std::runtime_error("no folder " + name.ToUTF8());
    }
    void SelectRow(const YString& name) {
        auto& list = Get<YListBox>("listbox");
        const int index = list.FindItem(name);
        if (index < 0)
            throw std::runtime_error("no row " + name.ToUTF8());
        list.SetSelected(index);
    }

    /// The next message is noted, and closed with that button.
    void Answer(const YString& button) {
        // With no message on top, the step queues itself again and tries later, so it can be
        // queued well before the message appears.
        desktop.Queue([this, button] {
            // A window that is closing may still be on top for a step.
            if (!Top().Find<YStatic>("Info"))
                return Answer(button);
            // The text is noted before the click, because the click closes the dialog that holds
            // it.
            messages.push_back(Get<YStatic>("Info").GetContent()->GetText());
            desktop.Click(Get(button));
        });
    }
    /// The next text entry dialog gets that text in place of its own.
    void Enter(const YString& text) {
        // The keys go to whatever has the focus when the step runs. Selecting all first keeps the
        // typed text from being added to the name already there.
        desktop.Queue([this, text] {
            desktop.PressKey('A', YButtons::Ctrl);
            desktop.Type(text);
            desktop.PressKey(YKey::Return);
        });
    }
    void Click(YControl& control) { desktop.Click(control); }
    /// Clicks a caption button of the owner window.
    void ClickCaptionButton(const YString& name, uint8_t modifiers = 0) {
        owner.UpdateWindowNow();
        for (const auto& record : owner.GetOwnedObjects())
            if (record->name == name) {
                // A record can be found without having a button in the caption bar, which is
                // reported apart from a missing record.
                YControl* button = YCaptionBar::Find(owner)->GetSpecialCaptionButton(*record);
                if (!button)
                    throw std::runtime_error("caption button not shown: " + name.ToUTF8());
                desktop.Click(*button, YTest::Screen::Button::Left, modifiers);
                // The bar posts the click, and the record posts its event.
                for (int round = 0; round < 2; ++round)
                    YEventProcessor::GetGlobal().ProcessEvents();
                return;
            }
        throw std::runtime_error("no caption button " + name.ToUTF8());
    }
    /// In a file dialog: goes to the folder and chooses the file, by typing its name or by clicking its row.
    void ChooseFile(const YString& folder, const YString& name) {
        desktop.Queue([this, folder, name] {
            auto& dialog = dynamic_cast<YFileDialog&>(Top());
            dialog.ChangeDirectory(folder);
            // A dialog with a "filename" edit gets the name typed in and confirmed with Return;
            // one without it gets the matching row selected and "ok" clicked.
            if (auto* edit = dialog.Find<YEdit>("filename")) {
                desktop.Click(*edit);
                desktop.PressKey('A', YButtons::Ctrl);
                desktop.Type(name);
                desktop.PressKey(YKey::Return);
            } else {
                YListBox& list = dialog.GetSelector().GetList();
                list.SetSelected(list.FindItem(name), true);
                // Lets the events posted by the selection run, so that the dialog knows the chosen
                // file before "ok" is clicked.
                YEventProcessor::GetGlobal().ProcessEvents();
                desktop.Click(*dialog.Find("ok"));
            }
        });
    }

    // The order of these members matters: the desktop is built before the owner and the manager,
    // and outlives both.
    YTest::Desktop desktop;
    YWindow owner{nullptr, "Tavolin Owner"};
    // Holds only the messages closed through Answer, oldest first. Nothing clears it between the
    // steps of a test.
    std::vector<YString> messages;
    YPresetWindow* lastWindow = nullptr;
    // The owner's whole state and the number of loads so far. Any level from 0 up can be saved; a
    // negative one makes saving fail.
    int level = 0, loads = 0;
    YPresetManager manager{"Test",
                           {[this](YXMLItem& preset) {
                                // Set before the check below, so even a failing save has already
                                // changed the item it was given.
                                preset.SetAttributeInt("level", level);
                                return level >= 0 ? true : throw YException("The owner failed.");
                            },
                            [this](const YXMLItem& preset) {
                                level = preset.GetAttributeInt("level");
                                ++loads;
                                return true;
                            }}};
    // Must stay below manager, since it is initialised from it.
    const YString path = manager.GetPresetsFilePath();
};
