/*
 * Exercises the manager, the tree functions and the file functions on small documents, with files
 * in the test's own folder. Tests set up a document, act on it and compare Summary, whose one
 * string shows order, names and exchange indices together. Where the data matters too, the "level"
 * attribute tells which preset reached the owner.
 */
#include "base/module/YModule.h"
#include "presets/tests/PresetFixture.h"

#include <set>

namespace {

using Presets = PresetFixture;

// Levels follow the numbering of CollectPresets, not the order in the text: the root's A and B
// come before C in F, and D in G comes last. The tags in capitals show that element names are
// matched without regard to case.
constexpr char kNested[] = R"(<any><DIRECTORY Name="F"><Directory Name="G"><preset name="D" level="4"/></Directory>
    <preset name="C" level="3" ExchangeIndex="2"/></DIRECTORY><PRESET name="A" level="1"/><other/>
    <preset name="B" compressed="">3C70206C6576656C3D2232222f3e</preset></any>)";

TEST_F(Presets, StepThroughEveryFolderAndForm) {
    EXPECT_FALSE(manager.LoadRelativePreset(1));
    WriteFile(path, kNested);
    // INT_MAX + 1 is 2147483648, a multiple of 4, so it lands on index 0. INT_MIN - 1 stays
    // negative even after 400 is added, and is raised to 0.
    const struct {
        int from, step, level;
    } cases[] = {{0, 1, 2}, {1, 1, 3}, {0, -1, 4}, {3, 1, 1}, {-450, 0, 1}, {INT_MAX, 1, 1}, {INT_MIN, -1, 1}};
    for (const auto& step : cases) {
        manager.SetCurrentPresetIndex(step.from);
        EXPECT_TRUE(manager.LoadRelativePreset(step.step));
        EXPECT_EQ(level, step.level);
        EXPECT_EQ(manager.GetCurrentPresetIndex(), step.level - 1);
    }
    EXPECT_FALSE(manager.LoadPresetAt(4));

    // If the draws are even, the chance that 100 of them miss one of the four is about one in a
    // trillion.
    std::set<int> drawn;
    for (int i = 0; i < 100 && manager.LoadRandomPreset(); ++i)
        drawn.insert(level);
    EXPECT_EQ(drawn.size(), 4u);
}

TEST_F(Presets, AreSavedCompressedWithNameAndExchangeIndexInSight) {
    WriteFile(path, kNested);
    std::vector<YString> proposals;
    level = 9;
    EXPECT_TRUE(manager.AddPreset([&](const YString& proposal) {
        proposals.push_back(proposal);
        // The empty answer is not taken, and the question comes again with an empty proposal.
        return proposals.size() == 1 ? "" : "New";
    }));
    EXPECT_EQ(proposals, (std::vector<YString>{"Preset 1", ""}));
    EXPECT_FALSE(manager.AddPreset([](const YString&) { return std::nullopt; }));
    // "New" now stands third, at the end of the root, so 3 is C, whose exchange index 2 must
    // survive the replacement.
    manager.SetCurrentPresetIndex(3);
    EXPECT_TRUE(manager.StoreCurrentPreset());

    const YXMLItem document = manager.LoadDocument();
    EXPECT_EQ(Summary(document), "A B New C:2 D");
    EXPECT_TRUE(document.HasSubItem("other"));
    std::vector<int> levels;
    for (const YXMLItem* preset : YPresetTree::CollectPresets(document)) {
        EXPECT_TRUE(preset->HasAttribute("compressed") && !preset->HasAttribute("level"));
        levels.push_back(YPresetTree::CopyPresetData(*preset).GetAttributeInt("level"));
    }
    EXPECT_EQ(levels, (std::vector{1, 2, 9, 9, 4}));
    // A, B and New; C and D lie in folders.
    EXPECT_EQ(LoadPluginPresets(manager).size(), 3u);
}

TEST_F(Presets, ANewUserMeetsTheFactoryPresetsAndKeepsThem) {
    constexpr std::string_view factory = R"(<x><preset name="Warm" level="1"/><Directory Name="More">
        <preset name="Hidden" level="7"/></Directory><preset name="Bright" level="2"/></x>)";
    YResourceContainer& resources = EnsureModule().GetGlobalResources();
    resources.AddResource("ypresets", {reinterpret_cast<const uint8_t*>(factory.data()), factory.size()});
    EXPECT_EQ(Summary(manager.LoadDocument()), "");
    manager.offersFactoryPresets = true;
    EXPECT_EQ(Summary(manager.LoadDocument()), "Warm Bright");
    EXPECT_TRUE(manager.LoadRelativePreset(1));
    EXPECT_EQ(level, 2);
    EXPECT_FALSE(YFile::Exists(path));
    // The first preset of the user's own goes beside them, and from then on the user's document counts.
    level = 5;
    EXPECT_TRUE(manager.AddPreset(Answer("Mine")));
    EXPECT_EQ(Summary(manager.LoadDocument()), "Warm Bright Mine");
    // With the module's presets gone, what is read can only come from the file.
    resources.Clear();
    EXPECT_EQ(Summary(manager.LoadDocument()), "Warm Bright Mine");
}

TEST_F(Presets, WithoutANameStayPlain) {
    level = 5;
    // An empty prompt function means no name, and a nameless preset keeps CompressPresets from
    // packing the document.
    manager.AddPreset({});
    EXPECT_EQ(manager.LoadDocument(), Parse(R"(<Testpresets><preset level="5"/></Testpresets>)"));
}

TEST_F(Presets, AreNeverLostToAFailure) {
    // Loading treats an unreadable file as empty and answers false; saving throws before it
    // reaches the file, whose size is checked to be the same.
    for (const char* damaged : {"", R"(<presets><preset name="A"/><preset na)"}) {
        WriteFile(path, damaged);
        EXPECT_FALSE(manager.LoadRelativePreset(0));
        EXPECT_THROW(manager.AddPreset(Answer("New")), YException);
        EXPECT_EQ(YFile::Load(path).size(), strlen(damaged));
    }
    YXMLItem preset = Parse(R"(<preset name="A" level="1"/>)");
    // The owner throws for a negative level, after it has already written to the replacement.
    level = -1;
    EXPECT_THROW(manager.ReplacePreset(preset), YException);
    EXPECT_EQ(preset.GetAttributeInt("level"), 1);

    WriteFile(path, R"(<presets><preset name="A"/><preset name="B" compressed="1">XY</preset></presets>)");
    EXPECT_THROW(manager.LoadRelativePreset(1), YException);
    EXPECT_EQ(manager.GetCurrentPresetIndex(), 0);
}

TEST_F(Presets, MoveInFromTheOlderPlaceOnceThereIsADocument) {
    const YString older = CombinePath(ExtractDirectory(ExtractDirectory(path)), "Testpresets.xml");
    WriteFile(older, kNested);
    manager.AddPreset(Answer("a"));
    // No document existed when AddPreset looked for one, so the merge failed and the older file
    // stayed.
    EXPECT_TRUE(YFile::Exists(older));
    // The older A loses to "a", and C's index 2 gives way to the stamp 0.
    EXPECT_EQ(Summary(manager.LoadDocument()), "a B:0 C:0 D:0");
    EXPECT_FALSE(YFile::Exists(older));
}

TEST_F(Presets, AreMixedFromTheRandomizerFolders) {
    // Each preset has a child of its own, so the children of a mixture tell how many presets went
    // into it.
    const auto makeFolder = [](const char* name, int count) {
        std::string xml = std::string("<Directory Name=\"") + name + "\">";
        for (int i = 0; i < count; ++i)
            xml += "<preset name=\"P\"><From" + std::to_string(i) + "/></preset>";
        return xml + "</Directory>";
    };
    // The lower-case "randomizer" is found too, and at most 2 of its 8 presets are mixed. A single
    // preset in "Randomizer" gives 0, without a turn to the 30 of "Any".
    const struct {
        std::string folders;
        int variety, mostSources;
    } cases[] = {{makeFolder("Any", 30), 30, 4},
                 {makeFolder("Any", 30) + makeFolder("randomizer", 8), 8, 2},
                 {makeFolder("Randomizer Multi", 6), 36, 4},
                 {makeFolder("Any", 30) + makeFolder("Randomizer", 1), 0, 0}};
    for (const auto& document : cases) {
        WriteFile(path, "<presets>" + document.folders + "</presets>");
        int mostSources = 0;
        for (int run = 0; run < 200; ++run) {
            // Otherwise the last case, which loads nothing, would count a mixture of the case
            // before.
            loaded.Clear();
            ASSERT_EQ(manager.RandomizeWithPresets(), document.variety);
            mostSources = std::max(mostSources, loaded.GetSubItems().GetCount() - loaded.HasSubItem("ActivePreset"));
        }
        EXPECT_EQ(mostSources, document.mostSources);
    }
}

TEST_F(Presets, MergeAddsByNameFolderByFolder) {
    YXMLItem target = Parse(R"(<mine><Directory Name="Drums"><preset name="Kick" level="1"/></Directory>
        <preset name="BASS" level="1"/><x/></mine>)");
    const YXMLItem source = Parse(R"(<theirs><preset name="Bass" level="2"/><preset name="Lead"/><preset name="Lead"/>
        <DIRECTORY Name="drums"><preset name="kick"/><preset name="Snare" ExchangeIndex="5"/></DIRECTORY>
        <Directory Name="Pads"><preset name="Warm" ExchangeIndex="5"/><Directory Name="Inner">
        <preset name="Deep"/></Directory></Directory></theirs>)");
    // Both Leads, Snare, Warm and Deep; Bass and kick are there already in another case.
    EXPECT_EQ(YPresetTree::MergePresets(target, source, 7), 5);
    // The target's own come first, then the new presets, then the new folders.
    EXPECT_EQ(Summary(target), "BASS Lead:7 Lead:7 Kick Snare:7 Warm:7 Deep:7");
    const auto& children = target.GetSubItems();
    EXPECT_EQ(children[children.GetCount() - 1]->GetAttribute("Name"), "Pads");
    EXPECT_EQ(target.FindSubItem("preset")->GetAttributeInt("level"), 1) << "a preset of the same name stays";
    EXPECT_EQ(YPresetTree::MergePresets(target, target, 7), 0);

    YXMLItem unchanged = target;
    // Each source fails at its only item, before anything is added.
    EXPECT_THROW(YPresetTree::MergePresets(target, Parse("<a><Directory/></a>"), 1), YException);
    EXPECT_THROW(YPresetTree::MergePresets(target, Parse(R"(<a><preset level="1"/></a>)"), 1), YException);
    EXPECT_EQ(target, unchanged);

    // Both forms of a preset give the same data.
    YXMLItem stored = Parse(R"(<d><preset name="P" level="3"><Inner a="1"/></preset></d>)");
    const YXMLItem plain = YPresetTree::CopyPresetData(*stored.FindSubItem("preset"));
    EXPECT_EQ(YPresetTree::CompressPresets(stored), 1);
    EXPECT_EQ(YPresetTree::CopyPresetData(*stored.FindSubItem("preset")), plain);
}

TEST_F(Presets, ABankReplacesAFolderOnlyWhenItIsSound) {
    const YString bank = folder.Path("bank.ypresets");
    YPresetFiles::ExportDirectory(Parse(kNested), bank);
    YXMLItem target = Parse(R"(<Directory Name="Mine"><preset name="Old"/></Directory>)");
    YPresetFiles::ImportDirectory(target, YPresetFiles::ReadBank(bank));
    EXPECT_EQ(Summary(target), "A B C:2 D");
    EXPECT_EQ(target.GetAttribute("Name"), "Mine");

    // In order: no XML, no preset or folder among the children, a folder without a name, and data
    // that cannot be decoded.
    for (const char* unsound : {"text", "<html><body/></html>", "<a><Directory/></a>",
                                R"(<a><preset name="A" compressed="1">00</preset></a>)"}) {
        WriteFile(bank, unsound);
        EXPECT_THROW(YPresetFiles::ReadBank(bank), YException) << unsound;
    }
}

} // namespace
