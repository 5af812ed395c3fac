/*
 * Drives a list box, and the picker built on it, with simulated keys, clicks, drags and wheel
 * turns on a test desktop. A `ListBox` test sets up its items and options, calls `Open` to show
 * the window, and then compares indices or strings of item letters with what it expects.
 * `BlockItem` stands in where a test needs rows of chosen heights or must know how often content
 * is fetched.
 */
#include "base/YException.h"
#include "base/xml/YXMLItem.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/toolkit/lists/YListBox.h"
#include "gui/toolkit/lists/YStringListBoxWithTree.h"
#include "gui/toolkit/scrolling/YScrollBar.h"
#include "gui/toolkit/trees/YTreeControl.h"

#include <gtest/gtest.h>

namespace {

/// Shows a block of a given height, and counts how often it is asked for.
struct BlockItem : YListBoxItem {
    struct Block : YCustomContent {
        explicit Block(int pixels) : height(pixels) {}
        void Paint(YDrawer&, const YRect&) const override {}
        YSize Measure(YDrawer&) const override { return {10, height}; }
        int height;
    };

    // The counter is shared by all items of a test and must outlive them. Without borders a
    // measured row is exactly as high as its block.
    BlockItem(int height, int& counter) : asked(counter) {
        content.Edit().custom = std::make_shared<Block>(height);
        content.Edit().SetBorders(0, 0);
    }
    YContent GetContent() const override {
        ++asked;
        return content;
    }

    int& asked;
};

class ListBox : public testing::Test {
protected:
    ListBox() {
        window.autoSaveState = false;
        window.SetClientLayoutControl(&list);
        list.OnSelect.Add([this] { ++selections; });
    }

    /// Adds the items "a", "b" and so on. Rows are 20 pixels high.
    void Open(int count, int height = 100) {
        // Tests that add their own items before this pass a count of 0.
        for (int index = 0; index < count; ++index)
            list.AddItem(YString::FromChar(char16_t(u'a' + index)));
        list.minimumClientSize = {180, height};
        desktop.Open(window);
    }
    YPoint At(int index) const { return desktop.At(list, list.GetItemRectangle(index).Center()); }
    template <class Filter>
    std::string Texts(Filter filter) const {
        std::string texts;
        for (const YListBoxItem* item : list.GetItems())
            if (std::invoke(filter, *item))
                texts += item->GetText().ToUTF8();
        return texts;
    }
    std::string Order() const {
        return Texts([](const auto&) { return true; });
    }
    std::string Selection() const { return Texts(&YListBoxItem::selected); }
    // Grayed items are listed too, since `IsChecked` is false for Off alone.
    std::string Checks() const { return Texts(&YListBoxItem::IsChecked); }

    YTest::Desktop desktop;
    YWindow window{nullptr, "Lists"};
    YListBox& list = window.Create<YListBox>("list");
    int selections = 0, asked = 0;
};

TEST_F(ListBox, KeysMoveTheCurrentItemAndKeepItInView) {
    Open(12);
    // Five rows fit. PageDown goes from 1 to 6, and top 2 is the least scrolling that shows row 6;
    // End on row 11 likewise needs top 7.
    const struct {
        int key, current, top;
    } steps[] = {{YKey::Up, 0, 0},   {YKey::Down, 1, 0},      {YKey::Right, 1, 0},  {YKey::PageDown, 6, 2},
                 {YKey::End, 11, 7}, {YKey::PageDown, 11, 7}, {YKey::PageUp, 6, 6}, {YKey::Home, 0, 0}};
    for (const auto& step : steps) {
        desktop.PressKey(step.key);
        EXPECT_EQ(std::pair(list.GetSelected(), list.GetTopIndex()), std::pair(step.current, step.top)) << step.key;
    }
    // Down, the first PageDown, End, PageUp and Home change the current item. The other three keys
    // leave it where it is and report nothing.
    EXPECT_EQ(selections, 5);

    desktop.Wheel(At(0), -2);
    EXPECT_EQ(list.GetTopIndex(), 2);
    EXPECT_EQ(list.GetSelected(), 0);
}

TEST_F(ListBox, ColumnsScrollByWholeRows) {
    list.SetColumnCount(3);
    Open(10, 50);
    // Of 50 pixels two rows are whole and a third is cut, which makes 6 items on a page and 9
    // visible. Ten items need four rows of three, so the scroll range is 12 cells.
    EXPECT_EQ(list.GetPageCount(), 6);
    EXPECT_EQ(list.GetVisibleCount(), 9);
    EXPECT_EQ(list.GetScrollBar().GetMaximum(), 12);
    // Item 5 lies in the row of items 3 to 5, so the top goes down to 3.
    list.SetTopIndex(5);
    EXPECT_EQ(list.GetTopIndex(), 3);
    desktop.Wheel(At(3), -1);
    EXPECT_EQ(list.GetTopIndex(), 6);
    desktop.Click(At(7));
    EXPECT_EQ(list.GetSelected(), 7);

    // Nine items fill three rows. Two fit, so the top can be no further down than item 3.
    list.RemoveItem(9);
    EXPECT_EQ(list.GetTopIndex(), 3);
    EXPECT_EQ(list.GetItemRectangle(3).TopLeft(), list.GetInclusiveClientRect().TopLeft());
}

TEST_F(ListBox, MeasuredItemsFillOneColumnAfterTheOther) {
    list.SetItemHeight(0);
    list.SetColumnCount(2);
    // The first column takes 40 + 40, as a third 40 would exceed 100. The second takes 40 + 30,
    // and the item of 50 is cut at its bottom: four whole items, five visible.
    for (int height : {40, 40, 40, 30, 50, 60, 60})
        list.AddItem(std::make_unique<BlockItem>(height, asked));
    Open(0);
    const YRect area = list.GetInclusiveClientRect();
    EXPECT_EQ(list.GetItemRectangle(2).TopLeft(), (YPoint{area.left + area.Width() / 2, area.top}));
    EXPECT_EQ(list.GetPageCount(), 4);
    EXPECT_EQ(list.GetVisibleCount(), 5);
    EXPECT_EQ(list.ItemAtPoint({area.right, area.bottom}), 4);

    desktop.PressKey(YKey::Right);
    EXPECT_EQ(list.GetSelected(), 2);
    desktop.PressKey(YKey::End);
    // From item 5 on, the last two items of 60 take a column each. Starting at 4 would leave no
    // room for item 6, since 50 + 60 exceeds 100.
    EXPECT_EQ(list.GetTopIndex(), 5);
    EXPECT_TRUE(area.Contains(list.GetItemRectangle(6)));

    // With item 6 gone, 30 + 50 fill one column and the remaining 60 the other, so the list
    // scrolls back to item 3.
    list.RemoveItem(6);
    EXPECT_EQ(list.GetTopIndex(), 3);
}

TEST_F(ListBox, ALongListTouchesOnlyWhatIsVisible) {
    for (int index = 0; index < 10000; ++index)
        list.AddItem(std::make_unique<BlockItem>(20, asked));
    list.SetSelected(7000);
    Open(0);
    EXPECT_EQ(list.GetTopIndex(), 7000);
    asked = 0;
    list.RepaintNow();
    // Five rows of 20 pixels fill the height of 100, and each fetches its content once.
    EXPECT_EQ(asked, 5);

    list.SetItemHeight(0);
    desktop.PressKey(YKey::End);
    EXPECT_EQ(list.GetTopIndex(), 9995);
    // The bound includes the five fetches from above. Measuring all 10000 items to find the last
    // page would far exceed it.
    EXPECT_LT(asked, 100);
}

TEST_F(ListBox, CtrlAndShiftSelectSeveralWhoseChecksToggleTogether) {
    list.multiSelect = list.itemChecks = true;
    Open(5);
    EXPECT_EQ(Selection(), "a");
    desktop.Click(At(1));
    desktop.Click(At(3), YTest::Desktop::Button::Left, YButtons::Shift);
    EXPECT_EQ(Selection(), "bcd");
    desktop.Click(At(2), YTest::Desktop::Button::Left, YButtons::Ctrl);
    EXPECT_EQ(Selection(), "bd");

    std::string reported;
    list.OnCheck.Add([&](const YOnItemParams<YListBoxItem*>& params) { reported += params.item->GetText().ToUTF8(); });
    list.GetItem(4).enabled = false;
    // Item 3 is selected, so its check box toggles b and d together. Item 4 is disabled, and a
    // click on its box changes neither checks nor selection.
    for (int index : {3, 4})
        desktop.Click(desktop.At(list, list.GetCheckBoxRectangle(index).Center()));
    EXPECT_EQ(Checks(), "bd");
    EXPECT_EQ(Selection(), "bd");

    // No handler gets an item that has gone meanwhile.
    list.ToggleCheck(0, true);
    list.ToggleCheck(2, true);
    // The report about a is still waiting here, so only c follows b and d.
    list.RemoveItem(0);
    desktop.Advance(20);
    EXPECT_EQ(reported, "bdc");

    // Ctrl+A selects the four items left, the disabled e among them, and Return takes d out again.
    desktop.PressKey('A', YButtons::Ctrl);
    desktop.PressKey(YKey::Return);
    EXPECT_EQ(Selection(), "bce");
}

TEST_F(ListBox, DraggingReordersItems) {
    list.itemMovable = true;
    int ends = 0;
    list.OnMoveEnd.Add([&] { ++ends; });
    Open(8, 160);
    // An item dragged down ends at the index of its target: c lands at 5, behind f.
    desktop.Drag(At(2), At(5));
    EXPECT_EQ(Order(), "abdefcgh");
    EXPECT_EQ(list.GetSelected(), 5);
    EXPECT_EQ(ends, 1);

    list.multiSelect = true;
    list.SetSelected(6);
    // In the new order these are b, d and g.
    for (int index : {1, 2, 6})
        list.SelectItem(index, true);
    // All selected items move by the dragged distance, here three up, as far as there is room: b
    // goes to 0, d to 1 and g to 3.
    desktop.Drag(At(6), At(3));
    EXPECT_EQ(Order(), "bdagefch");
    // Four down takes b from 0 to 4, d from 1 to 5 and g from 3 to 7, while the others close up
    // around them.
    desktop.Drag(At(3), At(7));
    EXPECT_EQ(Order(), "aefcbdhg");
}

TEST_F(ListBox, StateFindsItemsByTheirText) {
    desktop.Load(list, R"(<listbox multiselect="1" itemchecks="1" selected="2"><item text="a" check="2"/>
        <item text="b" selected="1"/><item text="c" selected="1" check="-1"/><item check="1"/></listbox>)");
    YXMLItem state("list");
    EXPECT_TRUE(list.StoreState(state));
    // The item without text has no name to be found by, so it is not stored despite its check.
    EXPECT_EQ(state.GetSubItems().GetCount(), 3);

    list.Clear();
    for (const char* text : {"c", "x", "a"})
        list.AddItem(text).SetCheck(YCheckBoxState::On);
    // c is found at its new index 0 and becomes current. The stored b has no match, x loses its
    // check as the state does not name it, and a goes from On to Grayed.
    list.LoadState(state);
    EXPECT_EQ(list.GetSelected(), 0);
    EXPECT_EQ(Selection(), "c");
    EXPECT_EQ(Checks(), "ca");
    EXPECT_EQ(list.GetItem(2).GetCheck(), YCheckBoxState::Grayed);
}

// The sizes and counts include zero, negative values and numbers whose double no longer fits an
// `int`. End comes last, so the last of the six items must be current under each layout.
TEST_F(ListBox, SurvivesAnyDescribedGeometry) {
    Open(6);
    for (const char* xml : {R"(<l columncount="0" itemheight="0"/>)", R"(<l columncount="2000000000" itemheight="1"/>)",
                            R"(<l columnwidth="0" computecolumncount="1" itemheight="-5"/>)",
                            R"(<l columnwidth="9000" itemheight="2000000000" minvisiblerows="2000000000"/>)"}) {
        desktop.Load(list, xml);
        desktop.Click(list);
        for (int key : {YKey::Home, YKey::Right, YKey::Down, YKey::End})
            desktop.PressKey(key);
        EXPECT_EQ(list.GetSelected(), 5) << xml;
    }
}

TEST(StringListBoxWithTree, PicksAnEntryOfAFolderByDoubleClick) {
    YTest::Desktop desktop;
    YStringListBoxWithTreeWindow picker("Picker", "Select", "Global");
    picker.AddEntry(std::vector<YString>{"Gain"}, 10);
    picker.AddEntry(std::vector<YString>{"Band", "Low", "Gain"}, 11);
    picker.AddEntry(std::vector<YString>{"Band", "Gain"}, 12);
    picker.AddEntry(std::vector<YString>{"Band", "Low", "Gain"}, 13);
    // The exception comes before the focus is moved, so the picker stays usable.
    EXPECT_THROW(picker.SelectEntry(99), YException);
    picker.SelectEntry(13);

    YListBox& list = *picker.Find<YListBox>("list");
    YTreeControl& tree = *picker.Find<YTreeControl>("tree");
    // These steps are queued because `ShowModal` returns only when the window closes. The first
    // double click misses the selected row and must not close it, or the result would be 13.
    desktop.Queue([&] {
        EXPECT_EQ(picker.GetSelectedValue(), 13);
        desktop.DoubleClick(desktop.At(list));
    });
    // Index 0 is the root and 1 is Band, whose only direct entry has the value 12.
    desktop.Queue([&] { desktop.Click(desktop.At(tree, tree.GetRowRect(tree.GetItemByIndex(1)).Center())); });
    desktop.Queue([&] { desktop.DoubleClick(desktop.At(list, list.GetItemRectangle(0).Center())); });
    EXPECT_EQ(picker.ShowModal(nullptr), YModalValue::Ok);
    EXPECT_EQ(picker.GetSelectedValue(), 12);
}

} // namespace
