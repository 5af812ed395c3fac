#include "editors/presets/tests/PresetUIFixture.h"

namespace {

using PresetWalk = PresetUIFixture;

/// Every step that a user takes through the window, the bar and a bank, each checked against the file.
TEST_F(PresetWalk, SavesOrganisesLoadsAndExchangesPresets) {
    // A first preset, from an empty start. Adding closes the window.
    level = 1;
    Open();
    EXPECT_EQ(ListedNames(), "");
    Enter("Warm");
    Click(PresetButton("add"));
    EXPECT_FALSE(Window().IsWindowShown());
    EXPECT_EQ(Names(ReadDocument()), "Warm");

    // A folder, a preset in it, and one more at the root.
    Open();
    Enter("Drums");
    Click(FolderButton("add"));
    EXPECT_EQ(ListedNames(), "");
    level = 3;
    Enter("Kick");
    Click(PresetButton("add"));
    Open();
    EXPECT_EQ(Get<YTreeControl>("tree").GetFocusedItem()->GetText(), "Drums");
    EXPECT_EQ(ListedNames(), "Kick");
    EXPECT_EQ(manager.GetCurrentPresetIndex(), 1);
    SelectFolder("Default");
    level = 2;
    Enter("Bright");
    Click(PresetButton("add"));
    EXPECT_EQ(Names(ReadDocument()), "Warm Bright Drums(Kick)");

    // Renaming, and a folder made and deleted with what it holds.
    Open();
    SelectFolder("Drums");
    Enter("Beats");
    Click(FolderButton("rename"));
    Enter("Spare");
    Click(FolderButton("add"));
    level = 9;
    Enter("Loose");
    Window().AddPresetToFolder();
    Open();
    SelectFolder("Spare");
    Answer("No");
    Click(FolderButton("delete"));
    EXPECT_EQ(Names(ReadDocument()), "Warm Bright Beats(Kick Spare(Loose))");
    Answer("Yes");
    Click(FolderButton("delete"));
    EXPECT_EQ(Get<YTreeControl>("tree").GetFocusedItem()->GetText(), "Beats");
    EXPECT_EQ(Names(ReadDocument()), "Warm Bright Beats(Kick)");

    // Load, replace and delete at the root.
    SelectFolder("Default");
    SelectRow("Warm");
    Click(PresetButton("load"));
    EXPECT_EQ(level, 1);
    EXPECT_TRUE(Window().IsWindowShown());
    level = 7;
    Answer("Yes");
    Click(PresetButton("replace"));
    EXPECT_FALSE(Window().IsWindowShown());
    EXPECT_EQ(manager.GetCurrentPresetIndex(), 0);
    level = 0;
    EXPECT_TRUE(manager.LoadPresetAt(0));
    EXPECT_EQ(level, 7);

    // The bar steps through every preset, folders included, wrapping round.
    CreateRandomButton(owner, manager);
    CreatePresetBar(owner, manager);
    std::vector<int> levels;
    for (int step = 0; step < 4; ++step) {
        ClickCaptionButton("presetnext");
        levels.push_back(level);
    }
    ClickCaptionButton("presetprevious");
    levels.push_back(level);
    EXPECT_EQ(levels, (std::vector{2, 3, 7, 2, 7}));
    const int loadsBefore = loads;
    ClickCaptionButton("Random");
    EXPECT_EQ(loads, loadsBefore + 1);
    // With Ctrl, the presets button loads a preset at random, and opens no window.
    ClickCaptionButton("presetbutton", YButtons::Ctrl);
    EXPECT_EQ(loads, loadsBefore + 2);
    EXPECT_EQ(owner.FindTopOwnedWindow(), nullptr);

    // A folder goes to a bank, which another owner's window takes in.
    Open();
    SelectFolder("Beats");
    YTest::TemporaryFolder banks;
    ChooseFile(banks.Path(), "beats");
    Click(FolderButton("export"));
    Window().CloseWindow();
    YPresetManager other("Other", YPresetOwner::Of([](YXMLItem&) {}, [](const YXMLItem&) {}));
    Open(&other);
    ChooseFile(banks.Path(), "beats");
    Answer("Yes");
    Click(FolderButton("import"));
    EXPECT_EQ(ListedNames(), "Kick");
    const YXMLItem imported = YPresetFiles::Read(other.GetPresetsFilePath());
    EXPECT_EQ(Names(imported), "Kick");
    EXPECT_EQ(YPresetTree::CopyPresetData(*YPresetTree::CollectPresets(imported).at(0)).GetAttributeInt("level"), 3);
    EXPECT_TRUE(messages == (std::vector<YString>{
                                "Are you sure you want to delete selected folder including all presets and subfolders?",
                                "Are you sure you want to delete selected folder including all presets and subfolders?",
                                "Are you sure you want to replace selected preset?",
                                "This function will replace remove all presets in selected directory and replace them "
                                "with presets loaded from the file. Are you sure you want to continue?"}));
}

} // namespace
