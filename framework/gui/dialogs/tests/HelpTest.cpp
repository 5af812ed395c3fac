#include "base/files/YFile.h"
#include "base/files/YPath.h"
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
        return ComposeHelpPage(control).text.Mid(GetHelpTagSets().GetLength());
    }
    static bool Has(const YString& text, const YString& part) { return text.Find(part) >= 0; }

    YLayout& column = owner.AddLayout<YLayoutVertical>();
    YStatic& label = column.Create<YStatic>("label", "Label");
    YStatic& silent = column.Create<YStatic>("silent", "Silent");
    YContainer& group = column.Create<YContainer>("group");
    YEdit& edit = group.AddLayout<YLayoutVertical>().Create<YEdit>("a/b");
};

TEST_F(Help, APageHasTheMeaningTheUsageOrAnOverview) {
    const YString lead = "<justify><s/></justify>";
    EXPECT_EQ(GetBody(label), lead + label.GetHelp());
    EXPECT_TRUE(GetBody(edit).StartsWith("<center invert=1 singleline=1><l2>Control meaning</l2></center>" + lead +
                                         edit.GetHelp() + "<p/><center"));
    EXPECT_TRUE(Has(GetBody(edit), "<li><control>Ctrl+A</control> selects the whole text.</li>"));
    EXPECT_TRUE(
        GetBody(owner).StartsWith(lead + label.GetHelp() + lead + edit.GetHelp() + "<p/><p><i><cgreen>Move mouse"));

    label.listedInOverview = group.helpOverview = false;
    EXPECT_EQ(GetBody(owner), "");
    edit.useParentHelp = true;
    group.SetHelp("The group.");
    EXPECT_EQ(ComposeHelpPage(edit).subject, &group);
    EXPECT_TRUE(Has(GetBody(edit), lead + "The group.<p/>"));
    EXPECT_TRUE(Has(GetBody(edit), "Edit control provides"));
}

TEST_F(Help, F1ShowsOnlyHelpThatThereIsAndTheButtonAlwaysAnswers) {
    std::vector<bool> browserButtons;
    const auto closeNextWindow = [&] {
        browserButtons.push_back(Top().Find("Generate"));
        Click("okbutton");
    };
    desktop.Queue(closeNextWindow);
    desktop.Queue(closeNextWindow);
    for (const YControl* control : {&silent, &label}) {
        desktop.MoveMouse(desktop.At(*control));
        desktop.PressKey(YKey::F1, YButtons::Ctrl);
    }
    owner.helpOverview = false;
    owner.OnHelpButtonClick();
    EXPECT_EQ(browserButtons, (std::vector{true, false}));
}

TEST_F(Help, TheManualHasASectionAndAPictureForEachControl) {
    const YString topics = CombinePath(YModule::GetGlobalDataPath(), EnsureModule().GetDocumentationName());
    YFile::CreatePath(topics);
    YFile::Save(CombinePath(topics, "DEND.txt"), [](YStream& file) { file.Write("The end.", 8); });
    const YTest::TemporaryFolder folder;
    const std::string stale = folder.Write("images/stale.png", "");
    owner.AddOwnedObject(std::make_unique<YCaptionButton>("bypass", "Bypass")).help = "<name>Bypass</name> skips.";
    WriteDocumentation(owner, folder.Path("manual.htm"));

    const YString page = folder.Read("manual.htm");
    EXPECT_TRUE(Has(page, "<h1>Tavolin Owner</h1>"));
    EXPECT_TRUE(Has(page, "<h3><img src=\"images/Tavolin Owner_group_ab.png\" />\nEntry</h3>\n<p>\n<span "
                          "class=\"name\">Entry</span> takes <span class=\"value\">text</span>.\n</p>"));
    EXPECT_TRUE(Has(page, ".png\" />\nBypass</h3>"));
    EXPECT_TRUE(Has(page, "<h2>Edit</h2>"));
    EXPECT_TRUE(page.EndsWith("The end.\n</body>\n"));
    EXPECT_FALSE(YFile::Exists(stale));
    YBitmap picture;
    picture.LoadPNG(folder.Path("images/controls/Tavolin Owner_group_ab.png"));
    EXPECT_TRUE(std::ranges::equal(picture.GetPixels(), desktop.Screenshot(edit).GetPixels()));
}

TEST_F(Help, TheMakersCommandsSpareWhatIsAlreadyInTheFolder) {
    const YTest::TemporaryFolder folder;
    YDocumentationSettings::Get().outputFolder = folder.Path();
    const std::string photo = folder.Write("images/photo.png", "");
    for (const char* answer : {"No", "Yes"}) {
        EXPECT_TRUE(YFile::Exists(photo));
        EXPECT_FALSE(YFile::Exists(folder.Path("manual.htm")));
        desktop.Queue([&] {
            desktop.PressKey('A', YButtons::Ctrl);
            desktop.Type("manual");
            desktop.PressKey(YKey::Return);
        });
        Answer(answer);
        SaveDocumentationAs(owner);
    }
    EXPECT_TRUE(Has(folder.Read("manual.htm"), "<h1>Tavolin Owner</h1>"));

    SaveWindowScreenshot(label);
    SaveWindowScreenshot(label);
    YBitmap second;
    second.LoadPNG(CombinePath(folder.Path(), EnsureModule().GetName() + "01.png"));
    EXPECT_EQ(second.GetSize(), owner.GetSize());
    YDocumentationSettings::Get() = {};
}

TEST(HelpText, BecomesHTML) {
    YString text = "<P><shortcutnop>a</shortcutnop><shortcut>b</shortcut></p><l1>c</l1><l3><i>d</i></l3>";
    ConvertHelpTextToHTML(text);
    EXPECT_EQ(text,
              "<br /><span class=\"shortcutnop\">a</span><span class=\"shortcut\">b</span><h2>c</h2><h1><i>d</i></h1>");
}

} // namespace
