/*
 * Drives the text entry dialogs and the on-screen keyboard through a desktop fixture, by typing
 * and by clicking controls by id. The modal dialog blocks its caller, so its input is queued
 * before the call, while the other dialogs return at once and are clicked afterwards. Results are
 * read from the text, the accept callbacks and the list of open windows.
 */
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/dialogs/tests/DialogFixture.h"
#include "gui/dialogs/textentry/YEditTextDialog.h"
#include "gui/dialogs/textentry/YKeyboardControl.h"

namespace {

class TextEntry : public DialogFixture {
protected:
    void ClickKeys(std::initializer_list<const char*> ids) {
        for (const char* id : ids)
            Click(id);
    }
};

TEST_F(TextEntry, OnlyAConfirmedTextIsTaken) {
    YString text = "old";
    desktop.Queue([&] {
        desktop.Type("dropped");
        Click("Cancel");
    });
    EXPECT_FALSE(ShowTextEntryDialog("Name", text, &owner));
    EXPECT_EQ(text, "old");
    Enter("new");
    EXPECT_TRUE(ShowTextEntryDialog("Name", text, &owner));
    EXPECT_EQ(text, "new");
}

TEST_F(TextEntry, TheKeyboardTypesWithItsThreeKindsOfCapitals) {
    YString entered;
    const auto dialog = ShowMultiLineTextEntryDialog(
        {}, {}, [&](const YString& text) { entered = text; }, &owner);
    // Automatic capitals are on at first: A begins the text and D follows "! ", so both are
    // capitals, while C follows a letter and E, past the line break, a digit. CapsLock then gives
    // F and G, and BackSpace removes the G. With capitals off, H stays small even after a question
    // mark.
    ClickKeys({"A", "B", "Spacebar", "C", "!", "Spacebar", "D", "1", "Enter", "E", "CapsLock", "F", "G", "BackSpace"});
    ClickKeys({"Tab", "NoCapsLock", "?", "H", "Ok"});
    EXPECT_EQ(entered, "Ab c! D1\neF\t?h");
}

TEST_F(TextEntry, TheKeyboardOffersWhatTheFilterAccepts) {
    const auto getKeys = [&](const YCharFilter::Interface& filter) {
        const YKeyboardControl keyboard(nullptr, "Keyboard", filter, false);
        YString keys;
        // A missing key adds nothing and a disabled one adds "_". Tab is missing throughout,
        // because the keyboard is made without it.
        for (const char* id : {"F", "G", "Spacebar", "7", ".", "-", "@", "Tab"})
            if (const YControl* key = keyboard.Find(id))
                keys += key->IsEnabled() ? id : "_";
        return keys;
    };
    EXPECT_EQ(getKeys(YCharFilter::AllFilter), "FGSpacebar7.-@");
    EXPECT_EQ(getKeys(YCharFilter::LettersFilter), "FG_");
    EXPECT_EQ(getKeys(YCharFilter::IntegerHexaFilter), "F__7__");
    EXPECT_EQ(getKeys(YCharFilter::IntegerFilter), "7_-");
    EXPECT_EQ(getKeys(YCharFilter::FloatFilter), "7.-");
}

TEST_F(TextEntry, AnEditsKeyboardStaysOnTheScreenAndWritesBack) {
    auto& edit = owner.AddLayout<YLayoutVertical>().Create<YEdit>("edit", "b");
    int changes = 0;
    edit.changeEvent.Add([&] { ++changes; });
    desktop.Open(owner);
    // Far off the screen, so that the keyboard has to be pushed back into the work area.
    owner.MoveToScreenPoint({5000, 5000});
    Click("Key");
    EXPECT_TRUE(YControl::GetWorkAreaOf(&owner).Contains(Top().GetRect().Moved(Top().GetScreenPosition())));
    Click("A");
    EXPECT_EQ(edit.GetText(), "b");
    Click("Close");
    EXPECT_EQ(edit.GetText(), "Ab");
    EXPECT_EQ(changes, 1);

    // The edit owns its keyboard window, so deleting the edit leaves just the owner window.
    Click("Key");
    owner.DeleteChild(edit);
    EXPECT_EQ(YControl::GetWindows().size(), 1u);
}

TEST_F(TextEntry, AControlsRequestReplacesTheLastAndEndsWithTheControl) {
    auto& control = owner.Create<YControl>();
    desktop.Open(owner);
    std::vector<YString> accepted;
    const auto request = [&](const char* text) {
        YDialogHooks::Get().showTextEntry(
            control, {.text = text, .onAccept = [&](const YString& entered) { accepted.push_back(entered); }});
    };
    request("first");
    request("second");
    EXPECT_EQ(YControl::GetWindows().size(), 2u);
    Click("Ok");
    request("third");
    Click("Cancel");
    request("fourth");
    // The dialog belongs to the window and stays open, but its accept callback goes with the
    // control, so this Ok adds nothing.
    owner.DeleteChild(control);
    Click("Ok");
    EXPECT_EQ(accepted, std::vector<YString>{"second"});
}

TEST_F(TextEntry, AWindowThatGoesTakesItsOpenDialogsAlong) {
    auto editor = std::make_unique<YWindow>(&owner, "Editor");
    auto& edit = editor->AddLayout<YLayoutVertical>().Create<YEdit>();
    desktop.Open(*editor);
    OpenKeyboard(edit);
    ShowTextEntryFor(edit, {});
    // Runs inside the modal loop below, which has to end with false although the window that owns
    // its dialog is gone.
    desktop.Queue([&] { editor.reset(); });
    YString text;
    EXPECT_FALSE(ShowTextEntryDialog({}, text, &edit));
    EXPECT_EQ(YControl::GetWindows(), std::vector<YControl*>{&owner});
}

} // namespace
