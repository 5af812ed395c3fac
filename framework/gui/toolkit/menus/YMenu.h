#pragma once

#include "gui/toolkit/menus/YMenuItem.h"

/// A popup menu: a list of `YMenuItem`s in a window of its own, which opens at the pointer. It never scrolls, but grows
/// columns. Whoever makes it owns it.
///
///     menu_ = std::make_unique<YMenu>();
///     menu_->AddItem("Copy", YStdIcon::ClipboardCopy, kCopy);
///     menu_->closeEvent.Add(this, [this] { Run(menu_->GetResultValue()); });
///     menu_->ShowNonModal(this);
///
/// A menu and its open submenus form a chain, whose first menu gets the result. The window is made at the first
/// showing.
class YMenu : public YListBox {
public:
    /// The result value while nothing has been chosen.
    static constexpr int kNoResult = -1;

    explicit YMenu(YControl* owner = nullptr, const YString& id = {});
    ~YMenu() override;

    template <std::derived_from<YMenuItem> Item>
    Item& AddItem(std::unique_ptr<Item> item) {
        return YListBox::AddItem(std::move(item));
    }
    YMenuItem& AddItem(YContent content, int value = 0);
    /// See `YMenuItem::WithIcon`.
    YMenuItem& AddItem(const YString& text, std::optional<YStdIcon> icon, int value);
    void AddSeparator();
    YMenuItem& GetItem(int index) const { return YListBox::GetItem<YMenuItem>(index); }

    /// Null, and `kNoResult`, when the last showing was cancelled.
    YMenuItem* GetChosenItem() const { return chosenItem_; }
    int GetResultValue() const { return resultValue_; }

    /// Ok when an item was chosen.
    YModalValue ShowModal(YControl* owner) override;
    /// `closeEvent` tells of its end.
    void ShowNonModal(YControl* owner) override;
    /// For a menu bar, which gets a `MenuClosed` event in place of the end of the window, and then calls `CloseChain`.
    /// The event's code is Ok, Cancel or, when the user has turned to something else, None.
    void OpenAt(YPoint screenPoint, YControl& bar);
    /// Hides it with its open submenus, and tells nobody.
    void CloseChain();
    /// Opens the current item's submenu, or chooses the item.
    void ActivateCurrent();
    void CancelMenu() { EndMenu(YModalValue::Cancel); }
    YMenu* GetOpenSubmenu() const { return openSubmenu_; }

    YSize GetContentSize() const override { return contentSize_; }
    YElasticity GetElasticity() const override { return {}; }
    bool HandleKeyEvent(YControl* child, const YSystemEvent& event) override;
    bool HandleMouseEvent(const YSystemEvent& event) override;
    Cursor GetCursor(YPoint point) const override;
    /// A menu keeps no choice from one opening to the next.
    bool StoreState(YXMLItem& element) const override { return YControl::StoreState(element); }
    void LoadState(const YXMLItem& element) override;

protected:
    void LoadItem(const YXMLItem& element) override;
    int GetRowHeight() const override { return rowHeight_; }
    void PaintItemContent(YDrawer& drawer, const YRect& rect, int index) override;

private:
    // They would take items of any kind.
    using YListBox::InsertItem;
    using YListBox::SetItems;

    void PrepareToOpen(YControl* owner, YPoint screenPoint);
    /// Runs what makes windows of the chain come or go. The focus may pass through nowhere meanwhile.
    template <class Change>
    void ChangeWindows(Change change);
    void FitToItems(YSize room);
    int GetArrowRoom() const;
    /// -1 where there is none.
    int FindItemUnder(YPoint point) const;

    YMenu& GetFirstMenu();
    void OpenItemSubmenu(int index);
    void CloseSubmenu();
    void EndMenu(YModalValue code);
    bool HandleMenuKey(const YSystemEvent& event);
    bool HandleSideKey(const YSystemEvent& event);
    void HandleFocusLost(const YSystemEvent& event);

    YItemRef<YMenuItem> chosenItem_;
    int resultValue_ = kNoResult;
    YControlRef<YMenu> openSubmenu_, parentMenu_;
    YControlRef<> ownerBar_;

    YSize contentSize_;
    int rowHeight_ = 1;
    bool hasSubmenus_ = false;
    bool changingWindows_ = false;
};
