/*
 * Checks the help from its source texts to the written manual. The fixture shows a window in which
 * some controls have help and some have none; the tests compose pages from it, open help windows,
 * and write manuals and screenshots into temporary folders. Settings and topic files live in the
 * module's data and outlast a test, so tests that save settings remove them again at the end. The
 * last two tests need no window and look at the texts alone.
 */
#include "base/files/YFile.h"
#include "base/files/YPath.h"
#include "base/module/YConfiguration.h"
#include "base/module/YModule.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/dialogs/help/YDocumentationText.h"
#include "gui/dialogs/help/YDocumentationWriter.h"
#include "gui/dialogs/help/YHelpPage.h"
#include "gui/dialogs/tests/DialogFixture.h"
#include "gui/toolkit/edits/YEdit.h"
#include "tests/support/TemporaryFolder.h"

namespace {

class Help : public DialogFixture {
protected:
    Help() {
        label.SetHelp("<name>Label</name> labels.");
        edit.SetHelp("<name>Entry</name> takes <value>text</value>.");
        desktop.Open(owner);
    }

    static YString GetBody(YControl& control) {
        // Cuts off the tag definitions with which a page begins, so that the tests compare only
        // what follows.
        return ComposeHelpPage(control).text.Mid(GetHelpTagSets().GetLength());
    }
    static bool Has(const YString& text, const YString& part) { return text.Find(part) >= 0; }

    YLayout& column = owner.AddLayout<YLayoutVertical>();
    YStatic& label = column.Create<YStatic>("label", "Label");
    YStatic& silent = column.Create<YStatic>("silent", "Silent");
    YContainer& group = column.Create<YContainer>("group");
    // The slash cannot be part of a file name; the pictures of this control are therefore expected
    // under "ab".
    YEdit& edit = group.AddLayout<YLayoutVertical>().Create<YEdit>("a/b");
};

TEST_F(Help, APageHasTheMeaningTheUsageOrAnOverview) {
    const YString lead = "<justify><s/></justify>";
    // The label has no usage text, so its page is its help alone, without a heading.
    EXPECT_EQ(GetBody(label), lead + label.GetHelp());
    // An edit also explains its keys, so its page needs headings to tell the meaning from the
    // usage.
    EXPECT_TRUE(GetBody(edit).StartsWith("<center invert=1 singleline=1><l2>Control meaning</l2></center>" + lead +
                                         edit.GetHelp() + "<p/><center"));
    EXPECT_TRUE(Has(GetBody(edit), "<li><control>Ctrl+A</control> selects the whole text.</li>"));
    // The owner has no help of its own and lists that of the controls inside, in their order. The
    // silent one leaves no gap.
    EXPECT_TRUE(
        GetBody(owner).StartsWith(lead + label.GetHelp() + lead + edit.GetHelp() + "<p/><p><i><cgreen>Move mouse"));

    // The first flag takes out the label itself, the second what is inside the group. Nothing is
    // left, and the page is empty.
    label.listedInOverview = group.helpOverview = false;
    EXPECT_EQ(GetBody(owner), "");
    // The meaning now comes from the group, but the usage is still that of the edit.
    edit.useParentHelp = true;
    group.SetHelp("The group.");
    EXPECT_EQ(ComposeHelpPage(edit).subject, &group);
    EXPECT_TRUE(Has(GetBody(edit), lead + "The group.<p/>"));
    EXPECT_TRUE(Has(GetBody(edit), "Edit control provides"));
}

TEST_F(Help, F1ShowsOnlyHelpThatThereIsAndTheButtonAlwaysAnswers) {
    std::vector<bool> browserButtons;
    const auto closeNextWindow = [&] {
        // `Find` gives a pointer, which is stored as whether the button exists.
        browserButtons.push_back(Top().Find("Generate"));
        Click("okbutton");
    };
    // Two closers for two windows: one for the label and one for the help button. A window for the
    // silent control would use one up and upset the result.
    desktop.Queue(closeNextWindow);
    desktop.Queue(closeNextWindow);
    for (const YControl* control : {&silent, &label}) {
        desktop.MoveMouse(desktop.At(*control));
        desktop.PressKey(YKey::F1, YButtons::Ctrl);
    }
    // With no overview to show, the help button still has to open a window, but one without the
    // "Generate" button.
    owner.helpOverview = false;
    owner.OnHelpButtonClick();
    EXPECT_EQ(browserButtons, (std::vector{true, false}));
}

TEST_F(Help, TheManualHasASectionAndAPictureForEachControl) {
    const YString topics = CombinePath(YModule::GetGlobalDataPath(), EnsureModule().GetDocumentationName());
    YFile::CreatePath(topics);
    // The dash is written as UTF-8 bytes, so the end of the page shows whether topic files are
    // decoded as such.
    const std::string end = "The end \xE2\x80\x93 fin.";
    YFile::Save(CombinePath(topics, "DEND.txt"), [&](YStream& file) { file.Write(end.data(), end.size()); });
    const YTest::TemporaryFolder folder;
    // A caption button belongs to the window without being in its layout, and must get a section
    // as well.
    owner.AddOwnedObject(std::make_unique<YCaptionButton>("bypass", "Bypass")).help = "<name>Bypass</name> skips.";
    label.SetHelp(u"<name>Label</name> shows \u00B16 dB \u2013 \u201Cgain\u201D."_y);
    WriteDocumentation(owner, folder.Path("manual.htm"));

    const std::string bytes = folder.Read("manual.htm");
    const YString page = YString::FromUTF8(bytes);
    EXPECT_TRUE(Has(page, "encoding=\"utf-8\"?><html"));
    EXPECT_TRUE(Has(page, "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"));
    // Compared as raw bytes, before any decoding. The literal is split because the 6 would
    // otherwise be read as a further hexadecimal digit of the escape.
    EXPECT_NE(bytes.find("\xC2\xB1"
                         "6 dB \xE2\x80\x93 \xE2\x80\x9Cgain\xE2\x80\x9D."),
              std::string::npos);
    EXPECT_TRUE(Has(page, "<h1>Tavolin Owner</h1>"));
    // The picture's name joins the ids of the window, the group and the edit; layouts add nothing
    // to it.
    EXPECT_TRUE(Has(page, "<h3><img src=\"images/Tavolin Owner_group_ab.png\" />\nEntry</h3>\n<p>\n<span "
                          "class=\"name\">Entry</span> takes <span class=\"value\">text</span>.\n</p>"));
    EXPECT_TRUE(Has(page, ".png\" />\nBypass</h3>"));
    EXPECT_TRUE(Has(page, "<h2>Edit</h2>"));
    EXPECT_TRUE(page.EndsWith(u"The end \u2013 fin.\n</body>\n"_y));
    EXPECT_TRUE(Has(YString::FromUTF8(folder.Read("styles.css")), ".controltypeinfo"));
    YBitmap picture;
    picture.LoadPNG(folder.Path("images/controls/Tavolin Owner_group_ab.png"));
    // The picture in the "controls" folder must match the edit on the screen pixel for pixel.
    EXPECT_TRUE(std::ranges::equal(picture.GetPixels(), desktop.Screenshot(edit).GetPixels()));
}

TEST_F(Help, AManualReplacesOnlyThePicturesOfTheManualBeforeIt) {
    const YTest::TemporaryFolder folder;
    // These stand for files that the user keeps in the same folder. Each holds "mine", so a change
    // would show in the checks at the end.
    const std::string photo = folder.Write("images/photo.png", "mine"), style = folder.Write("styles.css", "mine");
    folder.Write("images/notes.txt", "mine");
    // A list that names what is not a picture of ours reaches nothing.
    const std::string outside = folder.Write("outside.png", "mine");
    // The writer goes by this list when it removes earlier pictures. The entries name a file
    // outside the folder, a text file and a picture that it did not make.
    folder.Write("images/pictures.txt", "../outside.png\nnotes.txt\nphoto\n");
    const auto write = [&] {
        WriteDocumentation(owner, folder.Path("manual.htm"));
        return folder.Read("manual.htm");
    };
    const std::string first = write();
    // A second run has to reuse the names. Had the old pictures stayed, the new ones would have
    // become "ab0", and the page would differ.
    EXPECT_EQ(write(), first);
    EXPECT_TRUE(YFile::Exists(folder.Path("images/Tavolin Owner_group_ab.png")));
    EXPECT_FALSE(YFile::Exists(folder.Path("images/Tavolin Owner_group_ab0.png")));
    EXPECT_FALSE(YFile::Exists(folder.Path("images/controls/Tavolin Owner_group_ab0.png")));
    EXPECT_EQ(folder.Read("images/photo.png"), "mine");
    EXPECT_EQ(folder.Read("images/notes.txt"), "mine");
    EXPECT_EQ(folder.Read("styles.css"), "mine");
    EXPECT_EQ(folder.Read("outside.png"), "mine");
}

TEST_F(Help, TheMakersFoldersAreKeptInTheConfiguration) {
    const YString data = EnsureModule().GetModuleDataPath();
    YDocumentationSettings settings = YDocumentationSettings::Load();
    // Without saved settings, all the paths lead to the module's data folder.
    EXPECT_EQ(settings.introFile, CombinePath(data, "GENDOC_INTRO.txt"));
    EXPECT_EQ(settings.outroFile, CombinePath(data, "GENDOC_OUTRO.txt"));
    EXPECT_EQ(settings.numberedFiles, CombinePath(data, "GENDOC_{0}.txt"));
    EXPECT_EQ(settings.outputFolder, data);

    const YTest::TemporaryFolder folder;
    // Only number 3 exists, and it has to get into the manual although the lower numbers are
    // missing.
    const YString intro = folder.Write("intro.txt", "<p>Intro</p>"), numbered = folder.Write("part3.txt", "<p>3</p>");
    settings.introFile = intro;
    settings.numberedFiles = folder.Path("part{0}.txt");
    settings.outputFolder = folder.Path();
    settings.Save();
    // Answers the save dialog: only a bare name is typed, so the folder has to come from the
    // settings and ".htm" from the dialog.
    desktop.Queue([&] {
        desktop.PressKey('A', YButtons::Ctrl);
        desktop.Type("manual");
        desktop.PressKey(YKey::Return);
    });
    SaveDocumentationAs(owner);
    const YString page = YString::FromUTF8(folder.Read("manual.htm"));
    EXPECT_TRUE(Has(page, "<body>\n<p>Intro</p>"));
    EXPECT_TRUE(Has(page, "<p>3</p>"));
    EXPECT_EQ(YDocumentationSettings::Load().introFile, intro);

    SaveWindowScreenshot(label);
    // The second screenshot must take the next number instead of replacing the first.
    SaveWindowScreenshot(label);
    YBitmap second;
    second.LoadPNG(CombinePath(folder.Path(), EnsureModule().GetName() + "01.png"));
    // The picture shows the whole window, although only the label was passed.
    EXPECT_EQ(second.GetSize(), owner.GetSize());
    // The configuration is shared by the tests, and the defaults checked at the start hold only
    // without this entry.
    SaveGlobalConfiguration([](YXMLItem& configuration) { configuration.RemoveChildrenNamed("Documentation"); });
}

TEST_F(Help, AScreenshotThatFailsLeavesNoWaitCursor) {
    const YTest::TemporaryFolder folder;
    YDocumentationSettings settings = YDocumentationSettings::Load();
    // The output folder is really a file, so nothing can be saved in it and the screenshot fails.
    settings.outputFolder = folder.Write("file", "");
    settings.Save();
    // Filled in while the message is open. It also starts out empty, so it is the message count
    // below that proves the step has run.
    std::optional<YStdCursor> shown;
    desktop.Queue([&] {
        shown = YWindows::GetInstance()->GetForcedCursor();
        messages.push_back(GetLabel("Info"));
        Click("Close");
    });
    SaveWindowScreenshot(label);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(YWindows::GetInstance()->GetForcedCursor());
    SaveGlobalConfiguration([](YXMLItem& configuration) { configuration.RemoveChildrenNamed("Documentation"); });
}

TEST(HelpText, EveryKeyThatTheEditorsAskForHasAText) {
    // The keys that the frame and the editors look up, and the name of every product.
    std::vector<YString> keys = {"FPresets",    "FChannelMode",   "FPluginSettings",     "FPluginRandom",
                                 "FUpsampling", "FAGC",           "FAuditionDifference", "FAHPresets",
                                 "FAHMorphing", "FActivePresets", "FMultiParameter",     "FModulator",
                                 "DTAGS",       "DBEGIN",         "DBEGINMAIN",          "DEND"};
    for (const char* product :
         {"YAnalyzer",   "YAutoPitch",   "YAutopan",       "YBandPass",         "YCompressor",     "YEqualizer",
          "YFlanger",    "YFreqShifter", "YLimiter",       "YLoudnessAnalyzer", "YNoiseGenerator", "YNotepad",
          "YOscillator", "YPhaser",      "YRingModulator", "YStereoExpander",   "YStereoScope",    "YTremolo",
          "YTuner",      "YUtility",     "YVibrato",       "YWaveShaper"})
        keys.push_back(product);
    for (const YString& key : keys) {
        const YString text = LoadDocumentation(key);
        EXPECT_GE(text.GetLength(), 40) << key.ToUTF8();
        // Keys with "D" are parts of the manual and need no name. The others begin with one that
        // is not empty: "<name>" has 6 characters, so an end tag found at 6 would enclose nothing.
        const bool isControlHelp = !key.StartsWith("D");
        EXPECT_TRUE(!isControlHelp || (text.StartsWith("<name>") && text.Find("</name>") > 6)) << key.ToUTF8();
    }
    // An unknown topic gives an empty text and does not throw.
    EXPECT_EQ(LoadDocumentation("NoSuchTopic"), "");
}

TEST(HelpText, BecomesHTML) {
    // Mixes the case of the tags, and has one tag whose name begins with that of another. Levels
    // run the other way in HTML: "l3" is the largest and becomes "h1", "l1" becomes "h2".
    YString text = "<P><shortcutnop>a</shortcutnop><shortcut>b</shortcut></p><l1>c</l1><l3><i>d</i></l3>";
    ConvertHelpTextToHTML(text);
    EXPECT_EQ(text,
              "<br /><span class=\"shortcutnop\">a</span><span class=\"shortcut\">b</span><h2>c</h2><h1><i>d</i></h1>");
}

} // namespace
