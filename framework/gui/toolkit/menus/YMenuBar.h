#pragma once

#include "gui/toolkit/menus/YMenu.h"

struct YOnMenuParams {
    YObject* sender = nullptr;
    /// Null for an entry without a menu.
    YControlRef<YMenu> menu;
    /// The chosen item, or that entry.
    YItemRef<YMenuItem> item;
    YEventProcessor* processor = nullptr;
};

/// A row of entries, each of which opens its submenu below itself or, without one, acts as a button. Once one has been
/// clicked, the open menu follows the pointer and the arrow keys.
class YMenuBar : public YControl {
public:
    explicit YMenuBar(YControl* parent, const YString& id = {});

    YEvent<YOnMenuParams> OnMenu;

    /// Takes effect at the next layout.
    YMenuItem& AddItem(YContent caption, std::unique_ptr<YMenu> menu = nullptr);
    int GetItemCount() const { return entries_.GetCount(); }
    YMenuItem& GetItem(int index) const { return *entries_[index]; }
    /// Empty for a bad index.
    YRect GetItemRect(int index) const;
    /// These answer -1 for none.
    int ItemAt(YPoint point) const;
    int GetCurrentIndex() const { return current_; }
    /// Highlights an entry, or none. Where a menu is open, the entry's takes its place.
    void SelectItem(int index);

    void LoadFromXML(const YXMLItem& element) override;
    YSize GetContentSize() const override;
    void Initialize() override;
    void PaintContent(YDrawer& drawer) override;
    bool HandleMouseEvent(const YSystemEvent& event) override;
    Cursor GetCursor(YPoint point) const override;

private:
    /// With the style's margins at both sides.
    YSize MeasureEntry(const YMenuItem& entry, int height) const;
    void PaintEntry(YDrawer& drawer, int index) const;
    void OpenCurrentMenu();
    void HandlePress(int index);
    bool HandleKey(const YSystemEvent& event);
    void HandleMenuClosed(YModalValue code);

    YList<YMenuItem> entries_;
    std::vector<YRect> entryRects_;
    int current_ = -1;
    /// Menus open as the current entry changes.
    bool openMode_ = false;
    YControlRef<YMenu> openMenu_;
};
