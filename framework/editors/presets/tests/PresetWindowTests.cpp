/*
 * Checks what the preset window shows for each folder, which buttons it enables, how a row is
 * loaded and where the window opens the next time. The tests share one document with nested
 * folders and an empty one, and every preset has a different level, so the level alone tells which
 * preset was loaded.
 */
#include "editors/presets/tests/PresetUIFixture.h"

namespace {

using PresetWindow = PresetUIFixture;

constexpr char kWindowDocument[] = R"(<Testpresets>
  <preset name="Warm" level="1"/><preset name="Bright" level="2"/>
  <Directory Name="Drums"><preset name="Kick" level="3"/><Directory Name="Snares"><preset name="Rim" level="4"/>
  </Directory></Directory>
  <Directory Name="Keys"/>
</Testpresets>)";

TEST_F(PresetWindow, ShowsTheFoldersAndThePresetsOfTheSelectedOne) {
    WriteDocument(kWindowDocument);
    Open();
    EXPECT_EQ(ListedNames(), "Warm Bright");
    // The root is selected at first, and it cannot be renamed.
    EXPECT_FALSE(FolderButton("rename").IsEnabled());
    EXPECT_TRUE(PresetButton("load").IsEnabled());
    SelectFolder("Keys");
    EXPECT_EQ(ListedNames(), "");
    EXPECT_TRUE(FolderButton("rename").IsEnabled());
    // "Keys" holds no presets, so there is no row to replace.
    EXPECT_FALSE(PresetButton("replace").IsEnabled());
    Top().UpdateWindowNow();
    desktop.Screenshot(Top()).SavePNG("/tmp/presetwindow.png");
}

TEST_F(PresetWindow, ADoubleClickOrReturnOnARowLoadsItsPreset) {
    WriteDocument(kWindowDocument);
    Open();
    auto& list = Get<YListBox>("listbox");
    desktop.DoubleClick(YTest::Desktop::At(list, list.GetItemRectangle(1).Center()));
    // The load is posted, not run within the click, so level changes only once the events are
    // processed.
    YEventProcessor::GetGlobal().ProcessEvents();
    EXPECT_EQ(level, 2);
    list.SetSelected(0);
    // Return goes to the focused control, so the list needs the focus for the key to load row 0.
    list.SetFocus();
    desktop.PressKey(YKey::Return);
    YEventProcessor::GetGlobal().ProcessEvents();
    EXPECT_EQ(level, 1);
    EXPECT_EQ(manager.GetCurrentPresetIndex(), 0);
    EXPECT_TRUE(Window().IsWindowShown());
}

TEST_F(PresetWindow, OpensAgainWhereItWasUnlessAPresetWasLoadedSince) {
    WriteDocument(kWindowDocument);
    // With -1 no preset counts as current, which leaves the stored folder to decide where the
    // window opens.
    manager.SetCurrentPresetIndex(-1);
    Open();
    SelectFolder("Snares");
    Window().CloseWindow();
    Open();
    EXPECT_EQ(Get<YTreeControl>("tree").GetFocusedItem()->GetText(), "Snares");
    EXPECT_EQ(ListedNames(), "Rim");
    Window().CloseWindow();
    // The preset loaded last wins over the stored folder.
    manager.SetCurrentPresetIndex(1);
    Open();
    EXPECT_EQ(Get<YTreeControl>("tree").GetFocusedItem()->GetText(), "Default");
    EXPECT_EQ(Get<YListBox>("listbox").GetCurrentItem()->GetText(), "Bright");
}

} // namespace
