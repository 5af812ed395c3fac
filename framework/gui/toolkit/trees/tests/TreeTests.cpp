/*
 * Drives a small tree with simulated keys, clicks and wheel turns and with stored states, and
 * compares its rows as a line of text. The fixture loads the items A, B and C under a hidden root;
 * `Find` reaches an item by a path of one-letter names, and `Rows` shows order, scroll position
 * and focus at once. The last test replaces the items by ones that list their children without
 * end, and counts the listings.
 */
#include "base/xml/YXMLItem.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/toolkit/scrolling/YScrollBar.h"
#include "gui/toolkit/trees/YTreeControl.h"

#include <gtest/gtest.h>

namespace {

/// Has the children "x" and "y", without end.
struct EndlessItem : YDynamicTreeItem {
    EndlessItem(const char* text, int& counter) : YDynamicTreeItem(text), listings(counter) {}
    bool ProbeChildren() override { return true; }
    // The children are of the same kind, so this ends only because each lists its own when asked.
    void ListChildren() override {
        ++listings;
        for (const char* text : {"x", "y"})
            AddChild(std::make_unique<EndlessItem>(text, listings));
    }

    // Shared by an item and everything below it, so it counts listings at any depth. The integer
    // must outlive the last listing.
    int& listings;
};

class Tree : public testing::Test {
protected:
    /// Three rows fit.
    Tree() {
        window.autoSaveState = false;
        window.SetClientLayoutControl(&tree);
        desktop.Load(tree, R"(<tree showroot="0" itemchecks="1" minclientsizex="200" minvisiblerows="3"><item text="r">
            <item text="A"><item text="a"/><item text="b" enabled="0"/></item>
            <item text="B" open="0"><item text="c"/><item text="d" check="1"/><item text="e"/></item>
            <item text="C" hascheckbox="0"><item text="f"/></item></item></tree>)");
        tree.OnSelect.Add([this] { ++selections; });
        desktop.Open(window);
    }

    // Only the last name may be missing, which answers null; a gap earlier in the path would be
    // dereferenced.
    YTreeControlItem* Find(std::string_view path) const {
        YTreeControlItem* item = tree.GetRootItem();
        for (char name : path)
            item = item->FindChild(YString::FromChar(name));
        return item;
    }
    /// The rows, with "|" before the first visible one and "*" before the focused one.
    std::string Rows() const {
        // All open rows are listed, including those scrolled out of view.
        std::string rows;
        for (YTreeControlItem* item = tree.GetFirstItem(); item; item = tree.GetNextItem(item))
            rows += std::string(item == tree.GetFirstVisibleItem() ? "|" : "") +
                    (item == tree.GetFocusedItem() ? "*" : "") + item->GetText().ToUTF8();
        return rows;
    }
    // The item must be on the screen, since the row rectangle of any other is empty.
    YPoint At(std::string_view path, int x) const {
        const YRect row = tree.GetRowRect(Find(path));
        return desktop.At(tree, {row.left + x, row.Center().y});
    }

    YTest::Desktop desktop;
    YWindow window{nullptr, "Trees"};
    YTreeControl& tree = window.Create<YTreeControl>("tree");
    int selections = 0;
};

TEST_F(Tree, KeysWalkTheOpenRows) {
    // Each step starts from the rows the one before it left. Space comes twice: on "C", which has
    // no check box, it closes the item, and on "B" it sets the check and leaves the rows alone,
    // which is why the check is tested at the end.
    const std::pair<int, const char*> steps[] = {{YKey::Up, "|*AabBCf"},        {YKey::PageDown, "A|ab*BCf"},
                                                 {YKey::Return, "Aab|*BcdeCf"}, {YKey::End, "AabBcd|eC*f"},
                                                 {YKey::Up, "AabBcd|e*Cf"},     {YKey::Space, "AabBc|de*C"},
                                                 {YKey::Up, "AabBc|d*eC"},      {YKey::PageUp, "Aab|*BcdeC"},
                                                 {YKey::Space, "Aab|*BcdeC"},   {YKey::Home, "|*AabBcdeC"}};
    for (const auto& [key, rows] : steps) {
        desktop.PressKey(key);
        EXPECT_EQ(Rows(), rows) << key;
    }
    EXPECT_TRUE(Find("B")->IsChecked());
}

TEST_F(Tree, ClicksCheckOpenOrFocusByWhereTheyLand) {
    // At a scale of one "a" starts at 2 + 2 * 14 = 30, so 36 lies inside its check box. The same
    // click on the disabled "b" must not check it.
    desktop.Click(At("Aa", 36));
    desktop.Click(At("Ab", 36));
    EXPECT_TRUE(Find("Aa")->IsChecked());
    EXPECT_FALSE(Find("Ab")->IsChecked());
    // 21 is 9 pixels before the item, in the indent. As "a" has no children there is no expand
    // box, and the click focuses it.
    desktop.Click(At("Aa", 21));
    EXPECT_EQ(Rows(), "|A*abBCf");

    selections = 0;
    // "A" starts at 16, so 7 hits its expand box. Closing it hides the focused "a", and the focus
    // passes to "A" without a selection event.
    desktop.Click(At("A", 7));
    EXPECT_EQ(Rows(), "|*ABCf");
    EXPECT_EQ(selections, 0);
    // Four rows do not fit into three, so the wheel scrolls and the focus stays.
    desktop.Wheel(At("A", 100), -1);
    EXPECT_EQ(Rows(), "*A|BCf");

    // Once all rows fit, the wheel moves the focus.
    desktop.DoubleClick(At("C", 100));
    EXPECT_FALSE(tree.GetScrollBar().IsVisible());
    desktop.Wheel(At("A", 100), 1);
    EXPECT_EQ(Rows(), "|A*BC");
}

TEST_F(Tree, StateRestoresWhatStillExists) {
    tree.EnsureVisible(Find("Bd"));
    tree.SetFocusedItem(Find("Cf"));
    tree.ToggleExpanded(Find("A"));
    // The focus on "f" is below the three visible rows, so the state must bring back both
    // independently.
    ASSERT_EQ(Rows(), "ABc|deC*f");
    YXMLItem state("tree");
    EXPECT_TRUE(tree.StoreState(state));

    // An empty state closes and unchecks everything, so that what follows can only come from the
    // stored one.
    tree.LoadState(YXMLItem("tree"));
    EXPECT_EQ(Rows(), "|ABC");
    EXPECT_FALSE(Find("Bd")->IsChecked());
    tree.LoadState(state);
    EXPECT_EQ(Rows(), "ABc|deC*f");
    EXPECT_TRUE(Find("Bd")->IsChecked());

    // The stored path to "f" now leads only as far as "C", which gets the focus.
    tree.RemoveItem(*Find("Cf"));
    tree.SetFocusedItem(Find("A"));
    tree.LoadState(state);
    EXPECT_EQ(Rows(), "ABc|de*C");
}

TEST_F(Tree, FreedItemsAreNeitherFocusedNorFirstVisible) {
    tree.SetFirstVisibleItem(Find("Bc"));
    tree.SetFocusedItem(Find("Bd"));
    tree.RemoveItem(*Find("B"), true);
    // Both the first visible row and the focus pass to "b", the row above the removed item.
    EXPECT_EQ(Rows(), "Aa|*bCf");

    tree.OnExpand.Add([] { ADD_FAILURE() << "The item is gone."; });
    // The toggled item is deleted right after this, and the handler must then not run.
    tree.ToggleExpanded(Find("C"));
    // The children go without a word to the tree, whose references must then answer null. The key
    // and the click have to cope with a root that has no children.
    tree.GetRootItem()->DeleteChildren();
    EXPECT_EQ(tree.GetFocusedItem(), nullptr);
    desktop.PressKey(YKey::Down);
    desktop.Click(tree);

    tree.GetRootItem()->AddChild("n");
    tree.SetItemHeight(0);
    EXPECT_EQ(Rows(), "|*n");
}

TEST_F(Tree, ANewRowHeightStartsThePageAgainWithTheFocusInView) {
    tree.EnsureVisible(Find("Bd"));
    tree.SetFocusedItem(Find("Bd"));
    tree.SetFirstVisibleItem(Find("A"));
    ASSERT_EQ(Rows(), "|AabBc*deCf");
    tree.SetItemHeight(tree.GetItemHeight());
    EXPECT_EQ(Rows(), "|AabBc*deCf");
    // The room of three rows now holds one, so the focused "d" must become the first.
    tree.SetItemHeight(tree.GetItemHeight() * 3);
    EXPECT_EQ(Rows(), "AabBc|*deCf");
}

TEST_F(Tree, DynamicItemsAreListedOnlyWhileOpen) {
    int listings = 0;
    tree.SetRootItem(std::make_unique<EndlessItem>("r", listings));
    desktop.PressKey(YKey::Return);
    desktop.PressKey(YKey::Down);
    EXPECT_EQ(Rows(), "|x*xyy");
    YXMLItem state("tree");
    tree.StoreState(state);
    // One listing for the root and one for the opened "x". Drawing the expand boxes and storing
    // the state must add none.
    EXPECT_EQ(listings, 2);

    tree.ToggleExpanded(Find("x"));
    EXPECT_EQ(Rows(), "|*xy");
    EXPECT_TRUE(Find("x")->GetListedChildren().IsEmpty());
    tree.LoadState(state);
    EXPECT_EQ(Rows(), "|x*xyy");
    // Loading closes the root first, which deletes its children, so the root and "x" are each
    // listed once more.
    EXPECT_EQ(listings, 4);
}

} // namespace
