// One product's editor frame, built into a program of its own with the product's descriptor: its items are those of
// the table, and it is drawn at both sizes.

#include "base/module/YConfiguration.h"
#include "editors/frame/YMainMenu.h"
#include "editors/frame/YSettingsWindow.h"
#include "editors/frame/tests/support/FrameFixture.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/layouts/YLayout.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/menus/YMenu.h"
#include "tests/frame/FrameItemTable.h"

#include <algorithm>

namespace {

using Items = std::vector<std::string>;

// The table is static because the returned reference points into it. A product without a row
// throws, so the test fails instead of passing unchecked.
const YTest::FrameItems& FindRow() {
    static const auto table = YTest::GetFrameItemTable();
    const auto row = std::ranges::find(table, std::string_view(kProduct.name), &YTest::FrameItems::product);
    if (row == table.end())
        throw std::runtime_error("the table has no row for the product");
    return *row;
}

// Owned strings let the expected lists be compared directly with the collected ones.
Items ToItems(const std::vector<std::string_view>& views) {
    return {views.begin(), views.end()};
}

class ProductFrame : public YTest::FrameFixture {
protected:
    ProductFrame() : FrameFixture(kProduct) {}

    Items Caption() const {
        Items items;
        for (const auto& button : window->GetOwnedObjects())
            items.push_back(button->name.ToUTF8());
        return items;
    }
    // Gives an empty list when the window has no bar, which is what rows with an empty bottom list
    // expect.
    Items Bottom() const {
        Items items;
        const YControl* bar = window->Find("container");
        if (!bar)
            return items;
        // Reads the items in layout order and leaves out labels, logos and items without an id,
        // none of which the table lists.
        for (const YControl* item : bar->GetLastLayout()->GetItems())
            if (const YString& id = item->GetID();
                !id.IsEmpty() && !id.EndsWith("Label") && id != u"logo"_y && id != u"LogoRoom"_y)
                items.push_back(id.ToUTF8());
        return items;
    }
    // The menu has to be opened before its entries can be read, and it is closed again so that the
    // next check starts from the bare frame.
    Items Menu() const {
        Frame().ShowMainMenu();
        Items items;
        const YMenu& menu = *Frame().GetMainMenu()->GetMenu();
        const auto& entries = Frame().GetMainMenu()->GetEntries();
        // The entries are read in place of the menu's own items, so their number has to match for
        // the list to stand for what is shown.
        EXPECT_EQ(menu.GetItemCount(), int(entries.size()));
        // An entry without a command is a separator.
        for (const YMainMenu::Entry& entry : entries)
            items.push_back(entry.command ? entry.text.ToUTF8() : "|");
        Frame().GetMainMenu()->Close();
        return items;
    }
    // Opens the settings window and lists each captioned panel followed by its check boxes and
    // buttons; other children are passed over.
    Items Settings() const {
        Frame().ShowSettingsWindow();
        Items items;
        for (const auto& child : Frame().GetSettingsWindow()->GetChildren()) {
            const auto* panel = dynamic_cast<const YPanel*>(child.get());
            if (!panel || panel->GetCaption().IsEmpty())
                continue;
            items.push_back(panel->GetCaption().ToUTF8());
            // In these two panels the check boxes are choices, so they are counted under a common
            // word instead of being listed by id.
            const bool choices = panel->GetID() == u"Channel"_y || panel->GetID() == u"Modulator"_y;
            for (const auto& control : panel->GetChildren())
                if (choices && dynamic_cast<const YCheckBox*>(control.get()))
                    items.push_back(panel->GetID() == u"Channel"_y ? "mode" : "level");
                else if (dynamic_cast<const YCheckBox*>(control.get()) || dynamic_cast<const YButton*>(control.get()))
                    items.push_back(control->GetID().ToUTF8());
        }
        Frame().GetSettingsWindow()->CloseWindow();
        return items;
    }
};

TEST_F(ProductFrame, HasTheItemsOfItsVariant) {
    const YTest::FrameItems& row = FindRow();
    EXPECT_EQ(Caption(), ToItems(row.caption));
    // The row is copied because an item may have to be taken out, while the table is shared.
    Items bottom = ToItems(row.bottom);
    // The measurement needs an output gain to set.
    if (!plugin->ApplyMeasuredGain(0))
        std::erase(bottom, "SetAGC");
    EXPECT_EQ(Bottom(), bottom);
    EXPECT_EQ(Menu(), ToItems(row.menu));
    EXPECT_EQ(Settings(), ToItems(row.settings));
    // Only a product that takes part in the exchange writes its switch down.
    EXPECT_EQ(kOnlinePresetExchangeSwitch.Find().has_value(), kProduct.shell.presetExchange);
}

TEST_F(ProductFrame, ShowsTheChannelModeAndNeverItsPlaceholder) {
    const auto& buttons = window->GetOwnedObjects();
    const auto mode = std::ranges::find(buttons, u"ChannelMode"_y, [](const auto& button) { return button->name; });
    // Some captions have no such button, as in the rows of YNotepad and YStereoScope, and then
    // there is nothing to check.
    if (mode == buttons.end())
        return;
    EXPECT_EQ((*mode)->content->GetText(), u"L+R"_y);
}

// The scale is fixed when the fixture is constructed, so the double size needs a class of its own.
class LargeProductFrame : public YTest::FrameFixture {
protected:
    LargeProductFrame() : FrameFixture(kProduct, 2) {}
};

TEST_F(ProductFrame, IsDrawnAtBothSizes) {
    // The picture is not compared with anything here; the suffix keeps the two sizes apart under
    // the product's name.
    YTest::Keep(desktop.Screenshot(*window), YString(kProduct.name) + "-100");
}

TEST_F(LargeProductFrame, IsDrawnAtBothSizes) {
    YTest::Keep(desktop.Screenshot(*window), YString(kProduct.name) + "-200");
}

} // namespace
