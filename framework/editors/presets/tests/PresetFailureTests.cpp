/*
 * Feeds damaged files, odd documents and a failing owner to the preset window, the menu-mode
 * button and the manager, then checks which messages came up and what is left on disk. Replies to
 * dialogs are queued before the call or click that raises them, so their order in a test is the
 * order in which the dialogs appear.
 */
#include "editors/presets/YPresetsMenu.h"
#include "editors/presets/tests/PresetUIFixture.h"

namespace {

using PresetFailures = PresetUIFixture;

constexpr char kDocument[] = R"(<Testpresets><preset name="Warm" level="1"/>
<Directory Name="Drums"><preset name="Kick" level="3"/></Directory></Testpresets>)";

// Takes the file as it lies on disk. Comparing parsed documents would miss a rewrite that changes
// only the layout of the text.
YString ReadBytes(const YString& path) {
    const YBytes bytes = YFile::Load(path);
    return YString::FromNarrowBuffer({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

TEST_F(PresetFailures, AnUnreadableDocumentIsReportedAndNeverWrittenOver) {
    for (const char* damaged : {"<Testpresets><preset name=\"Warm\"", "\x01\x02 not XML", ""}) {
        YFile::CreatePath(ExtractDirectory(path));
        // The length comes from strlen, so a sample cannot contain a zero byte.
        YFile::Save(path, YByteSpan(reinterpret_cast<const uint8_t*>(damaged), strlen(damaged)));
        messages.clear();
        Answer("Close");
        EXPECT_EQ(OpenPresetWindow(manager, owner), nullptr);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].StartsWith("The presets file \"" + path + "\" could not be read"))
            << messages[0].ToUTF8();

        // The menu sends the user to the window, which says so; the bar's previous and next do nothing.
        Answer("Close");
        CreatePresetBar(owner, manager, {.menuMode = true});
        ClickCaptionButton("presetbutton");
        // One message from the direct call and one from the click; the list is cleared at the
        // start of each round.
        EXPECT_EQ(messages.size(), 2u);
        EXPECT_FALSE(manager.LoadRelativePreset(1));
        EXPECT_THROW(manager.AddPreset([](const YString&) { return YString("New"); }), YException);
        EXPECT_EQ(ReadBytes(path), damaged);
        // ClickCaptionButton takes the first record with a matching name, so a bar left over from
        // this round could be clicked in the next.
        owner.ClearOwnedObjects();
    }
}

TEST_F(PresetFailures, AFolderNamedNothingAndABadExchangeDateStillOpen) {
    WriteDocument(R"(<Testpresets LastOnlineExchange="yesterday"><Directory><preset name="Lost"/></Directory>
                     </Testpresets>)");
    manager.takesPartInExchange = true;
    kOnlinePresetExchangeSwitch.Set(true);
    Open();
    // SelectFolder throws if no row matches, so this also checks that the folder without a Name
    // attribute got a row.
    SelectFolder("");
    EXPECT_EQ(ListedNames(), "Lost");
}

TEST_F(PresetFailures, TheOwnerFailingLeavesThePresetAsItWas) {
    WriteDocument(kDocument);
    const YString before = ReadBytes(path);
    Open();
    // A negative level makes the fixture's store callback throw, for the replace as well as for
    // the add below.
    level = -1;
    SelectRow("Warm");
    Answer("Yes");
    Answer("Close");
    Click(PresetButton("replace"));
    Enter("Broken");
    Answer("Close");
    Click(PresetButton("add"));
    EXPECT_EQ(messages, (std::vector<YString>{"Are you sure you want to replace selected preset?", "The owner failed.",
                                              "The owner failed."}));
    // The names are read from the topmost window, so the preset window must also have stayed open
    // through both failures.
    EXPECT_EQ(ListedNames(), "Warm");
    EXPECT_EQ(ReadBytes(path), before);
    // The next successful save writes the untouched preset.
    level = 5;
    Enter("Whole");
    Click(PresetButton("add"));
    EXPECT_EQ(Names(ReadDocument()), "Warm Whole Drums(Kick)");
    // The store callback writes -1 into its item before it throws. Had the replace worked on the
    // preset in place, this save would have written -1 instead of 1.
    EXPECT_EQ(YPresetTree::CopyPresetData(*YPresetTree::CollectPresets(ReadDocument())[0]).GetAttributeInt("level"), 1);
}

TEST_F(PresetFailures, APresetWithoutARowIsNeverTheOneSelected) {
    WriteDocument(R"(<Testpresets><preset level="8"/><preset name="Second" level="2"/><preset name="Third"/>
                     </Testpresets>)");
    // Index 1 is "Second", which is row 0 of the list because the nameless preset has no row.
    // Mixing up the two numberings would delete the wrong preset.
    manager.SetCurrentPresetIndex(1);
    Open();
    EXPECT_EQ(ListedNames(), "Second Third");
    Answer("Yes");
    Click(PresetButton("delete"));
    EXPECT_EQ(Names(ReadDocument()), "Third");
    // Names trims away the blank that a nameless preset adds, so only the count shows that it
    // survived: 3 - 1 = 2.
    EXPECT_EQ(YPresetTree::CollectPresets(ReadDocument()).size(), 2u);
}

} // namespace
