/*
 * Places probes of known size with each kind of layout and compares the resulting rectangles,
 * whose right and bottom edges are inclusive, with numbers worked out by hand. Measuring gives the
 * room a layout needs, while arranging places its items and answers the area left over for what
 * comes next. The fixture turns the default spacing off, and tests that are about spacing turn it
 * on again. The last tests build controls, layouts and values from XML and check how bad
 * descriptions are refused.
 */
#include "base/YException.h"
#include "base/xml/YXMLItem.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/YXmlLoader.h"
#include "gui/controls/content/YProgressBar.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutCorner.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutOccupyBorder.h"
#include "gui/controls/layouts/YLayoutSwitch.h"
#include "gui/controls/tests/Probe.h"
#include "values/YValue.h"

namespace {

class Layouts : public testing::Test {
protected:
    // Without default spacing, an expected number holds only the gaps that its test sets up.
    Layouts() { style->Metric(YStdSize::DefLayoutSpace) = 0; }

    /// An item that is at its minimal size.
    Probe& Make(YSize size, YPerAxis<int> ratio = {0, 0}) {
        // The item becomes a child of the owner but belongs to no layout yet. A ratio of 0 keeps
        // it at its size along that axis; a larger one is its weight when spare room is shared.
        auto& item = owner.Create<Probe>("", size);
        item.SetCurrentSize(size);
        item.minimumSize = size;
        item.layoutRatio = ratio;
        return item;
    }
    Probe& Add(YLayout& layout, YSize size, YPerAxis<int> ratio = {0, 0}) {
        Probe& item = Make(size, ratio);
        layout.AddControl(item);
        return item;
    }
    static YLayoutSize Measure(YLayout& layout) {
        YLayoutSize size;
        layout.ComputeSize(size, YLayout::SizeComputer::Minimal);
        return size;
    }

    // The desktop is made with this style, so it has to be declared first. Tests change its
    // metrics through this pointer.
    std::shared_ptr<YTest::PlainStyle> style = std::make_shared<YTest::PlainStyle>();
    YTest::Desktop desktop{style};
    YContainer owner{nullptr, "owner"};
};

TEST_F(Layouts, AnItemIsAlignedInItsCell) {
    const struct {
        YAlignment placement;
        // The cell is 100 wide from 10, and the border of 2 leaves 12 to 107. Centred, the item of
        // 40 starts at 12 + (96 - 40) / 2 = 40. With a ratio it fills the whole width, and its
        // placement no longer matters.
        int ratio, left, right;
    } cases[] = {{YAlignment::Center, 0, 40, 79},
                 {YAlignment::Left, 0, 12, 51},
                 {YAlignment::RightTop, 0, 67, 106},
                 {YAlignment::Right, 1, 12, 107}};
    for (const auto& each : cases) {
        Probe& item = Make({40, 10}, {each.ratio, 0});
        item.layoutPlacement = each.placement;
        item.layoutBorder.x = 2;
        item.PlaceInRect({10, 0, 109, 9});
        EXPECT_EQ(item.GetRectInParent().left, each.left);
        EXPECT_EQ(item.GetRectInParent().right, each.right);
    }
}

TEST_F(Layouts, AColumnSharesWhatItsFixedItemsLeave) {
    auto& column = owner.AddLayout<YLayoutVertical>();
    column.space = 4;
    Probe& fixed = Add(column, {30, 10}, {1, 0});
    fixed.layoutBorder.y = 3;
    fixed.layoutSpace = 5;
    // A hidden item takes neither height nor a gap.
    Add(column, {99, 99}).SetVisible(false);
    Probe& third = Add(column, {10, 10}, {1, 1});
    Probe& rest = Add(column, {10, 10}, {1, 2});

    // The item with a third of the weight needs 10, so the two need 30.
    EXPECT_EQ(Measure(column).need.height, 16 + 5 + 4 + 30 + 4);
    // Of 130 pixels, 16 go to the fixed item with its borders, 5 + 4 to the gap after it, as its
    // own space is added to the column's, and 4 to the next gap. The remaining 101 are split 1 to
    // 2: 33 for the third item, and 68 for the last, which also gets the rounding rest.
    EXPECT_TRUE(column.Arrange({0, 0, 49, 129}).IsEmpty());
    EXPECT_EQ(fixed.GetRectInParent(), (YRect{0, 3, 49, 12}));
    EXPECT_EQ(third.GetRectInParent(), (YRect{0, 25, 49, 57}));
    EXPECT_EQ(rest.GetRectInParent(), (YRect{0, 62, 49, 129}));
}

TEST_F(Layouts, StripsTakeTheirRoomInOrderAndNeedSpacingOnlyBeforeSomething) {
    style->Metric(YStdSize::DefLayoutSpace) = 4;
    auto& left = owner.AddLayout<YLayoutLeft>();
    Probe& narrow = Add(left, {30, 10}, {1, 0});
    Add(left, {50, 10});
    owner.ComputeMinimalSize();
    // Two items and one gap make 10 + 4 + 10 = 24. The width has no gap, because nothing lies
    // beside the strip yet.
    EXPECT_EQ(owner.minimumSize, (YSize{50, 24}));
    EXPECT_EQ(owner.GetElasticity(), (YElasticity{false, false}));

    Probe& bar = Add(owner.AddLayout<YLayoutBottom>(), {20, 8}, {1, 0});
    Probe& client = Make({60, 40}, {1, 1});
    owner.SetClientLayoutControl(&client);
    owner.RecomputeLayout();
    // Now there is something beside and above the strips, so each adds a gap of 4.
    EXPECT_EQ(owner.minimumSize, (YSize{50 + 4 + 60, 40 + 4 + 8}));
    owner.SetSize({200, 100});
    // The left strip was added first and keeps its full height; the bottom one gets only what is
    // right of it, from 50 + 4 = 54. The narrow item is stretched to the strip's width of 50 by
    // its ratio.
    EXPECT_EQ(narrow.GetRectInParent(), (YRect{0, 0, 49, 9}));
    EXPECT_EQ(bar.GetRectInParent(), (YRect{54, 92, 199, 99}));
    EXPECT_EQ(client.GetRectInParent(), (YRect{54, 0, 199, 87}));

    bar.SetVisible(false);
    // A hidden strip gives back its gap together with its height.
    EXPECT_EQ(client.GetRectInParent().bottom, 99);
}

TEST_F(Layouts, APlasticItemsHeightFollowsItsWidth) {
    auto& top = owner.AddLayout<YLayoutTop>();
    Probe& text = Add(top, {100, 20}, {1, 1});
    text.plastic = true;
    // The item keeps its area of 100 * 20 = 2000, so it is 40 high at a width of 50 and 10 high at
    // 200.
    EXPECT_EQ(top.Arrange({0, 0, 49, 99}).top, 40);
    EXPECT_EQ(top.Arrange({0, 0, 199, 99}).top, 10);

    auto& grid = owner.AddLayout<YLayoutGrid>(2);
    Add(grid, {30, 5});
    Add(grid, {20, 5});
    // Adding the item to the grid also takes it out of the layout it was in, as checked below.
    grid.AddControl(text);
    grid.SetSpanAndSkip(text, 2);
    grid.Arrange({0, 0, 199, 99});
    EXPECT_TRUE(top.GetItems().empty());
    // It spans columns of 30 and 20, so its width is 50 and its height 40, below a first row of 5.
    EXPECT_EQ(text.GetRectInParent(), (YRect{0, 5, 49, 44}));

    EXPECT_THROW(owner.ComputePlasticExtent(YAxis::X, 10), YException);
}

TEST_F(Layouts, GridColumnsGrowForRatiosAndSpans) {
    auto& weighted = owner.AddLayout<YLayoutGrid>(2);
    Add(weighted, {10, 10}, {1, 0});
    Probe& heavy = Add(weighted, {10, 10}, {3, 0});
    // The lighter column needs 10 for a weight of 1, so the heavier one must be 30 to keep the
    // proportion.
    EXPECT_EQ(Measure(weighted).need.width, 40);
    weighted.Arrange({0, 0, 100, 9});
    // The width is 101, and a quarter of it rounds down to 25; the heavier column gets the other
    // 76.
    EXPECT_EQ(heavy.GetRectInParent(), (YRect{25, 0, 100, 9}));

    auto& spanned = owner.AddLayout<YLayoutGrid>(2);
    spanned.SetSpanAndSkip(Add(spanned, {50, 10}), 2);
    Add(spanned, {10, 10});
    Probe& second = Add(spanned, {15, 10});
    EXPECT_EQ(Measure(spanned).need.width, 50);
    EXPECT_EQ(spanned.Arrange({0, 0, 99, 99}), (YRect{0, 20, 99, 99}));
    // The spanning item needs 50 where the columns have 10 + 15. The missing 25 are split 13 and
    // 12, so the second column starts at 23.
    EXPECT_EQ(second.GetPosition(), (YPoint{10 + 13, 10}));
}

TEST_F(Layouts, GridRowsShareTheHeightWithVerticalFill) {
    auto& grid = owner.AddLayout<YLayoutGrid>(2);
    Probe& first = Add(grid, {10, 5}, {0, 1});
    Probe& tall = Add(grid, {10, 5}, {0, 1});
    tall.layoutSpan.y = 2;
    grid.AddRow();
    Add(grid, {10, 20});
    grid.SkipCells();
    Probe& last = Add(grid, {10, 5}, {0, 1});
    // Ratios alone do not make the grid grow in height; that takes verticalFill.
    EXPECT_FALSE(grid.GetElasticity().y);

    grid.verticalFill = true;
    grid.Arrange({0, 0, 99, 120});
    EXPECT_TRUE(grid.GetElasticity().y);
    // Of 121 pixels the middle row keeps its 20, and the other two share 101 as 50 and 51. The
    // tall item covers the first two rows, 50 + 20 = 70.
    EXPECT_EQ(first.GetHeight(), 50);
    EXPECT_EQ(tall.GetHeight(), 70);
    EXPECT_EQ(last.GetRectInParent(), (YRect{0, 70, 9, 120}));
}

TEST_F(Layouts, GridCellsStayConsistentAsControlsComeAndGo) {
    auto& grid = owner.AddLayout<YLayoutGrid>(1000);
    // The number of columns is limited to 32, so the 33rd control opens a second row.
    EXPECT_EQ(grid.GetColumns(), 32);
    for (int count = 0; count < 33; ++count)
        Add(grid, {1, 1});
    ASSERT_EQ(grid.GetRowCount(), 2);

    // Replacing a row's only control must not take the row away.
    YControl* former = grid.GetCell(0, 1);
    Probe& replacement = Make({1, 1});
    grid.PutInCell(0, 1, replacement);
    EXPECT_EQ(grid.GetCell(0, 1), &replacement);
    EXPECT_FALSE(former->IsLayoutManaged());

    owner.DeleteChild(replacement);
    // The deleted control was alone in its row, so the row goes too, and the next control added
    // opens it again.
    EXPECT_EQ(grid.GetRowCount(), 1);
    Probe& next = Add(grid, {1, 1});
    EXPECT_EQ(grid.GetCell(0, 1), &next);

    grid.SetColumns(2);
    grid.SetRowCount(1);
    // Only the two controls in the remaining cells stay in the grid; the rest drop out of it.
    EXPECT_EQ(grid.GetItems().size(), 2u);
    EXPECT_THROW(grid.PutInCell(2, 0, next), YException);
}

TEST_F(Layouts, ACornerLayoutFramesTheArea) {
    style->Metric(YStdSize::DefLayoutSpace) = 4;
    auto& frame = owner.AddLayout<YLayoutCorner>();
    Probe& replaced = Make({5, 5});
    frame.Place(replaced, YLayoutCorner::Target::BottomRight);
    Probe& corner = Make({20, 10}, {1, 1});
    // A target holds one control, so this one takes the place of the first, which leaves the
    // layout but remains a child.
    frame.Place(corner, YLayoutCorner::Target::BottomRight);
    Probe& bar = Make({8, 30}, {1, 1});
    frame.Place(bar, YLayoutCorner::Target::Right);

    EXPECT_FALSE(replaced.IsLayoutManaged());
    // The corner's 20 by 10 and a gap of 4 on each axis. The bar is narrower than the corner and
    // therefore adds nothing to the width.
    EXPECT_EQ(Measure(frame).used, (YSize{24, 14}));
    EXPECT_EQ(frame.Arrange({0, 0, 99, 99}), (YRect{0, 0, 75, 85}));
    EXPECT_EQ(corner.GetRectInParent(), (YRect{80, 90, 99, 99}));
    // The bar is stretched to the corner's width and ends level with the inner area, which leaves
    // the gap above the corner free.
    EXPECT_EQ(bar.GetRectInParent(), (YRect{80, 0, 99, 85}));

    owner.DeleteChild(corner);
    owner.DeleteChild(bar);
    // With its controls deleted the frame takes no room and no gaps either.
    EXPECT_EQ(frame.Arrange({0, 0, 99, 99}), (YRect{0, 0, 99, 99}));
}

TEST_F(Layouts, ASwitchShowsOnePageAndHasRoomForAll) {
    auto& pages = owner.AddLayout<YLayoutSwitch>();
    Probe& wide = Add(pages, {80, 10}, {1, 1});
    Probe& fixed = Add(pages, {30, 40}, {0, 1});
    // The page about to be hidden has the focus, so the switch has to hand it to the new page.
    wide.SetFocus();
    pages.ShowPage(&fixed);
    EXPECT_FALSE(wide.IsVisible());
    // Hidden pages count here, unlike in a column: the width comes from one page and the height
    // from the other, so switching needs no new size.
    EXPECT_EQ(Measure(pages).need, (YSize{80, 40}));
    EXPECT_EQ(pages.Arrange({0, 0, 99, 49}).left, 29);
    EXPECT_EQ(fixed.GetRectInParent(), (YRect{0, 0, 29, 49}));
    EXPECT_TRUE(fixed.IsFocused());
}

TEST_F(Layouts, ACollapsedPanelGivesUpItsHeightAndGetsItBack) {
    auto& column = owner.AddLayout<YLayoutVertical>();
    auto& panel = column.Create<YPanel>("panel");
    panel.SetCaption("Panel");
    // Keeps the panel at the height it needs; otherwise it would take a share of the column.
    panel.layoutRatio.y = 0;
    Probe& inside = panel.AddLayout<YLayoutVertical>().Create<Probe>("inside", YSize{50, 30});
    Probe& below = column.Create<Probe>("below");
    owner.RecomputeLayout();
    const YRect expanded = inside.GetRectInParent();
    // A caption of 24, the child's 30 and 4 more from the panel itself, as the default spacing is
    // 0 here.
    EXPECT_EQ(below.GetPosition().y, 24 + 30 + 4);

    panel.SetCollapsed(true);
    EXPECT_EQ(below.GetPosition().y, 24);
    // The child is not hidden by the collapse, so its painting and its focus have to be ruled out
    // separately.
    EXPECT_TRUE(inside.GetPaintingBounds().IsEmpty());
    EXPECT_FALSE(inside.CanTakeFocus());
    panel.SetCollapsed(false);
    EXPECT_EQ(inside.GetRectInParent(), expanded);
}

TEST_F(Layouts, ChildrenAreClippedByTheirAncestors) {
    auto& panel = owner.Create<YPanel>("panel");
    panel.sizeToChildren = false;
    panel.SetCurrentSize({50, 50});
    auto& child = panel.Create<Probe>("child", YSize{100, 10});
    child.SetPosition({5, 0});
    child.scrollOffset = {-8, 0};
    owner.noWindowSizeClamp = true;
    owner.RecomputeLayout();
    // The position, the scroll offset and the panel's inset of 4 add up: 5 - 8 + 4 = 1 across, and
    // 0 + 4 down.
    EXPECT_EQ(child.GetAbsolutePosition(), (YPoint{1, 4}));
    // Counted from the child's own corner. The panel shows 4 to 45 inside its inset, and the child
    // starts at 1, which leaves its pixels 3 to 44.
    EXPECT_EQ(child.GetPaintingBounds(), (YRect{3, 0, 44, 9}));

    child.overlay = true;
    panel.UpdateLayout();
    // An overlay ignores both the scrolling and the inset, and is clipped only by the panel's full
    // width: 49 - 5 = 44.
    EXPECT_EQ(child.GetAbsolutePosition(), (YPoint{5, 0}));
    EXPECT_EQ(child.GetPaintingBounds(), (YRect{0, 0, 44, 9}));
}

TEST_F(Layouts, XMLBuildsLayoutsAndControlsInOrder) {
    desktop.Load(owner, R"(<window caption="Title" closeonescape="0">
        <occupyborder x1="2" y1="3" x2="4" y2="9"/>
        <occupyborder y1="1"/>
        <GRID columns="2" deflayoutborderx="1">
            <static id="a" hspan="2" text="A" font="BOLD" layoutplacement="right,bottom"/>
            <unknown/>
            <progressbar id="b" mmax="200" value="50" enabled="0"/>
            <panel id="c" visible="0"><corner><control id="d" target="TOP" space="7"/></corner></panel>
            <container id="client" clientlayout="1"/>
        </GRID>
        <control id="free" posx="3" sizex="9"/>
    </window>)");

    const auto& layouts = owner.GetLayouts();
    ASSERT_EQ(layouts.size(), 3u);
    // The far borders are taken off the inclusive edges: 99 - 4 = 95 and 99 - 9 = 90.
    EXPECT_EQ(layouts[0]->Arrange({0, 0, 99, 99}), (YRect{2, 3, 95, 90}));
    // The y1 given alone counts for the bottom too, while x stays without a border.
    EXPECT_EQ(layouts[1]->Arrange({0, 0, 99, 99}), (YRect{0, 1, 99, 98}));
    const auto& grid = dynamic_cast<YLayoutGrid&>(*layouts[2]);
    // The unknown element takes no cell, and the client control is left out of the grid. The label
    // spans the first row, so b and c fill the second.
    EXPECT_EQ(grid.GetItems().size(), 3u);
    EXPECT_EQ(grid.GetCell(0, 1), owner.Find("b"));
    EXPECT_EQ(grid.GetCell(1, 1), owner.Find("c"));
    EXPECT_EQ(owner.GetClientLayoutControl(), owner.Find("client"));
    EXPECT_FALSE(owner.Find("free")->IsLayoutManaged());

    const auto& label = *owner.Find<YStatic>("a");
    EXPECT_EQ(label.GetContent()->GetText(), "A");
    EXPECT_EQ(label.GetFont(), YStdFont::Bold);
    EXPECT_EQ(label.layoutPlacement, YAlignment::RightBottom);
    EXPECT_EQ(label.layoutBorder.x, 1);
    // 50 of a maximum of 200.
    EXPECT_EQ(owner.Find<YProgressBar>("b")->GetProgress(), 0.25);
    EXPECT_FALSE(owner.Find("b")->IsEnabled());
    EXPECT_EQ(owner.Find("d")->layoutSpace, 7);
    EXPECT_EQ(owner.Find("d")->GetIDPath(), "owner_c_d");
    // The argument limits how many characters of an id are used, so "owner" becomes "ow"; 0 gives
    // an empty path.
    EXPECT_EQ(owner.Find("d")->GetIDPath(2), "ow_c_d");
    EXPECT_EQ(owner.Find("d")->GetIDPath(0), "");
    EXPECT_EQ(owner.GetCaptionType(), YCaptionType::Normal);
    EXPECT_FALSE(owner.closeOnEscape);
}

TEST_F(Layouts, BadDescriptionsAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<w layoutplacement="center,middle"/>)", "Invalid YAlignment identifier to parse (center,middle)."},
        {R"(<w><corner><control/></corner></w>)", "Invalid target for corner layout."},
        {R"(<w><occupyborder><control/></occupyborder></w>)",
         R"(Service "add control to occupy-space layout" is not implemented.)"},
    };
    for (const auto& [xml, message] : cases) {
        try {
            desktop.Load(owner, xml);
            // Reached only when loading did not throw, so a description that is wrongly accepted
            // fails the test.
            ADD_FAILURE() << xml;
        } catch (const YException& error) {
            EXPECT_EQ(error.GetText(), message);
        }
    }
}

TEST_F(Layouts, ValuesAreMadeByTheirType) {
    YXMLItem element("value");
    // A missing type is an error, while an unknown one merely gives no value.
    EXPECT_THROW(YXmlLoader::CreateValue(element), YException);
    element.SetAttribute("type", "nonsense");
    EXPECT_EQ(YXmlLoader::CreateValue(element), nullptr);
    element.SetAttribute("type", "StdIcon");
    element.SetAttribute("value", "eye");
    EXPECT_EQ(YXmlLoader::CreateValue(element)->GetText(), "eye");
}

} // namespace
