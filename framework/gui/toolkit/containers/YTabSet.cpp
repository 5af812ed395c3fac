/*
 * Shows a row of tabs and makes the selected tab's page the visible one. `GetTabRects` works out
 * the row afresh on request, and painting, hit testing and scrolling all start from it. The tabs
 * either share the row's width or keep their own and scroll by `rowOffset_`, with two arrow
 * buttons. Clicks, keys, the menu and loaded state lead to `SetSelected`, which ends in
 * `ShowSelectedPage`; that switches the pages' visibility and lays out the whole window if
 * something changed.
 */
#include "gui/toolkit/containers/YTabSet.h"

#include "base/xml/YXMLItem.h"
#include "gui/controls/YDrawerUsingStyle.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/graphics/YClipGuard.h"
#include "gui/toolkit/YArrowSelection.h"
#include "gui/toolkit/YControlHelp.h"
#include "gui/toolkit/buttons/YRepeaterButton.h"
#include "gui/toolkit/values/YValueMenu.h"

#include <numeric>

YTabSet::YTabSet(YControl* parent, const YString& id, bool fitAllButtons)
    : YControl(parent, id), fitAllButtons_(fitAllButtons), leftButton_(AddArrow("Down", YStdIcon::Left, -1)),
      rightButton_(AddArrow("Up", YStdIcon::Right, 1)) {
    SetControlType(YControlType::TabSet);
    layoutRatio.y = 0;
    SetSizeByStyle();
}

YButton& YTabSet::AddArrow(const YString& id, YStdIcon icon, int direction) {
    // The arrow repeats its click while held, so the row goes on scrolling.
    auto& arrow = AddLayout<YLayoutSide>(direction < 0 ? YLayoutSide::Side::Left : YLayoutSide::Side::Right)
                      .Create<YRepeaterButton>(id, icon);
    arrow.useParentHelp = true;
    arrow.tabStop = false;
    arrow.SetVisible(false);
    arrow.clickEvent.Add(this, [this, direction] { Scroll(direction); });
    return arrow;
}

YTabSet::Tab& YTabSet::AddTab(YContent caption, YControl* page, int width) {
    caption.Edit().alignment = YAlignment::Center;
    Tab& tab = tabs_.emplace_back(Tab{std::move(caption), page, width});
    ShowArrowButtons();
    // Until the first layout the pages stay visible, so that the window is measured with room for each.
    if (IsLive())
        SelectionChanged();
    return tab;
}

void YTabSet::DeleteAllTabs() {
    tabs_.clear();
    // The old index could point past the tabs added next. `selected_` needs no reset, because
    // `GetSelected` clamps it on reading.
    hoverTab_ = -1;
    ShowArrowButtons();
    UpdateLayout();
}

void YTabSet::SetFitAllButtons(bool fit) {
    if (std::exchange(fitAllButtons_, fit) == fit)
        return;
    ShowArrowButtons();
    UpdateLayout();
}

int YTabSet::ClampIndex(int index) const {
    // The upper limit is applied first, so that an empty set gives 0 and not -1. That 0 is no
    // valid index then, which is why users of `tabs_` check for emptiness.
    return std::max(std::min(index, GetTabCount() - 1), 0);
}

int YTabSet::GetSelected() const {
    return ClampIndex(selected_.Get());
}

void YTabSet::SetSelected(int index, bool fire) {
    if (!selected_.Set(ClampIndex(index)))
        return;
    // Handlers run with the new index already set, but before the pages are switched.
    if (fire)
        FireChangeEvent();
    SelectionChanged();
}

void YTabSet::BindSelected(int* variable) {
    selected_.Bind(variable);
    // Writes the index back after clamping, so a variable holding 7 with three tabs becomes 2.
    selected_.Set(GetSelected());
    SelectionChanged();
}

void YTabSet::SelectionChanged() {
    // `ShowSelectedPage` lays out the whole window when it changes a page, so a layout of its own
    // is needed just when it did not.
    if (!ShowSelectedPage())
        UpdateLayout();
}

/// True when that changed anything, and the window was laid out anew.
bool YTabSet::ShowSelectedPage() {
    if (tabs_.empty())
        return false;
    bool changed = false;
    {
        // The inner block ends the suspension before the layout is updated below.
        const YLayoutSuspendGuard suspended(*this);
        const YControl* shown = tabs_[size_t(GetSelected())].page;
        for (const Tab& tab : tabs_) {
            // Pages are compared, not indices, so a page shared by several tabs stays visible when
            // one of them is selected. If the selected tab has no page, the others' pages are all
            // hidden.
            if (tab.page && tab.page->IsVisible() != (tab.page == shown)) {
                tab.page->SetVisible(tab.page == shown);
                changed = true;
            }
        }
    }
    if (!changed)
        return false;
    // The focus may have been in the page just hidden; the tab set takes it over so that the
    // keyboard keeps working.
    if (const YControl* focused = GetFocusedControl(); focused && !focused->CanTakeFocus())
        SetFocus();
    GetRoot().UpdateLayout();
    return true;
}

int YTabSet::GetCaptionWidth(const Tab& tab) const {
    YMeasuringDrawer drawer(*this);
    return tab.width != 0 ? tab.width : tab.content->MeasureContent(drawer).width;
}

std::vector<YRect> YTabSet::GetTabRects() const {
    const YRect& row = GetInclusiveClientRect();
    const int count = GetTabCount();
    const int margins = GetMetric(YStdSize::TabSetLeftSize) + GetMetric(YStdSize::TabSetRightSize);
    // Distance from the end of one caption to the start of the next. Margins of 10 and 10 with an
    // overlap of 5 give 15.
    const int gap = margins - GetMetric(YStdSize::TabSetOverlapSize);

    std::vector<int> widths;
    if (fitAllButtons_ && equalTabWidths) {
        // With a row from 0 to 299, three tabs, margins of 20 and a gap of 15, this is 299 - 30 -
        // 20 = 249, or 83 per caption. The tabs then span 0 to 103, 98 to 201 and 196 to 299.
        // Subtracting running shares spreads the rounding over the tabs.
        const int room = row.right - row.left - gap * (count - 1) - margins;
        for (int index = 0; index < count; ++index)
            widths.push_back(ShareOf(room, index + 1, count) - ShareOf(room, index, count));
    } else {
        for (const Tab& tab : tabs_)
            widths.push_back(GetCaptionWidth(tab));
        int spare =
            fitAllButtons_ ? row.Width() - count * (gap + 1) - std::accumulate(widths.begin(), widths.end(), 0) : 0;
        // Dividing what is left by the tabs left loses no pixel: 10 over three tabs gives 3, 3 and
        // 4. A negative spare narrows the tabs in the same way.
        for (int left = count; int& width : widths) {
            const int share = spare / left--;
            width += share;
            spare -= share;
        }
    }

    // Tabs that share the width also share their edge pixels.
    std::vector<YRect> rects;
    int left = row.left - (fitAllButtons_ ? 0 : rowOffset_);
    for (int width : widths) {
        rects.push_back({left, row.top, left + width + margins - (fitAllButtons_ ? 0 : 1), row.bottom});
        left += width + gap;
    }
    return rects;
}

YRect YTabSet::GetTabRect(int index) const {
    return tabs_.empty() ? GetInclusiveClientRect() : GetTabRects()[size_t(ClampIndex(index))];
}

YRect YTabSet::GetTabButtonRect(YRect tab) const {
    tab.left += GetMetric(YStdSize::TabSetLeftSize);
    tab.right -= GetMetric(YStdSize::TabSetRightSize);
    return tab;
}

YRect YTabSet::GetSwitchRect(YRect button) const {
    // The switch takes the icon's width at the right end, but at most half of the button. On a
    // button from 0 to 100 with an icon of 16 it starts at 84; on one from 0 to 20 it starts at
    // 10, which leaves room to select the tab.
    button.left = std::max(button.right - GetStyle().GetIcon(YStdIcon::Enable).GetWidth(), button.Center().x);
    return button;
}

int YTabSet::TabAt(YPoint point) const {
    const std::vector<YRect> rects = GetTabRects();
    // Where two tabs overlap, the left one is found.
    const auto hit = std::ranges::find_if(rects, [point](const YRect& rect) { return rect.Contains(point); });
    return hit == rects.end() ? -1 : int(hit - rects.begin());
}

void YTabSet::EnsureTabVisible(int index) {
    const int previous = rowOffset_;
    if (const YRect& row = GetInclusiveClientRect(); GetTabCount() <= 1 || fitAllButtons_ || row.IsEmpty()) {
        rowOffset_ = 0;
    } else {
        // Takes back scrolling beyond the last tab. If that tab ends at 250 in a row ending at
        // 300, an offset of 80 becomes 30. It may drop below zero here, which is put right further
        // down.
        rowOffset_ -= std::max(row.right - GetTabRect(GetTabCount() - 1).right, 0);
        // A tab cut off on the right is moved until its right edge fits: in a row from 0 to 300,
        // one at 280 to 360 adds 60. One cut off on the left, or too wide for the row, is aligned
        // by its left edge, so its start is seen.
        if (const YRect tab = GetTabRect(index); !row.Contains(tab))
            rowOffset_ +=
                tab.Width() < row.Width() && tab.left >= row.left ? tab.right - row.right : tab.left - row.left;
        rowOffset_ = std::max(rowOffset_, 0);
    }
    // The base method repaints without the page check that this class adds in its own
    // `Invalidate`.
    if (rowOffset_ != previous)
        YControl::Invalidate();
    UpdateArrowButtons();
}

void YTabSet::ShowArrowButtons() {
    for (YButton* arrow : {&leftButton_, &rightButton_})
        arrow->SetVisible(!fitAllButtons_ && !tabs_.empty());
}

void YTabSet::UpdateArrowButtons() {
    // Probing inside the margins keeps a neighbour that merely overlaps the row's edge from
    // counting as the tab shown there.
    const YRect inside = GetTabButtonRect(GetInclusiveClientRect());
    const int last = TabAt(inside.BottomRight());
    leftButton_.SetEnabled(TabAt(inside.TopLeft()) > 0);
    // `last` is -1 when the tabs end before the row does, and there is nothing to scroll to.
    rightButton_.SetEnabled(last >= 0 && last < GetTabCount() - 1);
}

void YTabSet::Scroll(int direction) {
    const YRect& row = GetInclusiveClientRect();
    // The sum may fall outside the tabs; `GetTabRect` clamps it.
    EnsureTabVisible(TabAt(direction < 0 ? row.TopLeft() : row.BottomRight()) + direction);
}

void YTabSet::ShowContextMenu() {
    std::vector<YContent> captions;
    for (const Tab& tab : tabs_)
        captions.push_back(tab.content);
    if (captions.empty())
        return;
    contextMenu_ = OpenChoiceMenu(*this, "YTabSetContextMenu", captions, 0, [this](int index) {
        FireChangeEvent();
        SetSelected(index);
    });
}

void YTabSet::LoadFromXML(const YXMLItem& element) {
    YControl::LoadFromXML(element);
    SetFitAllButtons(element.GetAttributeInt("fitallbuttons", fitAllButtons_) != 0);
    if (const YXMLItem* items = element.FindSubItem("items")) {
        for (const YXMLItem* item : items->GetSubItems("item")) {
            // A size of 0 or less ends up as 0, which makes `GetCaptionWidth` measure the caption
            // instead.
            constexpr int kWidestCaption = 10000;
            YContent caption;
            caption.Edit().LoadFromXML(*item);
            AddTab(std::move(caption), nullptr, std::clamp(item->GetAttributeInt("size"), 0, kWidestCaption));
        }
    }
}

YSize YTabSet::GetContentSize() const {
    if (tabs_.empty())
        return {};
    YMeasuringDrawer drawer(*this);
    const int askedHeight = ScaleY(minimumClientSize.height);
    YSize largest;
    int total = 0;
    for (const Tab& tab : tabs_) {
        YSize size = tab.content->MeasureContent(drawer);
        // Content that can trade width for height is not given more width than it needs at the
        // asked height.
        if (askedHeight > 0 && size.height > askedHeight && tab.content->IsPlastic())
            size.width = std::min(size.width, tab.content->GetWidthForHeight(drawer, askedHeight));
        largest = Larger(largest, size);
        total += size.width;
    }

    // Tabs that scroll need room for only one at a time.
    const int count = fitAllButtons_ ? GetTabCount() : 1;
    // For captions of 40 and 60, margins of 20 and an overlap of 5, equal tabs need 120 + 40 - 5 =
    // 155, unequal ones 100 + 40 - 5 = 135, and scrolling ones 60 + 20 = 80.
    const int captions = fitAllButtons_ && !equalTabWidths ? total : count * largest.width;
    const int margins = GetMetric(YStdSize::TabSetLeftSize) + GetMetric(YStdSize::TabSetRightSize);
    return {captions + count * margins - (count - 1) * GetMetric(YStdSize::TabSetOverlapSize), largest.height};
}

void YTabSet::Initialize() {
    YControl::Initialize();
    EnsureTabVisible(GetSelected());
    // May start another layout of the window. That does not go on forever, since a second call
    // finds the pages as they should be and changes nothing.
    ShowSelectedPage();
}

void YTabSet::Invalidate() {
    YControl::Invalidate();
    // Lets a selection that was changed from outside, such as through the bound variable, reach
    // the pages with the next repaint.
    if (IsLive())
        ShowSelectedPage();
}

void YTabSet::PaintContent(YDrawer& drawer) {
    constexpr int kFlatOpacity = 30;
    if (tabs_.empty())
        return;
    if (GetControlType() != YControlType::TabSet)
        drawer.FillRectangle(GetRect(), drawer.GetColor(YStdColor::Shape).WithOpacity(kFlatOpacity));

    const YRect& row = GetInclusiveClientRect();
    // The sides are cut to the row so that scrolled tabs do not paint over the arrows, while the
    // full height stays open.
    const YClipGuard clip(drawer, {row.left, 0, row.right, GetHeight() - 1});
    const YDrawState state = drawer.GetDrawState();
    const std::vector<YRect> rects = GetTabRects();
    const auto paint = [&](int index) {
        // The control's hover state is replaced by one per tab, so that a single tab lights up.
        // The saved state is put back after the last one.
        drawer.SetDrawState({.enabled = state.enabled, .focused = state.focused, .hover = index == hoverTab_});
        PaintTabWithBackground(drawer, index, rects[size_t(index)]);
    };
    // The selected tab overlaps its neighbours.
    for (int index = 0; index < GetTabCount(); ++index)
        if (index != GetSelected())
            paint(index);
    paint(GetSelected());
    drawer.SetDrawState(state);
}

void YTabSet::PaintTabWithBackground(YDrawer& drawer, int index, const YRect& rect) {
    const YRect outline{rect.left, 0, rect.right, GetHeight() - 1};
    const YClipGuard clip(drawer, outline);
    if (drawer.GetClipRect().IsEmpty())
        return;
    const bool selected = index == GetSelected(), flat = GetControlType() != YControlType::TabSet;
    if (!flat)
        GetStyle().DrawTab(*this, drawer, outline, selected);
    else if (selected)
        drawer.FillRectangle(outline, drawer.GetColor(YStdColor::Shape).WithAlpha(255));

    // `PaintTab` draws with this member, so it is changed for the one call and then restored.
    // Colours that were already inverted stay so.
    const bool wasInverted = std::exchange(invertedColors, invertedColors || (flat && selected));
    PaintTab(drawer, index, GetTabButtonRect(rect));
    invertedColors = wasInverted;
}

void YTabSet::PaintTab(YDrawer& drawer, int index, const YRect& rect) {
    constexpr int kSwitchedOffOpacity = 60;
    const Tab& tab = tabs_[size_t(index)];
    tab.content->Paint(drawer, rect);
    if (tab.enableFlag) {
        const YBitmap& icon = drawer.GetStdIcon(YStdIcon::Enable);
        drawer.DrawBitmapPlaced(GetSwitchRect(rect), icon, icon.GetRect(), YPlacement::Center,
                                *tab.enableFlag ? 255 : kSwitchedOffOpacity);
    }
}

void YTabSet::AppendHelp(YXMLItem& collector) const {
    YControl::AppendHelp(collector);
    DescribeControl(collector, "Tab-set",
                    "Tab-set is typically used whereever there is too much to edit, but not enough space to fit. It "
                    "can be also used to switch between possible alternatives.");
    DescribeGestures(
        collector,
        {"<control>Left mouse button</control> selects a tab.",
         "<control>Right mouse button</control> shows a menu containing all of the tabs. This can be useful when there "
         "are too many of them and cannot fit in the control.",
         "<control>Left and right arrows</control> select neighboring tab.",
         "Click on one of the buttons on the border to scroll in the control and show currently invisible tabs."});
}

// The selected page's shortcuts also work while the tab set has the focus.
bool YTabSet::HandleKeyEvent(YControl* child, const YSystemEvent& event) {
    YControl* page = tabs_.empty() ? nullptr : tabs_[size_t(GetSelected())].page.Get();
    if (page && (event.kind == YSystemEvent::KeyDown || event.kind == YSystemEvent::KeyUp)) {
        // On key down the page's handlers get the event, those of the earlier phase first. On key
        // up they are not called: the release is just swallowed if one of them would handle that
        // key.
        for (ShortcutPhase phase : {ShortcutPhase::BeforeChildren, ShortcutPhase::IfUnhandled}) {
            const YOnKeyboardShortcutParams params{.sender = this,
                                                   .key = event.key,
                                                   .modifiers = event.buttons,
                                                   .x = event.x,
                                                   .y = event.y,
                                                   .kind = int(phase)};
            if (event.kind == YSystemEvent::KeyDown ? page->shortcutEvent.Post(params)
                                                    : page->shortcutEvent.HasHandlerFor(params))
                return true;
        }
    }
    return YControl::HandleKeyEvent(child, event);
}

void YTabSet::OnPress(YPoint point) {
    const int index = GetInclusiveClientRect().Contains(point) ? TabAt(point) : -1;
    if (index < 0)
        return;
    if (bool* flag = tabs_[size_t(index)].enableFlag;
        flag && GetSwitchRect(GetTabButtonRect(GetTabRect(index))).Contains(point)) {
        *flag = !*flag;
        // The flag is flipped first, so handlers see its new value. Clicking the switch does not
        // select the tab.
        itemEvent.Post({this, index});
        Invalidate();
    } else {
        SetSelected(index, true);
    }
}

void YTabSet::SetHoverTab(int index) {
    if (std::exchange(hoverTab_, index) != index)
        YControl::Invalidate();
}

bool YTabSet::HandleMouseEvent(const YSystemEvent& event) {
    switch (event.kind) {
    // The press may have changed the selection and scrolled the row, so the hovered tab is looked
    // up again.
    case YSystemEvent::LeftDown: OnPress(ToLocal(event)); [[fallthrough]];
    case YSystemEvent::MouseMove: SetHoverTab(TabAt(ToLocal(event))); return true;
    case YSystemEvent::MouseLeave: SetHoverTab(-1); return false;
    case YSystemEvent::RightDown: return true;
    case YSystemEvent::RightUp:
        if (!fitAllButtons_)
            ShowContextMenu();
        return true;
    case YSystemEvent::KeyDown:
    case YSystemEvent::KeyUp:
        if (StepSelectionByArrow(*this, event))
            return true;
        break;
    default: break;
    }
    return YControl::HandleMouseEvent(event);
}

YControl::Cursor YTabSet::GetCursor(YPoint pointInControl) const {
    return TabAt(pointInControl) >= 0 ? YStdCursor::Link : YControl::GetCursor(pointInControl);
}

bool YTabSet::StoreState(YXMLItem& element) const {
    YControl::StoreState(element);
    element.SetAttributeInt("selected", GetSelected());
    return true;
}

void YTabSet::LoadState(const YXMLItem& element) {
    YControl::LoadState(element);
    // The tabs have to exist by now, because the index is clamped to them: a stored 5 with three
    // tabs selects 2. Without the attribute the selection stays.
    SetSelected(element.GetAttributeInt("selected", GetSelected()));
}
