/*
 * Lets several pages share one area by showing one and hiding the others. ShowPage changes the
 * visibility, and Arrange then places the first page that it finds visible. ComputeSize and
 * GetElasticity go through hidden pages too, so the result does not hinge on which page is shown.
 */
#include "gui/controls/layouts/YLayoutSwitch.h"

void YLayoutSwitch::ShowPage(const YControl* page, bool relayout) {
    if (GetItems().empty())
        return;
    YControl& owner = GetOwner();
    // Found out before the pages are hidden, while the focus is still where the user left it.
    const bool hadFocus =
        std::ranges::any_of(GetItems(), [page](const YControl* item) { return item != page && item->HasFocus(); });
    {
        // The block ends the suspension before UpdateLayout is called below.
        const YLayoutSuspendGuard suspended(owner);
        for (size_t index = 0; index < GetItems().size(); ++index)
            GetItems()[index]->SetVisible(GetItems()[index] == page);
    }
    if (relayout)
        owner.UpdateLayout();
    // Keys must not go on to a page that is hidden.
    if (hadFocus && owner.GetFocusedControl())
        owner.GetFocusedControl()->FocusNext();
}

YRect YLayoutSwitch::Arrange(const YRect& area) {
    const auto shown = std::ranges::find_if(GetItems(), &YControl::IsVisible);
    if (shown == GetItems().end())
        return area;

    YControl& page = **shown;
    YRect cell = area, rest = area;
    for (YAxis axis : kAxes) {
        // Along an axis without a ratio the page keeps its own size, cut off at the area's edge: a
        // width of 40 in 0..99 gives 0..39, and one of 150 gives 0..99.
        if (page.layoutRatio[axis] != 0)
            continue;
        const int end = Low(area, axis) + Along(page.GetEffectiveSize(), axis) - 1;
        High(cell, axis) = std::min(High(area, axis), end);
        Low(rest, axis) = std::min(High(area, axis), end + GetSpacing());
    }
    page.PlaceInRect(cell);
    return page.layoutRatio.x > 0 && page.layoutRatio.y > 0 ? YRect() : rest;
}

void YLayoutSwitch::ComputeSize(YLayoutSize& size, SizeComputer computer) {
    YSize largest;
    // Heights need a pass of their own, because a plastic page's width is computed from the
    // largest height of all pages.
    for (const YControl* page : GetItems())
        largest.height = std::max(largest.height, Measure(*page, YAxis::Y, computer));
    for (const YControl* page : GetItems())
        largest.width = std::max(largest.width, page->plastic ? page->ComputePlasticExtent(YAxis::Y, largest.height)
                                                              : Measure(*page, YAxis::X, computer));
    size.need = Larger(size.need, largest);
    size.ClearGaps();
}

YElasticity YLayoutSwitch::GetElasticity() const {
    YElasticity elasticity;
    for (const YControl* page : GetItems())
        elasticity = elasticity | page->GetElasticity();
    return elasticity;
}
