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
    EXPECT_FALSE(FolderButton("rename").IsEnabled());
    EXPECT_TRUE(PresetButton("load").IsEnabled());
    SelectFolder("Keys");
    EXPECT_EQ(ListedNames(), "");
    EXPECT_TRUE(FolderButton("rename").IsEnabled());
    EXPECT_FALSE(PresetButton("replace").IsEnabled());
    Top().UpdateWindowNow();
    desktop.Screenshot(Top()).SavePNG("/tmp/presetwindow.png");
}

} // namespace
