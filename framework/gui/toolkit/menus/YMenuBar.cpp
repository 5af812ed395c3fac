/*
 * Lays out a row of captions, highlights one of them and opens its submenu below the bar. Layout
 * stores a rectangle for each entry, which painting, hit tests and the opening of menus then read.
 * Events arrive in HandleMouseEvent and mostly end in SelectItem, which closes the menu that no
 * longer fits and opens the next. There current_ is the highlighted entry and openMode_ says
 * whether its menu should show, so handlers set openMode_ before they call SelectItem.
 */
#include "gui/toolkit/menus/YMenuBar.h"

#include "base/xml/YXMLItem.h"
#include "gui/controls/YDrawerUsingStyle.h"
#include "gui/toolkit/lists/YItemPaintGuard.h"

YMenuBar::YMenuBar(YControl* parent, const YString& id) : YControl(parent, id) {
    layoutRatio.y = 0;
    SetControlType(YControlType::MenuBar);
    SetSizeByStyle();
}

YMenuItem& YMenuBar::AddItem(YContent caption, std::unique_ptr<YMenu> menu) {
    caption.Edit().alignment = YAlignment::Center;
    // The count is taken before the entry is added, so an entry's value is its index: the third
    // entry reports 2.
    YMenuItem& entry = entries_.Emplace(std::move(caption), GetItemCount());
    if (menu)
        entry.SetSubmenu(std::move(menu));
    return entry;
}

void YMenuBar::LoadFromXML(const YXMLItem& element) {
    YControl::LoadFromXML(element);
    for (const YXMLItem* entryElement : element.GetSubItems("item")) {
        YContent caption{YString()};
        caption.Edit().LoadFromXML(*entryElement);
        YMenuItem& entry = AddItem(std::move(caption));
        // The entry's own element doubles as the description of its menu. Without a nested item
        // the entry gets no submenu and stays a button.
        if (entryElement->FindSubItem("item"))
            entry.SetSubmenu(std::make_unique<YMenu>()).LoadFromXML(*entryElement);
    }
}

YSize YMenuBar::MeasureEntry(const YMenuItem& entry, int height) const {
    YMeasuringDrawer drawer(*this);
    const YContent caption = entry.GetContent();
    YSize size = caption->MeasureContent(drawer);
    // A plastic caption can trade width for height, so its width is taken again for the bar's
    // height. GetContentSize passes 0, which skips this.
    if (size.height < height && caption->IsPlastic())
        size = {std::max(size.width, caption->GetWidthForHeight(drawer, height)), height};
    size.width += GetMetric(YStdSize::MenuBarLeftSize) + GetMetric(YStdSize::MenuBarRightSize);
    return size;
}

YSize YMenuBar::GetContentSize() const {
    if (entries_.IsEmpty())
        return {};
    YSize total{-GetMetric(YStdSize::MenuBarOverlapSize) * (GetItemCount() - 1), 0};
    for (const YMenuItem* entry : entries_) {
        const YSize size = MeasureEntry(*entry, 0);
        total = {total.width + size.width, std::max(total.height, size.height)};
    }
    return total;
}

void YMenuBar::Initialize() {
    YControl::Initialize();
    const YRect& area = GetInclusiveClientRect();
    entryRects_.clear();
    int left = area.left;
    for (const YMenuItem* entry : entries_) {
        const int width = MeasureEntry(*entry, area.Height()).width;
        // Both edges are inclusive. From 0, a width of 50 with an overlap of 2 covers 0 to 49, and
        // the next entry starts at 48.
        entryRects_.push_back({left, area.top, left + width - 1, area.bottom});
        left += width - GetMetric(YStdSize::MenuBarOverlapSize);
    }
}

YRect YMenuBar::GetItemRect(int index) const {
    return index >= 0 && index < int(entryRects_.size()) ? entryRects_[size_t(index)] : YRect();
}

int YMenuBar::ItemAt(YPoint point) const {
    for (int index = 0; index < GetItemCount(); ++index)
        if (GetItemRect(index).Contains(point))
            return index;
    return -1;
}

void YMenuBar::PaintContent(YDrawer& drawer) {
    const YClipGuard clip(drawer, GetInclusiveClientRect());
    for (int index = 0; index < GetItemCount(); ++index)
        if (index != current_)
            PaintEntry(drawer, index);
    // Last, since neighbours overlap.
    PaintEntry(drawer, current_);
}

void YMenuBar::PaintEntry(YDrawer& drawer, int index) const {
    YRect rect = GetItemRect(index);
    // With no current entry PaintContent passes -1, whose empty rectangle must end the call here,
    // before entries_ is indexed.
    if (!rect.Intersects(drawer.GetClipRect()))
        return;
    const YMenuItem& entry = *entries_[index];
    const YItemPaintGuard guard(drawer, rect, entry.enabled);
    GetStyle().DrawMenuBarItem(*this, drawer, {rect.left, 0, rect.right, GetHeight() - 1}, index == current_,
                               entry.enabled);
    rect.left += GetMetric(YStdSize::MenuBarLeftSize);
    rect.right -= GetMetric(YStdSize::MenuBarRightSize);
    const YClipGuard clip(drawer, rect);
    entry.GetContent()->Paint(drawer, rect);
}

YControl::Cursor YMenuBar::GetCursor(YPoint point) const {
    const int index = ItemAt(point);
    return index >= 0 && entries_[index]->enabled ? YStdCursor::Link : YControl::GetCursor(point);
}

void YMenuBar::SelectItem(int index) {
    if (!entries_.IsValidIndex(index))
        index = -1;
    const bool changed = std::exchange(current_, index) != index;
    // In open mode a repeated selection leaves the menu alone; once the mode is off, even an
    // unchanged entry loses its menu.
    if (openMenu_ && (changed || !openMode_)) {
        popupMenuOpen = false;
        // Asked before the chain closes, as the answer is lost afterwards. The bar's window takes
        // the keyboard back only if a menu had it.
        const bool hadKeyboard = openMenu_->IsWindowActive() || openMenu_->GetOpenSubmenu();
        std::exchange(openMenu_, nullptr)->CloseChain();
        if (hadKeyboard)
            ActivateWindow();
    }
    if (changed) {
        Invalidate();
        FireChangeEvent();
    }
    OpenCurrentMenu();
}

void YMenuBar::OpenCurrentMenu() {
    if (!openMode_ || current_ < 0 || !entries_[current_]->enabled)
        return;
    YMenu* menu = entries_[current_]->GetSubmenu();
    if (!menu || menu->IsWindowShown())
        return;
    openMenu_ = menu;
    popupMenuOpen = true;
    menu->OpenAt(GetScreenPosition() + YPoint{GetItemRect(current_).left, GetHeight()}, *this);
}

bool YMenuBar::HandleMouseEvent(const YSystemEvent& event) {
    const auto entryAtPointer = [&] { return ItemAt({ToLocal(event).x, GetInclusiveClientRect().Center().y}); };
    switch (event.kind) {
    case YSystemEvent::LeftDown: HandlePress(entryAtPointer()); return true;
    case YSystemEvent::MouseMove: SelectItem(entryAtPointer()); return true;
    case YSystemEvent::MouseLeave:
        if (!IsFocused() && !openMode_)
            SelectItem(-1);
        break;
    case YSystemEvent::KeyDown:
    case YSystemEvent::KeyUp:
        if (HandleKey(event))
            return true;
        [[fallthrough]];
    case YSystemEvent::ControlFocusGained:
        if (current_ < 0)
            SelectItem(0);
        break;
    case YSystemEvent::ControlFocusLost:
        openMode_ = false;
        SelectItem(-1);
        break;
    case YSystemEvent::MenuClosed: HandleMenuClosed(YModalValue(event.code)); return true;
    default: break;
    }
    return YControl::HandleMouseEvent(event);
}

void YMenuBar::HandlePress(int index) {
    if (index < 0 || entries_[index]->GetSubmenu()) {
        // A press toggles: the second one on an entry turns the mode off, and SelectItem then
        // closes the menu though the entry is unchanged. A press beside the entries always turns
        // it off.
        openMode_ = !openMode_ && index >= 0;
        return SelectItem(index);
    }
    if (YMenuItem* entry = entries_[index]; entry->enabled) {
        entry->clickEvent.Post({entry});
        OnMenu.Post({this, nullptr, entry});
    }
    openMode_ = false;
    SelectItem(-1);
}

bool YMenuBar::HandleKey(const YSystemEvent& event) {
    if (event.key != YKey::Return && event.key != YKey::Left && event.key != YKey::Right)
        return false;
    if (event.kind == YSystemEvent::KeyUp)
        return true;
    if (event.key == YKey::Return) {
        openMode_ = true;
        OpenCurrentMenu();
    } else {
        // Stops at both ends instead of wrapping. From -1 either key leads to entry 0; in an empty
        // bar SelectItem turns that 0 back into -1.
        SelectItem(std::max(std::min(current_ + (event.key == YKey::Left ? -1 : 1), GetItemCount() - 1), 0));
    }
    return true;
}

void YMenuBar::HandleMenuClosed(YModalValue code) {
    openMode_ = false;
    // Must come before SelectItem, which lets go of openMenu_ now that the mode is off.
    if (code == YModalValue::Ok && openMenu_)
        OnMenu.Post({this, openMenu_, openMenu_->GetChosenItem()});
    // Cancelling keeps the entry highlighted, any other end clears it. With None the user has gone
    // elsewhere, so the window is not activated.
    SelectItem(code == YModalValue::Cancel ? current_ : -1);
    if (code != YModalValue::None)
        ActivateWindow();
}
