// Editing the editors' style from the main menu, in the style's configuration window.

#include "base/files/YFile.h"
#include "base/files/YPath.h"
#include "editors/colors/YColorButton.h"
#include "editors/frame/YMainMenu.h"
#include "editors/frame/YStyleConfiguration.h"
#include "editors/frame/tests/support/FrameFixture.h"
#include "gui/styles/YTexturedStyle.h"
#include "gui/toolkit/lists/YListBox.h"
#include "gui/toolkit/values/YControlValue.h"
#include "tests/support/TemporaryFolder.h"

namespace {

class StyleEditing : public YTest::FrameFixture {
protected:
    // By now the members below are set up, so the folder exists when the style is pointed at it.
    // The file has the ending of a definition but no valid content, so that it can be chosen and
    // then fails to load.
    StyleEditing() {
        style.SetDefinitionsFolder(Folder());
        definitions.Write("Broken.yrf", "YRF not a style at all");
    }

    // Works only inside the steps given to EditStyle, while the window is open; otherwise it
    // throws.
    static YTexturedStyleConfiguration& FindWindow() {
        for (YControl* shown : YControl::GetWindows())
            if (auto* window = dynamic_cast<YTexturedStyleConfiguration*>(shown))
                return *window;
        throw std::runtime_error("no style window");
    }
    static YListBox& Styles() { return *FindWindow().Find<YListBox>("styles"); }
    static void Choose(const YString& name) {
        Styles().SetSelected(Styles().FindItem(name), true);
        // The choice takes effect through messages, so these are handled before the caller looks
        // at the style.
        YControl::ProcessPendingMessages();
    }
    // Reads the file anew at each call, so it shows what has really been saved and not what the
    // editor has in memory.
    YXMLItem StoredSettings() const {
        YXMLItem stored;
        stored.LoadFromFile(YEditorModule::Get().GetStyleFileName());
        return stored;
    }
    /// Opens the window from the menu, and runs the steps in it.
    void EditStyle(std::function<void()> steps) {
        bool ran = false;
        // Queued before the menu command, which returns only when the window has closed. The steps
        // therefore have to end with ok or Escape.
        desktop.Queue([&] {
            steps();
            ran = true;
        });
        Frame().ShowMainMenu();
        Frame().GetMainMenu()->Run(YMainMenu::Command::Style);
        EXPECT_TRUE(ran);
    }

    YString Folder() const { return YString::FromUTF8(definitions.Path()); }

    YTest::TemporaryFolder definitions;
    // The window belongs to the base class and is complete before this is initialised. The cast to
    // a reference throws if the editor has another kind of style.
    YTexturedStyle& style = dynamic_cast<YTexturedStyle&>(window->GetStyle());
};

TEST_F(StyleEditing, AChosenStyleRestylesTheOpenEditorAndIsKeptForTheNextOnes) {
    // A point of the editor itself, outside the style's window, read before and after the choice.
    // It shows that the open editor was painted again and not only that the setting changed.
    const YColor before = desktop.GetPixel(YTest::Desktop::At(*window, {4, 60}));
    EditStyle([&] {
        Choose("Default (light)");
        EXPECT_EQ(style.GetSelectedName(), u"Default (light)"_y);
        EXPECT_NE(desktop.GetPixel(YTest::Desktop::At(*window, {4, 60})), before) << "the editor has its new look";
        desktop.Click(*FindWindow().Find("ok"));
    });
    EXPECT_EQ(StoredSettings().GetAttribute("Style"), u"Default (light)"_y);

    // Cancel, or closing the window, puts back the style of its opening.
    EditStyle([&] {
        Choose("Silver");
        EXPECT_EQ(style.GetSelectedName(), u"Silver"_y);
        desktop.PressKey(YKey::Escape);
    });
    EXPECT_EQ(style.GetSelectedName(), u"Default (light)"_y);
    EXPECT_EQ(StoredSettings().GetAttribute("Style"), u"Default (light)"_y);
}

TEST_F(StyleEditing, ABrokenDefinitionIsNeitherTakenNorRemembered) {
    const YString previous = style.GetSelectedName();
    EditStyle([&] {
        bool told = false;
        // Queued from within a step, as the message appears during Choose, while the style's
        // window is still open beneath it.
        desktop.Queue([&] {
            told = true;
            desktop.PressKey(YKey::Escape);
        });
        Choose("Broken");
        EXPECT_TRUE(told);
        EXPECT_EQ(style.GetSelectedName(), previous);
        EXPECT_EQ(Styles().GetCurrentItem()->GetText(), previous) << "the list shows what is in use";
        // Closes with ok on purpose: even then the file has to name the previous style, not the
        // broken one.
        desktop.Click(*FindWindow().Find("ok"));
    });
    EXPECT_EQ(StoredSettings().GetAttribute("Style"), previous);
}

TEST_F(StyleEditing, ASizeStepRescalesAndAFailedSaveIsReported) {
    EditStyle([&] {
        // Two steps of the value lead to a factor of 1.2, which has to reach the live style at
        // once and the file after ok.
        FindWindow().Find<YControlValue>("resizex")->Step(2);
        desktop.Advance(60);
        EXPECT_NEAR(style.GetSettings().resizeX, 1.2, 1e-6);

        bool told = false;
        desktop.Queue([&] {
            told = true;
            desktop.PressKey(YKey::Escape);
        });
        // The folders do not exist, so the file cannot be written and the failure has to be told.
        // The save after it goes to the existing folder and needs no step for a message.
        FindWindow().SaveDefinition(CombinePath(Folder(), "missing/folder/Mine.yrf"));
        EXPECT_TRUE(told);
        FindWindow().SaveDefinition(CombinePath(Folder(), "Mine.yrf"));
        EXPECT_TRUE(YFile::Exists(CombinePath(Folder(), "Mine.yrf")));
        desktop.Click(*FindWindow().Find("ok"));
    });
    EXPECT_NEAR(StoredSettings().GetAttributeDouble("ResizeX"), 1.2, 1e-6);
}

} // namespace

namespace {

TEST_F(StyleEditing, ABrokenOrMissingStyleFileGivesTheBuiltInStyle) {
    const YString file = YEditorModule::Get().GetStyleFileName();
    // Loads the settings and creates a style from scratch at each call, so every change to the
    // file is met as a newly opened editor would meet it.
    const auto styleFrom = [&] {
        return YTexturedStyle::Create(YEditorModule::Get().LoadStyleSettings(kSilverBlueStyle))->GetSelectedName();
    };
    EXPECT_EQ(styleFrom(), u"Silver (standard sliders)"_y) << "no file";
    YFile::Save(file, YBytes{'<', 'S', 't', 'y'});
    EXPECT_EQ(styleFrom(), u"Silver (standard sliders)"_y) << "a file cut short";
    // This file can be read, but names a style that cannot be had. Which style takes its place is
    // left open; it only has to have a name and not be the broken one.
    YXMLItem broken("StyleConfiguration");
    broken.SetAttribute("Style", "Broken");
    broken.SaveToFile(file);
    const YString chosen = styleFrom();
    EXPECT_NE(chosen, u"Broken"_y) << "a definition that is not there";
    EXPECT_FALSE(chosen.IsEmpty());
}

} // namespace

namespace {

TEST_F(StyleEditing, AColourShowsAtOnceAndCancelPutsItBack) {
    const YColor before = style.GetSettings().mainColors[2];
    const YColor orange = YColor::FromRGB(240, 120, 20, 220);
    EditStyle([&] {
        auto& button = *FindWindow().Find<YColorSelectButton>("maincoloreditor2");
        // Setting the colour and telling of the change are separate calls; the second one makes
        // the window hand the colour on to the style.
        button.SetColor(orange);
        button.FireChangeEvent();
        desktop.Advance(60);
        EXPECT_EQ(style.GetSettings().mainColors[2], orange) << "the style has taken it";
        desktop.PressKey(YKey::Escape);
    });
    EXPECT_EQ(style.GetSettings().mainColors[2], before);
}

} // namespace
