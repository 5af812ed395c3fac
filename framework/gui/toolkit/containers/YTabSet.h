#pragma once

#include "gui/controls/YControl.h"
#include "values/YValueCell.h"

#include <deque>

class YButton;

/// A row of tabs of which one is selected. It shows that tab's page, which may lie anywhere, and hides the others.
class YTabSet : public YControl {
public:
    struct Tab {
        YContent content;
        YControlRef<> page;
        /// Of the caption, in pixels; 0 measures it.
        int width = 0;
        /// Gives the tab a switch for this variable, which must outlive it.
        bool* enableFlag = nullptr;
    };

    /// With `fitAllButtons` the tabs share the width. Without, they keep their own and scroll.
    YTabSet(YControl* parent, const YString& id = {}, bool fitAllButtons = false);

    /// Posted with the index of a tab whose switch was toggled.
    YEvent<YOnItemParams<int>> itemEvent;
    /// Tabs that share the width get equal parts.
    bool equalTabWidths = true;

    /// The reference stays valid until `DeleteAllTabs`.
    Tab& AddTab(YContent caption, YControl* page = nullptr, int width = 0);
    void DeleteAllTabs();
    int GetTabCount() const { return int(tabs_.size()); }
    Tab& GetTab(int index) { return tabs_.at(size_t(index)); }
    void SetFitAllButtons(bool fit);

    /// Always that of a tab, or 0 without any, whatever a bound variable holds.
    int GetSelected() const;
    /// The index is clamped. With `fire`, a change posts `changeEvent`.
    void SetSelected(int index, bool fire = false);
    /// Keeps the index in a variable that outlives the tab set, and clamps that: add the tabs first.
    /// Null returns to its own.
    void BindSelected(int* variable);

    YRect GetTabRect(int index) const;
    /// -1 for none.
    int TabAt(YPoint point) const;
    void EnsureTabVisible(int index);
    virtual void ShowContextMenu();

    void LoadFromXML(const YXMLItem& element) override;
    YSize GetContentSize() const override;
    YElasticity GetElasticity() const override { return {!fitAllButtons_, !fitAllButtons_}; }
    void Initialize() override;
    void PaintContent(YDrawer& drawer) override;
    /// Also shows the right page, for after a bound variable has changed.
    void Invalidate() override;
    void AppendHelp(YXMLItem& collector) const override;
    bool ProvidesHelp() const override { return true; }
    bool HandleKeyEvent(YControl* child, const YSystemEvent& event) override;
    bool HandleMouseEvent(const YSystemEvent& event) override;
    Cursor GetCursor(YPoint pointInControl) const override;
    bool StoreState(YXMLItem& element) const override;
    void LoadState(const YXMLItem& element) override;

protected:
    /// Paints the caption and the switch inside the tab's margins.
    virtual void PaintTab(YDrawer& drawer, int index, const YRect& rect);

private:
    YButton& AddArrow(const YString& id, YStdIcon icon, int direction);
    int ClampIndex(int index) const;
    int GetCaptionWidth(const Tab& tab) const;
    std::vector<YRect> GetTabRects() const;
    YRect GetTabButtonRect(YRect tab) const;
    YRect GetSwitchRect(YRect button) const;
    void PaintTabWithBackground(YDrawer& drawer, int index, const YRect& rect);
    bool ShowSelectedPage();
    void SelectionChanged();
    void ShowArrowButtons();
    void UpdateArrowButtons();
    void Scroll(int direction);
    void OnPress(YPoint point);
    void SetHoverTab(int index);

    std::deque<Tab> tabs_;
    YValueCell<int> selected_;
    bool fitAllButtons_;
    int hoverTab_ = -1, rowOffset_ = 0;
    YButton &leftButton_, &rightButton_;
    std::unique_ptr<YControl> contextMenu_;
};
