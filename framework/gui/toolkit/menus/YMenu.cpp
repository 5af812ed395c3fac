/*
 * Shows a list box as a popup window and links the submenus opened from it into a chain.
 * `PrepareToOpen` resets a menu, fits it to its items and places it; `parentMenu_` and
 * `openSubmenu_` then join one menu to the next. The result, the owner bar and the
 * `changingWindows_` flag are used on the chain's first menu, found by `GetFirstMenu`.
 * `ActivateCurrent` stores a choice there, and `EndMenu` closes the chain and answers through the
 * bar or `EndModal`. While `ChangeWindows` runs, `HandleFocusLost` ignores the focus moves that
 * the chain itself causes.
 */
#include "gui/toolkit/menus/YMenu.h"

#include "base/xml/YXMLItem.h"
#include "gui/controls/YDrawerUsingStyle.h"
#include "gui/graphics/YClipGuard.h"
#include "gui/toolkit/scrolling/YScrollBar.h"
#include "gui/windowing/YWindows.h"

namespace {

/// Between an item's content and the arrow to its submenu.
constexpr int kSubmenuArrowGap = 12;
/// What a row is higher than its content.
constexpr int kMenuRowPadding = 2;

} // namespace

YMenu::YMenu(YControl* owner, const YString& id) : YListBox(nullptr, id) {
    selectOnMove = skipDisabled = true;
    popupMenuWindow = keepFocus = true;
    moveToScreenCenter = autoSaveState = movable = false;
    resizeBorder = 0;
    SetCaptionButtons(YCaptionFlag::Close);
    SetControlType(YControlType::Menu);
    GetScrollBar().SetVisible(false);
    SetOwnerWindow(owner);
    OnSelect.Add(this, [this] { OpenItemSubmenu(GetSelected()); });
}

// An open submenu points back to this menu through `parentMenu_`, so it is detached first.
YMenu::~YMenu() {
    CloseSubmenu();
}

YMenuItem& YMenu::AddItem(YContent content, int value) {
    return AddItem(std::make_unique<YMenuItem>(std::move(content), value));
}

YMenuItem& YMenu::AddItem(const YString& text, std::optional<YStdIcon> icon, int value) {
    return AddItem(YMenuItem::WithIcon(text, icon, value));
}

void YMenu::AddSeparator() {
    // The cell centres the line without making it any shorter.
    auto line =
        std::make_unique<YMenuItem>(YContent::FromMarkup("<tr height=100%><td valign=center><hline></td></tr>"));
    line->enabled = line->hasCheckBox = false;
    AddItem(std::move(line));
}

// An element with nested "item" elements becomes an item with a submenu, which loads itself from
// the same element and so repeats this at any depth.
void YMenu::LoadItem(const YXMLItem& element) {
    const YString* iconName = element.FindAttribute("icon");
    const std::optional<YStdIcon> icon = iconName ? std::optional(kStdIcons.Parse(*iconName)) : std::nullopt;
    YMenuItem& item = AddItem(element.GetAttribute("text"), icon, element.GetAttributeInt("id"));
    if (element.FindSubItem("item"))
        item.SetSubmenu(std::make_unique<YMenu>()).LoadFromXML(element);
}

// Depends on `hasSubmenus_`, so `FitToItems` sets that before it asks for the room.
int YMenu::GetArrowRoom() const {
    return hasSubmenus_ ? GetStyle().GetIcon(YStdIcon::Right).GetWidth() + kSubmenuArrowGap : 0;
}

void YMenu::LoadState(const YXMLItem& element) {
    YControl::LoadState(element);
    ClearSelectionAndChecks();
    Invalidate();
}

void YMenu::FitToItems(YSize room) {
    const int count = GetItemCount();
    hasSubmenus_ = false;
    for (int index = 0; index < count; ++index)
        hasSubmenus_ |= GetItem(index).GetSubmenu() != nullptr;
    const int extra = GetArrowRoom() + (itemChecks ? GetCheckBoxRoom() : 0) + 2 * kContentMargin;

    YMeasuringDrawer drawer(*this);
    // Starting at 1 by 1 keeps the row height, by which the room is divided below, above zero even
    // for an empty menu.
    YSize largest{1, 1};
    for (const YListBoxItem* item : GetItems()) {
        YSize size;
        size.height = item->GetContent()->GetHeightForWidth(drawer, room.width - extra, &size.width);
        largest = Larger(largest, size);
    }
    const int columnWidth = largest.width + extra;
    rowHeight_ = std::max(YListBox::GetRowHeight(), largest.height + kMenuRowPadding);

    // Rounds up: 50 items at 30 to a column give (50 + 29) / 30 = 2 columns.
    const auto divideUp = [count](int divisor) { return (count + divisor - 1) / divisor; };
    // The column count set so far is the least that is wanted, but the room's width has the last
    // word. With 50 rows of 20 pixels and 600 pixels of room, 30 fit and two columns are wanted;
    // each then needs 25 rows, so the menu is 500 high.
    const int wanted = std::max(divideUp(std::max(room.height / rowHeight_, 1)), GetColumnCount());
    SetColumnCount(std::min(wanted, room.width / columnWidth));
    const int height = std::min(rowHeight_ * std::max(divideUp(GetColumnCount()), 1), room.height);
    contentSize_ = {std::max(columnWidth, GetCheckBoxRoom()) * GetColumnCount(), height};
}

void YMenu::PaintItemContent(YDrawer& drawer, const YRect& rect, int index) {
    YRect rest = rect;
    // If one item has a submenu, each row gives up the arrow's room, so that contents stay
    // aligned.
    rest.right -= GetArrowRoom();
    if (GetItem(index).GetSubmenu()) {
        const YBitmap& arrow = drawer.GetStdIcon(YStdIcon::Right);
        drawer.DrawBitmapPlaced({rest.right + 1, rect.top, rect.right, rect.bottom}, arrow, arrow.GetRect());
    }
    const YClipGuard clip(drawer, rest.Inset(kContentMargin, 0));
    YListBox::PaintItemContent(drawer, rest, index);
}

// Clears what an earlier opening left behind, including `parentMenu_` and `ownerBar_`. Callers
// must therefore set these links afterwards.
void YMenu::PrepareToOpen(YControl* owner, YPoint screenPoint) {
    CloseSubmenu();
    chosenItem_ = nullptr;
    resultValue_ = kNoResult;
    parentMenu_ = nullptr;
    ownerBar_ = nullptr;

    if (!GetSystemWindow()) {
        InitializeWindow(owner, {}, false);
        SetCaptionType(YCaptionType::None);
    }
    SetOwnerWindow(owner);
    // The style comes before the measuring, which uses its icons and borders, and the move comes
    // last, when the size is known.
    TakeStyleOf(owner);

    const YSize screen = YWindows::CreateInstance().GetWorkArea(screenPoint).Size();
    const YSize frame = GetStyle().GetOuterSize(*this, {}, YStyle::Border::Client);
    FitToItems({screen.width - frame.width, screen.height - frame.height});
    ResetMinimalSize();
    RecomputeLayout();
    MoveToScreenPoint(screenPoint);
}

template <class Change>
void YMenu::ChangeWindows(Change change) {
    // The first menu is looked up before the change, which may cut the links to it, and held by a
    // reference, since the change may delete it. Restoring the former value lets calls nest: an
    // inner one leaves the flag set for the outer.
    const YControlRef<YMenu> first = &GetFirstMenu();
    const bool wasChanging = std::exchange(first->changingWindows_, true);
    change();
    if (first)
        first->changingWindows_ = wasChanging;
}

YModalValue YMenu::ShowModal(YControl* owner) {
    const YControlRef<YMenu> self = this;
    PrepareToOpen(owner, GetScreenMousePosition());
    YListBox::ShowModal(owner);
    // The menu may have been deleted while it was shown, so `self` is tested before the result is
    // read.
    return self && resultValue_ != kNoResult ? YModalValue::Ok : YModalValue::Cancel;
}

void YMenu::ShowNonModal(YControl* owner) {
    PrepareToOpen(owner, GetScreenMousePosition());
    YListBox::ShowNonModal(owner);
}

void YMenu::OpenAt(YPoint screenPoint, YControl& bar) {
    PrepareToOpen(&bar, screenPoint);
    ownerBar_ = &bar;
    ChangeWindows([this] {
        PrepareToShow();
        ActivateWindow();
        UpdateWindowNow();
    });
}

YMenu& YMenu::GetFirstMenu() {
    return parentMenu_ ? parentMenu_->GetFirstMenu() : *this;
}

void YMenu::OpenItemSubmenu(int index) {
    // A selection made before the menu is shown opens nothing.
    if (!IsValidIndex(index) || !IsWindowShown())
        return;
    // A disabled item counts as one without a submenu, so moving to it closes the one that is
    // open.
    YMenu* submenu = GetItem(index).enabled ? GetItem(index).GetSubmenu() : nullptr;
    if (submenu && submenu == openSubmenu_)
        return;
    CloseSubmenu();
    // One that is shown already is part of this chain, which must not become a ring.
    if (!submenu || submenu->IsWindowShown())
        return;

    submenu->PrepareToOpen(this, GetScreenPosition() + YPoint{GetWidth(), GetItemRectangle(index).top});
    // `PrepareToOpen` has just cleared this link.
    submenu->parentMenu_ = this;
    openSubmenu_ = submenu;
    ChangeWindows([&] {
        submenu->PrepareToShow();
        // The focus stays in this menu until the Right key or a click moves it on.
        ActivateWindow();
    });
}

void YMenu::CloseSubmenu() {
    if (YMenu* submenu = std::exchange(openSubmenu_, nullptr))
        ChangeWindows([&] {
            // The focus returns here before the submenu's window goes. `CloseChain` unlinks the
            // submenu, which is then its own first menu, so this outer call is what keeps the flag
            // set on the real one.
            ActivateWindow();
            submenu->CloseChain();
        });
}

void YMenu::CloseChain() {
    // Deeper submenus close first, while this one is still linked to its parent.
    CloseSubmenu();
    parentMenu_ = nullptr;
    ownerBar_ = nullptr;
    ChangeWindows([this] {
        DestroyWindow();
        // An owner would bring it back when it is next shown itself.
        SetOwnerWindow(nullptr);
    });
}

void YMenu::ActivateCurrent() {
    YMenuItem* item = GetCurrentItem<YMenuItem>();
    if (!item || item->GetSubmenu())
        return OpenItemSubmenu(GetSelected());
    if (!item->enabled)
        return;
    YMenu& first = GetFirstMenu();
    // The choice is stored in the first menu, because its `ShowModal` is the one that reads it.
    first.chosenItem_ = item;
    first.resultValue_ = item->value;
    // Posted before the menu ends, as the item may be deleted with the menu after that.
    item->clickEvent.Post({item});
    EndMenu(YModalValue::Ok);
}

// May be called on any menu of the chain. Submenus go first, then the bar or the modal loop hears
// of the end; nothing here touches the menu after that.
void YMenu::EndMenu(YModalValue code) {
    YMenu& first = GetFirstMenu();
    first.ChangeWindows([&] {
        if (YMenu* submenu = std::exchange(first.openSubmenu_, nullptr))
            submenu->CloseChain();
        // Whoever hears of it may delete the menu.
        if (first.ownerBar_)
            first.ownerBar_->DispatchEvent(
                {.kind = YSystemEvent::MenuClosed, .other = first.GetSystemWindow(), .code = int(code)});
        else
            first.EndModal(code);
    });
}

int YMenu::FindItemUnder(YPoint point) const {
    const int index = ItemAtPoint(point);
    // `ItemAtPoint` may name an item that does not contain the point, so the rectangle decides.
    return GetItemRectangle(index).Contains(point) ? index : -1;
}

YControl::Cursor YMenu::GetCursor(YPoint point) const {
    return FindItemUnder(point) >= 0 ? YStdCursor::Link : YStdCursor::No;
}

/// A release chooses even when its press opened the menu, in another window, provided that the pointer has moved since.
bool YMenu::HandleKeyEvent(YControl* child, const YSystemEvent& event) {
    if (event.kind != YSystemEvent::LeftUp || !IsPressed() || FindItemUnder(ToLocal(event)) != GetSelected())
        return YListBox::HandleKeyEvent(child, event);
    // The mouse state is cleared first, since activating the item may end in this menu's deletion.
    EndMouseCapture();
    MouseLeave();
    ActivateCurrent();
    return true;
}

bool YMenu::HandleMouseEvent(const YSystemEvent& event) {
    switch (event.kind) {
    case YSystemEvent::KeyDown:
    case YSystemEvent::KeyUp: return HandleMenuKey(event) || YListBox::HandleMouseEvent(event);
    case YSystemEvent::Focus:
        if (!event.gained)
            HandleFocusLost(event);
        return true;
    // Between or beside the items the index is -1, which `OpenItemSubmenu` ignores, so an open
    // submenu stays while the pointer crosses over to it.
    case YSystemEvent::MouseMove:
        // The item may be current already, or disabled; neither posts `OnSelect`.
        OpenItemSubmenu(FindItemUnder(ToLocal(event)));
        return YListBox::HandleMouseEvent(event);
    default: return YListBox::HandleMouseEvent(event);
    }
}

// The release of a key handled here is consumed as well, but only the press acts.
bool YMenu::HandleMenuKey(const YSystemEvent& event) {
    const bool down = event.kind == YSystemEvent::KeyDown;
    switch (event.key) {
    case YKey::Return:
    case YKey::Space:
        if (down)
            ActivateCurrent();
        return true;
    case YKey::Escape:
        if (down)
            CancelMenu();
        return true;
    case YKey::Left:
    case YKey::Right: return !down || HandleSideKey(event);
    default: return false;
    }
}

// A submenu to the right comes first, then a neighbouring column, then the parent or the bar. With
// three columns, item 4 is in column 1, so both keys are left to the list; from item 5, in column
// 2, Right goes on to the bar.
bool YMenu::HandleSideKey(const YSystemEvent& event) {
    const bool right = event.key == YKey::Right;
    const YMenuItem* item = GetCurrentItem<YMenuItem>();
    if (right && item && item->GetSubmenu()) {
        OpenItemSubmenu(GetSelected());
        if (openSubmenu_)
            openSubmenu_->ActivateWindow();
    } else if (const int column = GetSelected() % GetColumnCount();
               right ? column < GetColumnCount() - 1 : column > 0) {
        // Or no key would reach the other columns.
        return false;
    } else if (!right && parentMenu_) {
        // This closes the menu that is handling the key and gives the focus back to its parent.
        parentMenu_->CloseSubmenu();
    } else if (ownerBar_) {
        ForwardEvent(*ownerBar_, event);
    }
    // In a submenu, which has no `ownerBar_`, Right may find nothing to do but is consumed all the
    // same.
    return true;
}

void YMenu::HandleFocusLost(const YSystemEvent& event) {
    YMenu& first = GetFirstMenu();
    if (first.changingWindows_ || !first.keepFocus)
        return;
    const YControl* other = FromSystemWindow(event.other);
    // Focus that moves to another menu of the same chain has not left it.
    for (const YMenu* member = &first; member; member = member->openSubmenu_)
        if (member == other)
            return;

    // A free menu is cancelled like any popup. A click on its bar is for the bar to deal with.
    if (const YControl* bar = first.ownerBar_; !bar)
        first.YControl::HandleMouseEvent(event);
    else if (other != &bar->GetRoot() || !bar->ContainsPoint(bar->GetMousePosition()))
        EndMenu(YModalValue::None);
}
