// The page of user controls that stands for the effect's editors outside the edit mode.

#include "base/streams/YMemoryStream.h"
#include "editors/frame/YUserControlsPage.h"
#include "editors/frame/tests/support/FrameFixture.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/values/YRotator.h"
#include "plugin/multiparameters/YMultiParameter.h"

namespace {

class UserControls : public YTest::FrameFixture {
protected:
    UserControls() : host(nullptr, "Host", "Host") {
        page = &host.Create<YUserControlsPage>("UserControls", *plugin);
        host.SetClientLayoutControl(page);
    }

    YMultiParameter& Multi(int index) { return (*plugin->GetMultiParameters())[index]; }
    void Name(int index, const char* name, const char* group = "",
              YMultiParameterMode mode = YMultiParameterMode::Normal) {
        Multi(index).name = name;
        Multi(index).group = group;
        Multi(index).mode = mode;
    }
    /// The names of the controls, row by row, with the group panels' names before their rows.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        const std::function<void(const YControl&)> walk = [&](const YControl& control) {
            for (const auto& layout : control.GetLayouts())
                for (const YControl* item : layout->GetItems()) {
                    if (!item->GetCaption().IsEmpty())
                        rows.push_back("[" + item->GetCaption().ToUTF8() + "]");
                    else if (item->GetID() == u"spacer"_y)
                        rows.push_back("-");
                    else if (!item->GetLayouts().empty() &&
                             dynamic_cast<const YLayoutHorizontal*>(item->GetLayouts().front().get())) {
                        std::string row;
                        for (const auto& cell : item->GetLayouts().front()->GetItems())
                            row += (row.empty() ? "" : " ") + cell->GetID().ToUTF8();
                        rows.push_back(row);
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
    Name(0, "*hidden");
    page->UpdateUserControls();
    EXPECT_TRUE(page->Find("NoEditor"));
    EXPECT_FALSE(page->Find("UserImagePanel")->IsVisible());
}

TEST_F(UserControls, RowsHoldTheRootOfTheCountAndGroupsStartAnew) {
    for (const auto& [index, name] : {std::pair{0, "One"}, {1, "Two"}, {2, "Three"}, {3, "Four"}})
        Name(index, name);
    page->UpdateUserControls();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"One Two", "Three Four"}));

    Name(3, "");
    page->UpdateUserControls();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"One Two", "Three"}));

    Name(0, "Drive", "B");
    Name(1, "Tone", "B");
    Name(2, "Boost", "A", YMultiParameterMode::Switch);
    page->UpdateUserControls();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"[A]", "Boost", "-", "[B]", "Drive Tone"}));
    EXPECT_TRUE(dynamic_cast<YButton*>(page->GetUserControl(2 + YUserControlsPage::kCount)));
    EXPECT_TRUE(dynamic_cast<YRotator*>(page->GetUserControl(0)));
    EXPECT_FALSE(page->GetUserControl(2));
    desktop.Open(host);
    YTest::Keep(desktop.Screenshot(host), "usercontrols-100");
}

TEST_F(UserControls, AKnobDrivesItsMultiparameterAndThePictureTravelsWithTheState) {
    Name(0, "Loudness");
    YParameterLink& link = Multi(0).links[0];
    link.Bind(*plugin, YTest::Gainer::kGain);
    link.enabled = true;
    Multi(0).links.UpdateRecords();
    page->UpdateUserControls();
    desktop.Open(host);

    auto& knob = dynamic_cast<YRotator&>(*page->GetUserControl(0));
    knob.SetNormalizedValue(0.75);
    desktop.Advance(60);
    EXPECT_NEAR(plugin->GetParameter(YTest::Gainer::kGain), 0.75, 1e-6);

    YBitmap picture({40, 30}, YColor::FromRGB(200, 30, 30));
    YMemoryStream png;
    picture.SavePNG(png);
    plugin->SetUserImage({png.GetBuffer().begin(), png.GetBuffer().end()});
    YTavolinAudioEffectPlugin other(YTest::kGainer);
    other.LoadState(plugin->SaveState());
    EXPECT_EQ(other.GetUserImage(), plugin->GetUserImage());
    page->UpdateUserControls();
    EXPECT_TRUE(page->Find("UserImagePanel")->IsVisible());
    EXPECT_THROW(plugin->SetUserImage(std::vector<uint8_t>(YTavolinAudioEffectPlugin::kMaxUserImageSize + 1)),
                 YException);
}

} // namespace
