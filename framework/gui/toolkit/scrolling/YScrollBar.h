#pragma once

#include "gui/controls/YControl.h"

/// Chooses which page of a range of integers is visible. Both limits are inclusive.
/// With `fire`, an operation posts `changeEvent`; the user's always do.
class YScrollBar : public YControl {
public:
    /// `YAxis::X` is horizontal.
    YScrollBar(YControl* parent, const YString& id = {}, YAxis axis = YAxis::Y, int minimum = 0, int maximum = 100,
               int position = 0, int pageSize = 10, int step = 1);

    /// The step of the arrows and the wheel.
    int increase;

    YAxis GetOrientation() const { return axis_; }
    void SetOrientation(YAxis axis);
    int GetMinimum() const { return minimum_; }
    int GetMaximum() const { return maximum_; }
    int GetPageSize() const { return pageSize_; }
    int GetScrollPosition() const { return position_; }

    /// Clamps the page and the position, and disables the bar when the page holds the whole range.
    void SetRange(int minimum, int maximum, int position, int pageSize, bool fire = false);
    /// There is nothing to scroll.
    void Reset(bool fire = false);
    /// Keeps the page within the range, or else at its start. Only a change fires.
    void SetScrollPosition(int64_t position, bool fire = false);
    void StepBack(bool fire = false) { MoveBy(-int64_t{increase}, fire); }
    void StepForward(bool fire = false) { MoveBy(increase, fire); }
    void PageBack(bool fire = false) { MoveBy(-int64_t{pageSize_}, fire); }
    void PageForward(bool fire = false) { MoveBy(pageSize_, fire); }
    void MoveToMinimum(bool fire = false) { SetScrollPosition(minimum_, fire); }
    void MoveToMaximum(bool fire = false) { SetScrollPosition(maximum_, fire); }

    void LoadFromXML(const YXMLItem& element) override;
    YRect GetLocator(int arrowSize, int minimalLength) const override;
    /// An owner may pass its wheel events on to this.
    bool HandleMouseEvent(const YSystemEvent& event) override;
    Cursor GetCursor(YPoint pointInControl) const override;
    bool StoreState(YXMLItem& element) const override;
    void LoadState(const YXMLItem& element) override;

private:
    enum class Part { BackArrow, BackPage, Thumb, ForwardPage, ForwardArrow };
    struct Span {
        int start, end;
    };

    void MoveBy(int64_t distance, bool fire) { SetScrollPosition(position_ + distance, fire); }
    int ClampPosition(int64_t position) const;
    int64_t GetRangeLength() const { return int64_t{maximum_} - minimum_ + 1; }
    int GetBarLength() const { return Along(GetEffectiveSize(), axis_); }
    Span ComputeThumb(int arrowSize, int minimalLength) const;
    Part GetPart(YPoint point) const;
    void Operate(Part part);
    void DragThumb(YPoint point);
    bool HandleKey(const YSystemEvent& event);

    YAxis axis_ = YAxis::Y;
    int minimum_, maximum_, pageSize_, position_;
    /// As the style last asked for it.
    mutable int minimalThumbLength_ = 0;
    /// Where the pointer and the page were when the thumb was grabbed.
    struct Grab {
        int offset, position;
    };
    std::optional<Grab> grab_;
};
