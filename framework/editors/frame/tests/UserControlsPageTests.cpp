// The page of user controls that stands for the effect's editors outside the edit mode.

#include "base/events/YEventProcessor.h"
#include "base/files/YFile.h"
#include "base/streams/YMemoryStream.h"
#include "editors/frame/YUserControlsPage.h"
#include "editors/frame/tests/support/FrameFixture.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/dialogs/files/YFileDialog.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/lists/YListBox.h"
#include "gui/toolkit/values/YRotator.h"
#include "plugin/multiparameters/YMultiParameter.h"
#include "presets/YPresetFiles.h"

namespace {

// Holds the page in a plain window of its own, apart from the editor that the base fixture opens
// on the same plug-in. Both members go before the base's plug-in, which the page refers to.
class UserControls : public YTest::FrameFixture {
protected:
    // The host creates and owns the page, so the pointer kept here is good for as long as the host
    // lives.
    UserControls() : host(nullptr, "Host", "Host") {
        page = &host.Create<YUserControlsPage>("UserControls", *plugin);
        host.SetClientLayoutControl(page);
    }

    // This is a reference into the plug-in itself. Writing through it does not tell the page, so a
    // test calls UpdateUserControls after its changes.
    YMultiParameter& Multi(int index) { return (*plugin->GetMultiParameters())[index]; }
    // All three fields are written each time, so the defaults also clear a group or a mode left by
    // an earlier call for the same index.
    void Name(int index, const char* name, const char* group = "",
              YMultiParameterMode mode = YMultiParameterMode::Normal) {
        Multi(index).name = name;
        Multi(index).group = group;
        Multi(index).mode = mode;
    }
    /// The names of the controls, row by row, with the group panels' names before their rows.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        // A std::function, since the lambda has to call itself for nested controls.
        const std::function<void(const YControl&)> walk = [&](const YControl& control) {
            for (const auto& layout : control.GetLayouts())
                for (const YControl* item : layout->GetItems()) {
                    // A caption is tested first: a captioned panel adds its name and is then
                    // walked like other containers, which puts its rows after it.
                    if (!item->GetCaption().IsEmpty())
                        rows.push_back("[" + item->GetCaption().ToUTF8() + "]");
                    else if (item->GetID() == u"spacer"_y)
                        rows.push_back("-");
                    else if (!item->GetLayouts().empty() &&
                             dynamic_cast<const YLayoutHorizontal*>(item->GetLayouts().front().get())) {
                        // The row is read from the item's first layout: the cells' IDs joined by
                        // single spaces, as in "One Two".
                        std::string row;
                        for (const auto& cell : item->GetLayouts().front()->GetItems())
                            row += (row.empty() ? "" : " ") + cell->GetID().ToUTF8();
                        rows.push_back(row);
                        // A row's cells are already listed, so the walk does not go down into
                        // them.
                        continue;
                    }
                    walk(*item);
                }
        };
        walk(*page->Find("UserControlsPanel"));
        return rows;
    }

    YWindow host;
    YUserControlsPage* page;
};

TEST_F(UserControls, WithoutNamedMultiparametersTheresOnlyTheNotice) {
    // A name that begins with an asterisk does not count as named here: the page is expected to
    // show its notice all the same.
    Name(0, "*hidden");
    page->UpdateUserControls();
    EXPECT_TRUE(page->Find("NoEditor"));
    EXPECT_FALSE(page->Find("UserImagePanel")->IsVisible());
}

TEST_F(UserControls, RowsHoldTheRootOfTheCountAndGroupsStartAnew) {
    for (const auto& [index, name] : {std::pair{0, "One"}, {1, "Two"}, {2, "Three"}, {3, "Four"}})
        Name(index, name);
    page->UpdateUserControls();
    // Four controls have the root 2, so two stand in each row.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"One Two", "Three Four"}));

    // An empty name takes the control away. Three are left, whose root of about 1.73 still gives
    // two to a row, and the last row stays short.
    Name(3, "");
    page->UpdateUserControls();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"One Two", "Three"}));

    // The groups are given against their alphabetical order: B has the indices 0 and 1, A has 2.
    // The rows must come out with A first, and with one spacer that stands between the groups.
    Name(0, "Drive", "B");
    Name(1, "Tone", "B");
    Name(2, "Boost", "A", YMultiParameterMode::Switch);
    page->UpdateUserControls();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"[A]", "Boost", "-", "[B]", "Drive Tone"}));
    // Switches are looked up at their index plus kCount and knobs at the plain index.
    // Multiparameter 2 is a switch, so the plain index 2 finds nothing.
    EXPECT_TRUE(dynamic_cast<YButton*>(page->GetUserControl(2 + YUserControlsPage::kCount)));
    EXPECT_TRUE(dynamic_cast<YRotator*>(page->GetUserControl(0)));
    EXPECT_FALSE(page->GetUserControl(2));
    // The rows above are read from the layouts alone, so the host is opened no earlier than the
    // screenshot needs it.
    desktop.Open(host);
    YTest::Keep(desktop.Screenshot(host), "usercontrols-100");
}

TEST_F(UserControls, AKnobDrivesItsMultiparameterAndThePictureTravelsWithTheState) {
    Name(0, "Loudness");
    YParameterLink& link = Multi(0).links[0];
    // The link is bound and enabled before UpdateRecords, and all of that before the page builds
    // its knob.
    link.Bind(*plugin, YTest::Gainer::kGain);
    link.enabled = true;
    Multi(0).links.UpdateRecords();
    page->UpdateUserControls();
    desktop.Open(host);

    auto& knob = dynamic_cast<YRotator&>(*page->GetUserControl(0));
    // The value is normalised, as is the parameter it is compared with: 0.75 is three quarters of
    // the range, not a number of decibels.
    knob.SetNormalizedValue(0.75);
    desktop.Advance(60);
    EXPECT_NEAR(plugin->GetParameter(YTest::Gainer::kGain), 0.75, 1e-6);

    YBitmap picture({40, 30}, YColor::FromRGB(200, 30, 30));
    YMemoryStream png;
    picture.SavePNG(png);
    // The plug-in is given the encoded PNG, not the pixels, so the comparison after loading is
    // byte for byte.
    plugin->SetUserImage({png.GetBuffer().begin(), png.GetBuffer().end()});
    // A fresh plug-in has no picture of its own, so an equal one can have come from the loaded
    // state alone.
    YTavolinAudioEffectPlugin other(YTest::kGainer);
    other.LoadState(plugin->SaveState());
    EXPECT_EQ(other.GetUserImage(), plugin->GetUserImage());
    page->UpdateUserControls();
    EXPECT_TRUE(page->Find("UserImagePanel")->IsVisible());
    // One byte above the limit is enough to be refused.
    EXPECT_THROW(plugin->SetUserImage(std::vector<uint8_t>(YTavolinAudioEffectPlugin::kMaxUserImageSize + 1)),
                 YException);
}

/// The editor of a product with active presets, whose simple face holds the page.
class UserControlsInTheEditor : public YTest::FrameFixture {
protected:
    // The base has by now opened an editor on a plug-in made before the presets file was written.
    // Both are therefore made again once the file is there, with the same steps as in the base.
    explicit UserControlsInTheEditor(double size = 1) : FrameFixture(YTest::kGainer, size) {
        YXMLItem file("presets");
        file.AddSubItem("preset").SetAttribute("Name", "Soft");
        YPresetFiles::Write(file, YPresetFiles::GetPath("Gainerpresets.active"));
        // The window goes first, because it refers to the plug-in that the next line replaces.
        window.reset();
        plugin = std::make_shared<YTavolinAudioEffectPlugin>(YTest::kGainer);
        plugin->SetSampleRate(48000);
        plugin->InitProcessing();
        window = std::make_unique<YEditorWindow>(*plugin, "Editor");
        window->SetEditorOpen(true);
        desktop.Open(*window);
    }

    // The page is asked for at each call, since leaving the edit mode rebuilds it and a kept
    // reference could be stale. There must be a page: the pointer is not checked.
    YUserControlsPage& Page() const { return *window->GetUserControlsPage(); }
    /// Writes a file into the private folder and chooses it in the picture's file dialog.
    void Choose(const YString& name, YByteSpan bytes) {
        const YString folder = CombinePath(YFile::GetSystemPath(YSystemFolder::UserDocuments), "pictures");
        YFile::CreatePath(folder);
        YFile::Save(CombinePath(folder, name), bytes);
        // Queued before the click that opens the dialog, because it has to run while the dialog is
        // open. Folder and name are captured by value.
        desktop.Queue([this, folder, name] {
            auto& dialog = dynamic_cast<YFileDialog&>(*window->FindTopOwnedWindow());
            dialog.ChangeDirectory(folder);
            YListBox& list = dialog.GetSelector().GetList();
            list.SetSelected(list.FindItem(name), true);
            // Lets the events of the selection be handled before OK is clicked.
            YEventProcessor::GetGlobal().ProcessEvents();
            desktop.Click(*dialog.Find("ok"));
        });
        Click("ChooseUserImage");
    }
    static std::vector<uint8_t> Png(YSize size) {
        YMemoryStream png;
        YBitmap(size, YColor::FromRGB(40, 90, 160)).SavePNG(png);
        return {png.GetBuffer().begin(), png.GetBuffer().end()};
    }
};

TEST_F(UserControlsInTheEditor, TheSimpleFaceShowsThePageAndLeavingTheEditModeRebuildsIt) {
    // An assertion that ends the test, since Page() would otherwise dereference a null pointer.
    ASSERT_TRUE(window->GetUserControlsPage());
    EXPECT_TRUE(Page().IsVisible());
    EXPECT_TRUE(Page().Find("NoEditor"));

    Click("Edit");
    ASSERT_TRUE(plugin->activePreset.edit);
    (*plugin->GetMultiParameters())[0].name = "Loudness";
    (*plugin->GetMultiParameters())[1].name = "Punch";
    (*plugin->GetMultiParameters())[1].mode = YMultiParameterMode::Switch;
    // The full editor leaves its mode by the caption bar's switch.
    desktop.Click(CaptionButton("EditButton"));
    // The second round handles what the first one may have posted.
    for (int round = 0; round < 2; ++round)
        YEventProcessor::GetGlobal().ProcessEvents();
    ASSERT_FALSE(plugin->activePreset.edit);
    // The names were written straight into the plug-in and the test never calls
    // UpdateUserControls, so the missing notice shows that leaving the mode rebuilt the page.
    EXPECT_FALSE(Page().Find("NoEditor"));
    EXPECT_TRUE(dynamic_cast<YRotator*>(Page().GetUserControl(0)));
    EXPECT_TRUE(dynamic_cast<YButton*>(Page().GetUserControl(1 + YUserControlsPage::kCount)));
    EXPECT_FALSE(Get("RemoveUserImage").IsVisible()) << "no picture to remove";
}

TEST_F(UserControlsInTheEditor, ThePictureIsChosenFromAPNGFileAndKeptInTheState) {
    (*plugin->GetMultiParameters())[0].name = "Loudness";
    const std::vector<uint8_t> png = Png({160, 60});
    Choose("logo.png", png);
    // The plug-in keeps the file's own bytes; a picture decoded and encoded again could differ.
    EXPECT_EQ(plugin->GetUserImage(), png);
    EXPECT_TRUE(Get("UserImagePanel").IsVisible());
    EXPECT_TRUE(Get("RemoveUserImage").IsVisible());
    desktop.Advance(60);
    YTest::Keep(desktop.Screenshot(*window), "usercontrols-picture-100");

    YTavolinAudioEffectPlugin other(YTest::kGainer);
    other.LoadState(plugin->SaveState());
    EXPECT_EQ(other.GetUserImage(), png);

    // What is no PNG, or too large to keep in a state, leaves the picture as it was, and the user is told.
    const std::string text = "no picture";
    // Three ways to fail: text under a PNG name, a file with no bytes, and one that is a single
    // byte over the limit.
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> refused{
        {"text.png", {text.begin(), text.end()}},
        {"empty.png", {}},
        {"huge.png", std::vector<uint8_t>(YTavolinAudioEffectPlugin::kMaxUserImageSize + 1, 0x89)},
    };
    for (const auto& [name, bytes] : refused) {
        bool told = false;
        desktop.Queue([&] {
            told = window->FindTopOwnedWindow() != nullptr;
            desktop.PressKey(YKey::Return);
        });
        Choose(name, bytes);
        EXPECT_TRUE(told) << name;
        EXPECT_EQ(plugin->GetUserImage(), png) << name;
    }

    Click("RemoveUserImage");
    // An empty vector stands for having no picture.
    EXPECT_TRUE(plugin->GetUserImage().empty());
    EXPECT_FALSE(Get("UserImagePanel").IsVisible());
}

class LargeUserControlsInTheEditor : public UserControlsInTheEditor {
protected:
    // Runs the same setup with the style at twice its size.
    LargeUserControlsInTheEditor() : UserControlsInTheEditor(2) {}
};

TEST_F(LargeUserControlsInTheEditor, IsDrawnWithThePicture) {
    (*plugin->GetMultiParameters())[0].name = "Loudness";
    (*plugin->GetMultiParameters())[1].name = "Punch";
    (*plugin->GetMultiParameters())[1].mode = YMultiParameterMode::Switch;
    // Twice the 160 by 60 picture of the other test, in step with the doubled style.
    Choose("logo.png", Png({320, 120}));
    EXPECT_TRUE(Get("UserImagePanel").IsVisible());
    EXPECT_TRUE(Page().GetUserControl(1 + YUserControlsPage::kCount));
    YTest::Keep(desktop.Screenshot(*window), "usercontrols-picture-200");
}

} // namespace
