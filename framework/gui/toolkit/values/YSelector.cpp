/*
 * Keeps a list of entries and the index of the selected one, which may live in a bound variable,
 * and mirrors that index into a value if there is one. Clicks, loading and binding all reach
 * `Select`, which clamps the index and writes it to both places. In the other direction,
 * `Invalidate` reads the value's step back into the index. Painting and hit testing share
 * `GetItemRect`, so a click lands on the cell that is seen.
 */
#include "gui/toolkit/values/YSelector.h"

#include "base/xml/YXMLItem.h"
#include "gui/controls/YDrawerUsingStyle.h"
#include "gui/toolkit/YArrowSelection.h"

namespace {

constexpr int kSelectorRadius = 3;

} // namespace

YSelector::YSelector(YControl* parent, const YString& id, YOwnedPointer<YValue> value) : YControl(parent, id) {
    SetControlType(YControlType::NoBackground);
    SetValue(std::move(value));
}

void YSelector::SetValue(YOwnedPointer<YValue> value) {
    entries_.clear();
    value_ = std::move(value);
    // A null value ends the loop at once and leaves the selector without entries.
    for (int index = 0; value_ && index < value_->GetCount(); ++index)
        AddEntry(value_->GetTextOfIndex(index));
    OnRefresh();
}

void YSelector::AddEntry(YContent content) {
    content.Edit().alignment = YAlignment::Center;
    entries_.push_back(std::move(content));
    // The base's version only: the override would also overwrite `selected_` with the value's
    // step.
    YControl::Invalidate();
}

int YSelector::GetSelected() const {
    // With no entries the upper limit is -1, and the outer `max` turns that into 0. So 0 doesn't
    // prove that there is an entry.
    return std::max(std::min(selected_.Get(), GetEntryCount() - 1), 0);
}

bool YSelector::Select(int index) {
    index = std::max(std::min(index, GetEntryCount() - 1), 0);
    // The value first, as it may be bound to the same variable.
    const bool valueChanged = value_ && value_->GetCount() > 0 && value_->SetIndex(index);
    // `Set` stands first in the `||`, so it runs even when the value has already reported a
    // change.
    const bool changed = selected_.Set(index) || valueChanged;
    YControl::Invalidate();
    return changed;
}

void YSelector::SetSelected(int index, bool fire) {
    if (Select(index) && fire)
        FireChangeEvent();
}

void YSelector::BindSelected(int* variable) {
    selected_.Bind(variable);
    // Writes the clamped index back: with 3 entries, a variable holding 7 becomes 2. With none it
    // becomes 0.
    Select(selected_.Get());
}

// Each entry takes an equal share of what the earlier ones leave, so the longer ones come last.
YRect YSelector::GetItemRect(int index) const {
    const int count = GetEntryCount();
    if (index < 0 || index >= count)
        return {};
    const YAxis axis = vertical ? YAxis::Y : YAxis::X;
    YRect rect = GetInclusiveClientRect();
    const int length = std::max(Along(rect.Size(), axis), 0), shortEntries = count - length % count;
    // A length of 10 for 3 entries gives 2 short ones of 3 and a last one of 4: offsets 0 to 2, 3
    // to 5 and 6 to 9. The high edge belongs to the cell, hence one less for the short ones.
    Low(rect, axis) += index * (length / count) + std::max(index - shortEntries, 0);
    High(rect, axis) = Low(rect, axis) + length / count - (index < shortEntries);
    return rect;
}

int YSelector::GetItemAt(YPoint point) const {
    for (int index = 0; index < GetEntryCount(); ++index)
        if (GetItemRect(index).Contains(point))
            return index;
    return -1;
}

YSize YSelector::GetContentSize() const {
    constexpr int kPadding = 2;
    YMeasuringDrawer drawer(*this);
    YSize cell;
    for (const YContent& entry : entries_)
        cell = Larger(cell, entry->MeasureContent(drawer));
    YSize size{cell.width + kPadding, cell.height + kPadding};
    // All cells are as large as the largest: 3 entries of at most 20 by 10 need 66 by 12 side by
    // side, or 22 by 36 stacked.
    Along(size, vertical ? YAxis::Y : YAxis::X) *= GetEntryCount();
    return size;
}

void YSelector::Initialize() {
    Invalidate();
    YControl::Initialize();
}

void YSelector::Invalidate() {
    if (value_)
        selected_.Set(value_->GetStepIndex());
    YControl::Invalidate();
}

void YSelector::PaintContent(YDrawer& drawer) {
    constexpr int kBackgroundOpacity = 15;
    const YColor shade = GetStyleColor(YStdColor::Shape);
    if (IsFocused() || alwaysShaded)
        drawer.FillRoundRectangle(GetInclusiveClientRect(), ScaleY(kSelectorRadius),
                                  shade.WithOpacity(kBackgroundOpacity));
    for (int index = 0; index < GetEntryCount(); ++index)
        PaintEntry(drawer, index, shade);
}

void YSelector::PaintEntry(YDrawer& drawer, int index, YColor shade) {
    constexpr int kHoveredOpacity = 30;
    const YRect rect = GetItemRect(index);
    // The style's own selection is the one plate on which its text is sure to be legible.
    if (index == GetSelected())
        GetStyle().DrawListItem(*this, drawer, rect, {.selected = true, .current = pressedCell});
    else if (index == hoverEntry_ && !pressedCell)
        drawer.FillRoundRectangle(rect, ScaleY(kSelectorRadius), shade.WithOpacity(kHoveredOpacity));
    entries_[size_t(index)]->Paint(drawer, rect);
}

void YSelector::SetHoverEntry(int index) {
    // Mouse moves within one cell cause no repaint.
    if (std::exchange(hoverEntry_, index) != index)
        Invalidate();
}

bool YSelector::HandleMouseEvent(const YSystemEvent& event) {
    switch (event.kind) {
    case YSystemEvent::LeftDown:
        if (const int index = GetItemAt(ToLocal(event)); index >= 0)
            SetSelected(index, true);
        [[fallthrough]];
    case YSystemEvent::MouseMove: SetHoverEntry(GetItemAt(ToLocal(event))); return true;
    case YSystemEvent::MouseLeave: SetHoverEntry(-1); return true;
    case YSystemEvent::KeyDown:
    case YSystemEvent::KeyUp:
        if (StepSelectionByArrow(*this, event))
            return true;
        break;
    default: break;
    }
    return YControl::HandleMouseEvent(event);
}

bool YSelector::StoreState(YXMLItem& element) const {
    YControl::StoreState(element);
    element.SetAttributeInt("selected", GetSelected());
    return true;
}

void YSelector::LoadState(const YXMLItem& element) {
    YControl::LoadState(element);
    // Without the attribute the present index stays. The index is clamped to the entries there are
    // now, so they must be added before loading, and no `changeEvent` is posted.
    SetSelected(element.GetAttributeInt("selected", GetSelected()));
}
