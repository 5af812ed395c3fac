/*
 * Drives menus and a menu bar with simulated pointer and key input, and checks what shows, what is
 * reported and how often. Each fixture opens a window on a test desktop. The first shows a popup
 * menu by itself, while the second goes through a bar and collects what its OnMenu event reports.
 */
#include "base/xml/YXMLItem.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/toolkit/menus/YMenuBar.h"

#include <gtest/gtest.h>

namespace {

YPoint AtMenuItem(const YMenu& menu, int index) {
    return YTest::Desktop::At(menu, menu.GetItemRectangle(index).Center());
}

class Menu : public testing::Test {
protected:
    Menu() {
        window.autoSaveState = false;
        window.minimumClientSize = {300, 300};
        desktop.Open(window);
        // With the two rows added below, More is at 0, Copy at 1, the separator at 2 and Last at
        // 3. The values are separate: Copy reports 0.
        desktop.Load(
            menu,
            R"(<menu><item text="More"><item text="Deep" id="7"/><item text="Deeper"><item text="End" id="8"/></item></item>
            <item text="Copy" icon="clipboardcopy" id="0"/></menu>)");
        menu.AddSeparator();
        menu.AddItem("Last", 3);
        menu.closeEvent.Add([this] { ++closings; });
        desktop.MoveMouse(desktop.At(window));
    }
    YMenu& Submenu() const { return *menu.GetItem(0).GetSubmenu(); }

    YTest::Desktop desktop;
    YWindow window{nullptr, "Menus"};
    YMenu menu;
    int closings = 0;
};

TEST_F(Menu, TheFirstMenuGetsWhatIsChosenInASubmenu) {
    int clicks = 0;
    Submenu().GetItem(0).clickEvent.Add([&] { ++clicks; });
    menu.ShowNonModal(&window);
    desktop.MoveMouse(AtMenuItem(menu, 0));
    EXPECT_TRUE(Submenu().IsWindowShown());
    desktop.MoveMouse(AtMenuItem(menu, 2));
    // A separator can be neither opened nor chosen: going to it closes the submenu, and the click
    // leaves the menu open.
    desktop.Click(AtMenuItem(menu, 2));
    EXPECT_FALSE(Submenu().IsWindowShown());
    EXPECT_EQ(closings, 0);

    desktop.Click(AtMenuItem(menu, 0));
    // Going by way of Deeper, which has a submenu too, must not keep the click on Deep from
    // counting.
    desktop.MoveMouse(AtMenuItem(Submenu(), 1));
    desktop.MoveMouse(AtMenuItem(Submenu(), 0));
    desktop.Click(AtMenuItem(Submenu(), 0));
    EXPECT_EQ(menu.GetResultValue(), 7);
    EXPECT_EQ(menu.GetChosenItem(), &Submenu().GetItem(0));
    EXPECT_EQ(std::pair(closings, clicks), std::pair(1, 1));
    EXPECT_FALSE(Submenu().IsWindowShown());
    EXPECT_TRUE(window.IsWindowActive());
}

TEST_F(Menu, KeysGoThroughTheChainOfAModalMenu) {
    using K = YKey;
    // Every case starts at More. Two Downs reach Last, as the separator is skipped. In the third,
    // Right opens the submenu, Down goes to Deeper, Right opens its menu and Return takes End, 8.
    // In the fourth the second Left finds no submenu to close and changes nothing. Escape inside
    // the submenu cancels the whole chain.
    const std::pair<std::vector<int>, int> cases[] = {{{K::Down, K::Return}, 0},
                                                      {{K::Down, K::Down, K::Space}, 3},
                                                      {{K::Right, K::Down, K::Right, K::Return}, 8},
                                                      {{K::Right, K::Left, K::Left, K::Down, K::Return}, 0},
                                                      {{K::Right, K::Escape}, YMenu::kNoResult}};
    for (const auto& [keys, result] : cases) {
        menu.SetSelected(0);
        // ShowModal returns only once the menu has closed, so the keys are queued beforehand and
        // run inside it. The empty queue below shows that none was left over.
        for (int key : keys)
            desktop.Queue([this, key] { desktop.PressKey(key); });
        EXPECT_EQ(menu.ShowModal(&window), result < 0 ? YModalValue::Cancel : YModalValue::Ok);
        EXPECT_EQ(menu.GetResultValue(), result);
        EXPECT_EQ(desktop.System().GetQueuedCount(), 0u);
        EXPECT_FALSE(Submenu().IsWindowShown());
    }
}

TEST_F(Menu, TurningToSomethingElseCancelsTheChain) {
    for (bool otherApplication : {false, true}) {
        menu.ShowNonModal(&window);
        // On the second round this shows that the submenu does not come back with its parent.
        EXPECT_FALSE(Submenu().IsWindowShown());
        desktop.MoveMouse(AtMenuItem(menu, 0));
        desktop.MoveMouse(AtMenuItem(Submenu(), 0));
        if (otherApplication)
            desktop.System().SwitchAway();
        else
            desktop.Click(desktop.At(window, {20, 60}));
        EXPECT_FALSE(menu.IsWindowShown() || Submenu().IsWindowShown());
        EXPECT_EQ(menu.GetChosenItem(), nullptr);
    }
    EXPECT_EQ(closings, 2);
}

TEST_F(Menu, InACornerItStaysOnTheScreenAndGrowsColumns) {
    for (int value = 0; value < 120; ++value)
        menu.AddItem("Entry", value);
    // Close to the bottom right, so that the menu must be moved to fit into the work area.
    desktop.MoveMouse({1915, 1070});
    desktop.System().Press(YTest::Desktop::Button::Left);
    menu.ShowNonModal(&window);
    EXPECT_TRUE(YControl::GetWorkAreaOf(nullptr).Contains(menu.GetRect().Moved(menu.GetScreenPosition())));
    EXPECT_EQ(menu.GetColumnCount(), 3);
    // A page that holds every item means that nothing has to scroll.
    EXPECT_GE(menu.GetPageCount(), menu.GetItemCount());

    // The release of the press that opened it chooses nothing.
    desktop.System().Release(YTest::Desktop::Button::Left);
    for (int key : {YKey::End, YKey::Up, YKey::Right, YKey::Return})
        desktop.PressKey(key);
    EXPECT_EQ(menu.GetResultValue(), 117);
}

TEST_F(Menu, ItsCloseHandlerMayDeleteIt) {
    auto doomed = std::make_unique<YMenu>();
    YMenu& submenu = doomed->AddItem("More").SetSubmenu(std::make_unique<YMenu>());
    submenu.AddItem("Go");
    // The choice in the submenu ends the chain at its first menu, whose handler deletes both menus
    // while the click is still being handled. After that the submenu reference dangles, and only
    // doomed may be read.
    doomed->closeEvent.Add([&] { doomed.reset(); });
    doomed->ShowNonModal(&window);
    desktop.MoveMouse(AtMenuItem(*doomed, 0));
    desktop.Click(AtMenuItem(submenu, 0));
    EXPECT_EQ(doomed, nullptr);
}

TEST_F(Menu, KeepsNoChoiceInItsState) {
    menu.GetItem(1).SetCheck(YCheckBoxState::On);
    YXMLItem stored;
    menu.StoreState(stored);
    EXPECT_EQ(stored.FindAttribute("selected"), nullptr);

    YXMLItem state;
    // The selection, named in two ways, and the check mark are to be ignored on loading: More
    // stays current at 0.
    state.LoadFromString(R"(<menu selected="Copy"><item id="Copy" check="1" selected="1"/></menu>)");
    menu.LoadState(state);
    EXPECT_FALSE(menu.GetItem(1).IsChecked());
    EXPECT_EQ(menu.GetSelected(), 0);
}

class MenuBar : public testing::Test {
protected:
    MenuBar() {
        window.autoSaveState = false;
        window.minimumClientSize = {300, 300};
        desktop.Load(bar, R"(<menubar><item text="File"><item text="Load" id="1"/><item text="Save" id="2"/></item>
            <item text="Edit"><item text="Undo" id="3"/></item><item text="About"/></menubar>)");
        bar.OnMenu.Add([this](const YOnMenuParams& params) { chosen.emplace_back(params.menu, params.item->value); });
        desktop.Open(window);
    }
    YPoint At(int index) const { return desktop.At(bar, bar.GetItemRect(index).Center()); }
    YMenu& MenuOf(int index) const { return *bar.GetItem(index).GetSubmenu(); }
    /// The entry whose menu shows, or -1.
    int Shown() const { return MenuOf(0).IsWindowShown() + 2 * MenuOf(1).IsWindowShown() - 1; }

    YTest::Desktop desktop;
    YWindow window{nullptr, "Bar"};
    YMenuBar& bar = window.AddLayout<YLayoutTop>().Create<YMenuBar>("bar");
    std::vector<std::pair<YMenu*, int>> chosen;
};

TEST_F(MenuBar, TheOpenMenuFollowsPointerAndKeys) {
    desktop.MoveMouse(At(1));
    EXPECT_EQ(Shown(), -1);
    desktop.Click(At(0));
    EXPECT_EQ(Shown(), 0);
    desktop.MoveMouse(At(1));
    EXPECT_EQ(Shown(), 1);
    desktop.PressKey(YKey::Left);
    EXPECT_EQ(Shown(), 0);
    desktop.PressKey(YKey::Escape);
    EXPECT_EQ(std::pair(Shown(), bar.GetCurrentIndex()), std::pair(-1, 0));

    // From File, Return opens its menu and Right goes to Edit. The next Right reaches About, which
    // has no menu, yet the open mode lasts, so Left opens Edit's again and Return takes Undo, 3.
    for (int key : {YKey::Return, YKey::Right, YKey::Right, YKey::Left, YKey::Return})
        desktop.PressKey(key);
    EXPECT_EQ(chosen, (decltype(chosen){{&MenuOf(1), 3}}));
    EXPECT_EQ(std::pair(Shown(), bar.GetCurrentIndex()), std::pair(-1, -1));
}

TEST_F(MenuBar, ClicksOpenCloseAndChoose) {
    // The second click is on the same entry, then on the window. Either ends the open mode, so
    // pointing at Edit opens nothing.
    for (const YPoint second : {At(0), desktop.At(window)}) {
        desktop.Click(At(0));
        EXPECT_EQ(Shown(), 0);
        desktop.Click(second);
        desktop.MoveMouse(At(1));
        EXPECT_EQ(Shown(), -1);
    }

    // In one stroke, from the bar into the menu.
    desktop.Advance(200);
    desktop.MoveMouse(At(0));
    desktop.System().Press(YTest::Desktop::Button::Left);
    desktop.MoveMouse(AtMenuItem(MenuOf(0), 1));
    desktop.System().Release(YTest::Desktop::Button::Left);
    desktop.Click(At(2));
    // The two 2s differ: one is Save's id, the other is About's index.
    EXPECT_EQ(chosen, (decltype(chosen){{&MenuOf(0), 2}, {nullptr, 2}}));

    bar.GetItem(1).enabled = bar.GetItem(2).enabled = false;
    desktop.Click(At(2));
    desktop.Click(At(1));
    EXPECT_EQ(Shown(), -1);
    EXPECT_EQ(chosen.size(), 2u);
}

} // namespace
