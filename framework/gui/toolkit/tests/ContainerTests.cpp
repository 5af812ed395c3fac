/*
 * Sends simulated input to tab sets and splitters and checks which pages show, where parts lie and
 * what is selected. Pages sit in a switch layout, and the tabs decide which is visible. States are
 * loaded from short XML texts, some with values out of range, to check that they are clamped.
 */
#include "gui/controls/layouts/YLayoutSwitch.h"
#include "gui/toolkit/YToolkitCreators.h"
#include "gui/toolkit/containers/YSplitter.h"
#include "gui/toolkit/containers/YTabSet.h"
#include "gui/toolkit/tests/support/ControlRig.h"

namespace {

using TabSets = YTest::ControlRig;
using Splitters = YTest::ControlRig;

TEST_F(TabSets, ShowTheSelectedPageAndClampTheirIndex) {
    auto& tabs = Add<YTabSet>("tabs", true);
    auto& stack = Add<YContainer>().AddLayout<YLayoutSwitch>();
    std::vector<YControl*> pages;
    for (const char* name : {"One", "Two", "Three"})
        tabs.AddTab(name, pages.emplace_back(&stack.Create<YPanel>(name)));
    // Each page has its own bit, so 2 means that the second page shows and the others do not.
    const auto shown = [&] { return pages[0]->IsVisible() + 2 * pages[1]->IsVisible() + 4 * pages[2]->IsVisible(); };
    const int& changes = Count(tabs.changeEvent);
    Show();
    EXPECT_EQ(shown(), 1);

    Click(tabs);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(pages[1]->GetWidth(), tabs.GetWidth());
    PressKey(YKey::Right);
    // The first Right reaches the last tab and the second has nowhere to go, so with the click
    // there are two changes.
    PressKey(YKey::Right);
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(changes, 2);

    int& index = Variable(0);
    tabs.BindSelected(&index);
    // The variable is changed behind the control's back. The index is clamped to the last page, so
    // the third stays visible.
    index = 99;
    tabs.Invalidate();
    EXPECT_EQ(shown(), 4);
    tabs.LoadState(Parse(R"(<s selected="-7"/>)"));
    EXPECT_EQ(index, 0);
    // Neither the bound variable nor the loaded state posts a change.
    EXPECT_EQ(changes, 2);
}

TEST_F(TabSets, HidingPagesInTheFirstLayoutKeepsTheWindowsStoredPlace) {
    for (bool first : {true, false}) {
        YWindow dialog(nullptr, "Tabbed");
        auto& tabs = dialog.AddLayout<YLayoutTop>().Create<YTabSet>("tabs");
        auto& stack = dialog.AddLayout<YLayoutSwitch>();
        for (const char* name : {"One", "Two"})
            tabs.AddTab(name, &stack.Create<YPanel>(name));
        Open(dialog);
        // Only the first dialog is moved, so the second can have this position only from what was
        // stored.
        if (first)
            dialog.SetWindowPosition({30, 40});
        EXPECT_EQ(dialog.GetScreenPosition(), (YPoint{30, 40}));
        dialog.CloseWindow();
    }
}

TEST_F(TabSets, ASwitchTogglesWithoutSelecting) {
    bool& enabled = Variable(false);
    auto& tabs = Add<YTabSet>("tabs", true);
    tabs.AddTab("First");
    tabs.AddTab("Second").enableFlag = &enabled;
    int toggled = -1;
    tabs.itemEvent.Add([&](const YOnItemParams<int>& params) { toggled = params.item; });
    Show();
    // The point is 8 from the right edge of the second tab, where its switch is.
    Click(At(tabs, {tabs.GetTabRect(1).right - 8, 5}));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(toggled, 1);
    EXPECT_EQ(tabs.GetSelected(), 0);
}

TEST_F(TabSets, ThatDoNotFitScrollAndOfferAMenu) {
    auto& tabs = Add<YTabSet>("tabs");
    Fix(tabs, {150, 20});
    for (const char* name : {"One", "Two", "Three"})
        tabs.AddTab(name, nullptr, 92);
    const int& changes = Count(tabs.changeEvent);
    Show();
    const YControl &left = *tabs.Find("Down"), &right = *tabs.Find("Up");
    const YRect row = tabs.GetInclusiveClientRect();
    EXPECT_FALSE(left.IsEnabled());

    Click(right);
    // One click scrolls far enough to align the last tab with the end of the row.
    EXPECT_EQ(tabs.GetTabRect(2).right, row.right);
    EXPECT_FALSE(right.IsEnabled());
    Click(left);
    EXPECT_EQ(tabs.GetTabRect(0).left, row.left);

    Click(tabs, Button::Right);
    const YControl& menu = *window.FindOpenOwnedWindow();
    // The point near the bottom hits the menu's last entry, for the third tab, which is then
    // scrolled into view.
    Click(At(menu, {10, menu.GetHeight() - 10}));
    EXPECT_EQ(tabs.GetSelected(), 2);
    EXPECT_TRUE(row.Contains(tabs.GetTabRect(2)));
    // Scrolling with the arrows changes no selection, so only the menu counts.
    EXPECT_EQ(changes, 1);
}

TEST_F(Splitters, DragBarsAsFarAsTheMinimumsAndRememberThem) {
    RegisterToolkitCreators();
    auto& splitter = Add<YSplitter>("splitter");
    Fix(splitter, {304, 204});
    Load(splitter, R"(<splitter columns="2" rows="2">
                        <container id="a" minclientsizex="50"/><container id="b" minclientsizex="80"/><container id="c"/>
                      </splitter>)");
    Show();
    const YControl &a = *splitter.Find("a"), &b = *splitter.Find("b"), &c = *splitter.Find("c");
    EXPECT_EQ(splitter.GetCell(0, 1), &c);
    // Rectangles include their last pixel: 150 for each column and 4 for the bar make 304, so the
    // second column runs from 154 to 303.
    EXPECT_EQ(b.GetRectInParent(), (YRect{154, 0, 303, 99}));

    // The point lies on both bars, so the drag moves both. The column stops at its minimum, while
    // the row grows from 100 to 130.
    const YPoint crossing = At(splitter, {151, 101});
    MoveMouse(crossing);
    EXPECT_TRUE(ShowsCursor(YStdCursor::Size));
    Drag(crossing, crossing + YPoint{500, 30});
    EXPECT_EQ(b.GetSize(), (YSize{81, 130}));

    YXMLItem state;
    splitter.StoreState(state);
    // The bar has moved, so its place is taken from the present width of `a`.
    Drag(At(splitter, {a.GetWidth() + 1, 10}), At(splitter, {-200, 10}));
    EXPECT_EQ(a.GetWidth(), 51);
    splitter.LoadState(state);
    splitter.UpdateLayout();
    EXPECT_EQ(b.GetWidth(), 81);

    // Unusable shares must still give a valid layout: the first column falls back to its minimum,
    // and two rows of zero share the height equally.
    splitter.LoadState(Parse(R"(<s columns0="-5" columns1="1e300" row0="0" row1="0"/>)"));
    splitter.DeleteChild(*splitter.Find("c"));
    splitter.UpdateLayout();
    EXPECT_EQ(a.GetSize(), (YSize{51, 100}));
    EXPECT_EQ(b.GetRectInParent().right, 303);
}

} // namespace
