#include "gui/toolkit/scrolling/YViewer.h"
#include "gui/toolkit/scrolling/YZoomer.h"
#include "gui/toolkit/tests/support/ControlRig.h"

namespace {

using Scrolling = YTest::ControlRig;

TEST_F(Scrolling, ABarKeepsItsPageInsideItsRange) {
    auto& bar = Add<YScrollBar>("bar");
    const struct {
        int minimum, maximum, position, page, keptPosition, keptPage;
        bool enabled;
    } cases[] = {{0, 9, 5, 4, 5, 4, true},
                 {0, 9, 8, 4, 6, 4, true},
                 {0, 9, 3, 20, 0, 10, false},
                 {5, -5, 0, 3, 5, 0, false},
                 {INT_MIN, INT_MAX, INT_MAX, 0, INT_MAX, 0, true}};
    for (const auto& given : cases) {
        bar.SetRange(given.minimum, given.maximum, given.position, given.page);
        EXPECT_EQ(bar.GetScrollPosition(), given.keptPosition);
        EXPECT_EQ(bar.GetPageSize(), given.keptPage);
        EXPECT_EQ(bar.IsEnabled(), given.enabled);
    }
    Load(bar, R"(<scrollbar mmin="10" mmax="19" pagesize="50" position="99"/>)");
    EXPECT_EQ(bar.GetPageSize(), 10);
    EXPECT_EQ(bar.GetScrollPosition(), 10);
    Load(bar, R"(<scrollbar mmin="0" mmax="99" pagesize="-5" position="-7"/>)");
    EXPECT_EQ(bar.GetPageSize(), 0);
    EXPECT_EQ(bar.GetScrollPosition(), 0);
    Load(bar, R"(<scrollbar mmin="10" mmax="19" pagesize="50"/>)");
    bar.MoveToMaximum();
    EXPECT_EQ(bar.GetScrollPosition(), 10);
}

TEST_F(Scrolling, ABarStepsPagesAndFollowsItsThumb) {
    constexpr int kArrow = YTest::PlainStyle::kArrowSize;
    auto& bar = Add<YScrollBar>("bar", YAxis::Y, 10, 1009, 10, 20, 3);
    Fix(bar, {12, 200 + 2 * kArrow});
    Show();

    Click(At(bar, {5, bar.GetHeight() - 3}));
    EXPECT_EQ(bar.GetScrollPosition(), 13);
    Click(At(bar, {5, 150}));
    EXPECT_EQ(bar.GetScrollPosition(), 33);
    Wheel(At(bar), -2);
    System().TurnWheel(60);
    EXPECT_EQ(bar.GetScrollPosition(), 36);

    // The thumb is drawn longer than its page, and must not jump when it is grabbed.
    const YPoint thumb = At(bar, bar.GetLocator(kArrow, kArrow).Center());
    Drag(thumb, thumb + YPoint{0, 100});
    EXPECT_EQ(bar.GetScrollPosition(), 536);
    Drag(thumb + YPoint{0, 100}, thumb + YPoint{0, 400});
    EXPECT_EQ(bar.GetScrollPosition(), 990);
    EXPECT_EQ(bar.GetLocator(kArrow, kArrow), (YRect{0, 201, 11, 212}));
}

TEST_F(Scrolling, AZoomerZoomsAboutAPointAndScrollsWithinItsRange) {
    double &start = Variable(0.0), &end = Variable(0.0);
    auto& zoomer = Add<YZoomer>("zoomer", YAxis::X, 100.0, 200.0, YZoomerButton::All, 50.0);
    zoomer.minimumClientSize.width = 300;
    zoomer.BindView(&start, &end);
    const int& changes = Count(zoomer.changeEvent);
    Show();
    const YControl &in = *zoomer.Find("ZoomIn"), &out = *zoomer.Find("ZoomOut");
    EXPECT_FALSE(out.IsEnabled());

    Click(in);
    EXPECT_DOUBLE_EQ(start, 110);
    EXPECT_DOUBLE_EQ(end, 190);
    Wheel(At(zoomer.GetScrollBar()), 1);
    EXPECT_NEAR(start, 120, 1e-4);
    EXPECT_EQ(changes, 2);

    // At the smallest page the view must not creep towards the point.
    for (int step = 0; step < 20; ++step)
        zoomer.ZoomInAt(160);
    EXPECT_NEAR(start, 135, 1e-4);
    EXPECT_FALSE(in.IsEnabled());

    zoomer.LoadState(Parse(R"(<s pos="nan" pagesize="1e999"/>)"));
    EXPECT_TRUE(start >= 100 && end <= 200);
    Click(*zoomer.Find("ZoomDefault"));
    EXPECT_EQ(end - start, 100);
}

TEST_F(Scrolling, AZoomerReadsItsViewFromALayoutAndFromAState) {
    auto& zoomer = Add<YZoomer>("zoomer");
    Load(zoomer, R"(<zoomer mmin="10" mmax="20" minpagesize="2" pagesize="4" position="15" pos="11"/>)");
    const auto expectView = [&](double position, double page) {
        EXPECT_EQ(zoomer.GetMinimum(), 10);
        EXPECT_EQ(zoomer.GetMaximum(), 20);
        EXPECT_DOUBLE_EQ(zoomer.GetScrollPosition(), position);
        EXPECT_DOUBLE_EQ(zoomer.GetPageSize(), page);
    };
    expectView(15, 4);
    zoomer.SetPageSize(1);
    expectView(15, 2);

    // A state names the position "pos", and leaves what it does not mention as it is.
    zoomer.LoadState(Parse(R"(<s position="12" pos="13"/>)"));
    expectView(13, 2);
    zoomer.LoadState(Parse(R"(<s pagesize="6" pos="17"/>)"));
    expectView(14, 6);
}

TEST_F(Scrolling, AScrollerMovesItsContainerAndRestsWhenThatFits) {
    auto& scroller = Add<YScroller>("scroller", YPerAxis<bool>{.y = true});
    auto& inside = scroller.GetContainer().AddLayout<YLayoutVertical>().Create<YControl>();
    scroller.minimumClientSize.height = 100;
    inside.minimumClientSize = {150, 300};
    Show();
    const YScrollBar& bar = scroller.GetScrollBar(YAxis::Y);
    EXPECT_EQ(bar.GetPageSize(), 100);
    EXPECT_GE(inside.GetWidth(), inside.minimumSize.width);
    EXPECT_EQ(inside.GetPaintingBounds().Size(), (YSize{inside.GetWidth(), 100}));

    const int top = inside.GetAbsolutePosition().y;
    Wheel(At(scroller), -3);
    EXPECT_EQ(inside.GetAbsolutePosition().y, top - 48);

    inside.minimumClientSize.height = 20;
    scroller.Actualise();
    EXPECT_FALSE(bar.IsEnabled());
    EXPECT_EQ(inside.GetAbsolutePosition().y, top);
    EXPECT_EQ(inside.GetHeight(), 100);
}

TEST_F(Scrolling, AViewerTakesAtMostHalfTheScreenAndScrollsToItsLastLine) {
    YString text;
    for (int word = 0; word < 3000; ++word)
        text += "words ";
    auto& viewer = Add<YViewer>("viewer", YContent(text, YTextFlags::Left), true);
    Show();
    EXPECT_NEAR(viewer.GetClientRect().Width(), 960, 20);
    EXPECT_NEAR(viewer.GetClientRect().Height(), 540, 20);

    const YStatic& shown = viewer.GetStatic();
    EXPECT_EQ(shown.GetHeight(), shown.ComputePlasticExtent(YAxis::X, shown.GetWidth()));
    Wheel(At(viewer), -200);
    EXPECT_EQ(shown.GetPaintingBounds().bottom, shown.GetHeight() - 1);
}

} // namespace
