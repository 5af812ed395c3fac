#pragma once

#include "base/containers/YOwnedPointer.h"
#include "gui/controls/YControl.h"
#include "values/YValue.h"
#include "values/YValueCell.h"

/// A strip of equal cells of which one is selected: the steps of a value, or entries that were added.
class YSelector : public YControl {
public:
    YSelector(YControl* parent, const YString& id = {}, YOwnedPointer<YValue> value = {});

    /// The entries are stacked.
    bool vertical = false;
    /// The selected entry is marked more strongly, as a list's current row is, and no entry reacts to the pointer.
    bool pressedCell = false;
    /// The background is shaded without the focus too.
    bool alwaysShaded = false;

    YValue* GetValue() const { return value_.Get(); }
    /// Its steps replace all entries.
    void SetValue(YOwnedPointer<YValue> value);
    void AddEntry(YContent content);
    int GetEntryCount() const { return int(entries_.size()); }

    int GetSelected() const;
    /// The index is clamped. With `fire`, a change posts `changeEvent`.
    void SetSelected(int index, bool fire = false);
    /// Keeps the index in a variable that outlives the selector, and clamps that: add the entries first.
    /// Null returns to the selector's own.
    void BindSelected(int* variable);

    /// Empty for an index that there is not.
    YRect GetItemRect(int index) const;
    /// -1 for none.
    int GetItemAt(YPoint point) const;

    YSize GetContentSize() const override;
    void Initialize() override;
    void PaintContent(YDrawer& drawer) override;
    /// Also follows the value.
    void Invalidate() override;
    bool HandleMouseEvent(const YSystemEvent& event) override;
    Cursor GetCursor(YPoint) const override { return YStdCursor::Link; }
    bool StoreState(YXMLItem& element) const override;
    void LoadState(const YXMLItem& element) override;

private:
    /// True when that changed the index or the value.
    bool Select(int index);
    void SetHoverEntry(int index);
    void PaintEntry(YDrawer& drawer, int index, YColor shade);

    std::vector<YContent> entries_;
    YValueCell<int> selected_;
    int hoverEntry_ = -1;
    YOwnedPointer<YValue> value_;
};
