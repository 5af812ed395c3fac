/*
 * Opens the presets menu directly and through the caption button, picks rows by their text, and
 * checks the loaded level, the file and the returned value. The menu holds up its caller until it
 * closes, so each choice is queued before the menu is shown, followed by the input for the dialog
 * that the choice opens. A second fixture draws the bar, the window and the menu at two scales.
 */
#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "editors/presets/YPresetsMenu.h"
#include "editors/presets/tests/PresetUIFixture.h"
#include "gui/toolkit/menus/YMenu.h"

#include <cstdlib>
#include <map>

namespace {

constexpr char kMenuDocument[] = R"(<Testpresets>
  <preset name="Warm vocal" level="1"/><Directory Name="Drums"><preset name="Kick" level="3"/></Directory>
  <preset name="" level="2"/><preset name="Bright guitar" level="4"/>
</Testpresets>)";

class PresetMenu : public PresetUIFixture {
protected:
    /// The rows of the menu that is open, and then the choice of one of them.
    void Choose(const YString& row, YString* rows = nullptr) {
        // Runs once the menu is on top; the cast throws if something else is. The string behind
        // rows is written only then, so it must live until the menu has closed.
        desktop.Queue([this, row, rows] {
            auto& menu = dynamic_cast<YMenu&>(Top());
            // The commands are known by their values, since their texts are mark-up.
            const std::map<int, YString> commands{{100001, "Add"}, {100000, "Edit"}, {-1, "Close"}};
            YString shown;
            int index = -1;
            for (int i = 0; i < menu.GetItemCount(); ++i) {
                const YMenuItem& item = menu.GetItem(i);
                // A command's value counts only in the last three rows, so a preset whose row has
                // the same value is still listed by its text. With three presets there are six
                // rows, and the commands are looked for from row 3 on.
                const YString text = commands.contains(item.value) && i >= menu.GetItemCount() - 3
                                         ? commands.at(item.value)
                                         : item.GetText();
                shown += text + "|";
                // The first match wins, so of two rows with the same text the upper one is chosen.
                if (text == row && index < 0)
                    index = i;
            }
            if (rows)
                *rows = shown;
            if (index < 0)
                throw std::runtime_error("no menu row " + row.ToUTF8());
            menu.SetSelected(index);
            desktop.PressKey(YKey::Return);
        });
    }
    // In these tests the result is true for Edit alone; loading, adding, closing and Escape give
    // false.
    bool Show() { return ShowPresetsMenu(manager, owner, "Edit help", "Close help"); }
};

TEST_F(PresetMenu, OffersTheRootPresetsAndItsThreeCommands) {
    WriteDocument(kMenuDocument);
    YString rows;
    Choose("Bright guitar", &rows);
    EXPECT_FALSE(Show());
    // Kick is absent because it lies in a folder, and the preset with the empty name gets a
    // substitute text.
    EXPECT_EQ(rows, "Warm vocal|Unnamed preset|Bright guitar|Add|Edit|Close|");
    EXPECT_EQ(level, 4);
    // Loading from the menu leaves the index that the bar steps from.
    EXPECT_EQ(manager.GetCurrentPresetIndex(), 0);

    Choose("Add");
    // Queued after the choice of Add, since the name dialog opens only once that row has been
    // taken.
    Enter("Dark pad");
    level = 6;
    EXPECT_FALSE(Show());
    // The two blanks in the middle mark the nameless preset, which adds only its separator. The
    // new preset lands at the end of the root.
    EXPECT_EQ(Names(ReadDocument()), "Warm vocal  Bright guitar Dark pad Drums(Kick)");
    Choose("Close");
    EXPECT_FALSE(Show());
    // The owner failing to store is shown, and the file stays as it was.
    const YBytes before = YFile::Load(path);
    level = -1;
    Choose("Add");
    Enter("Broken");
    Answer("Close");
    EXPECT_FALSE(Show());
    EXPECT_EQ(messages, std::vector<YString>{"The owner failed."});
    EXPECT_EQ(YFile::Load(path), before);
    Choose("Edit");
    EXPECT_TRUE(Show());
    // Only the choice of "Bright guitar" loaded anything; neither Add nor Edit calls the load
    // callback.
    EXPECT_EQ(loads, 1);
}

TEST_F(PresetMenu, InMenuModeTheButtonOpensTheWindowWhenAskedOrWithoutADocument) {
    CreatePresetBar(owner, manager, {.full = false, .menuMode = true});
    EXPECT_EQ(owner.GetOwnedObjects().size(), 1u);
    // No choice is queued here: without a document the button goes straight to the window.
    ClickCaptionButton("presetbutton");
    // The window was not opened through Open, so lastWindow is set by hand for Window() to find
    // it.
    ASSERT_NE(lastWindow = dynamic_cast<YPresetWindow*>(manager.GetAttachment() ? owner.FindTopOwnedWindow() : nullptr),
              nullptr);
    Window().CloseWindow();
    WriteDocument(kMenuDocument);
    Choose("Edit");
    ClickCaptionButton("presetbutton");
    EXPECT_TRUE(dynamic_cast<YPresetWindow*>(owner.FindTopOwnedWindow()));
}

/// The window, the menu and the bar, at two sizes. TAVOLIN_SCREENSHOTS names a folder for their pictures.
class PresetPictures : public PresetUIFixture, public testing::WithParamInterface<double> {
protected:
    PresetPictures() : PresetUIFixture(GetParam()) {}

    void Save(YControl& window, const char* name) {
        window.UpdateWindowNow();
        const YBitmap picture = desktop.Screenshot(window);
        // This is the check that remains when no folder is given and nothing is saved.
        EXPECT_GT(picture.GetWidth(), 0);
        // The scale ends up in the name as a percentage, so at 2.0 the window is saved as
        // "presetwindow-200.png" and the two sizes do not overwrite each other.
        if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
            picture.SavePNG(Format("{0}/{1}-{2}.png", YString(folder), YString(name), int(GetParam() * 100)));
    }
};

TEST_P(PresetPictures, OfTheWindowTheMenuAndTheBar) {
    WriteDocument(kMenuDocument);
    manager.SetCurrentPresetIndex(3);
    CreateRandomButton(owner, manager);
    CreatePresetBar(owner, manager);
    Save(owner, "presetbar");
    Save(Open(), "presetwindow");
    Window().CloseWindow();
    // The picture has to be taken from the queue, while the call below is still waiting for the
    // menu. Escape then closes the menu and lets that call return.
    desktop.Queue([this] {
        Save(Top(), "presetsmenu");
        desktop.PressKey(YKey::Escape);
    });
    EXPECT_FALSE(ShowPresetsMenu(manager, owner,
                                 TranslateString("Shows a preset editor providing additional features."),
                                 TranslateString("Closes this menu.")));
}

INSTANTIATE_TEST_SUITE_P(Scales, PresetPictures, testing::Values(1.0, 2.0));

} // namespace
