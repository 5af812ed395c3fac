#pragma once

#include "base/containers/YOwnedPointer.h"
#include "gui/controls/content/YControlContent.h"
#include "values/YValue.h"

/// The base of the controls that show and edit a `YValue`. They hold no number themselves: call `Invalidate` when the
/// value has changed elsewhere. Every change that the user makes posts `changeEvent`, between a `gestureBeginEvent` and
/// a `gestureEndEvent` that frame the whole edit: a drag, a burst of wheel notches or keys, a click, a typed value.
class YControlValue : public YControlContent {
public:
    /// A burst of wheel notches or of keys ends when none has come for this long.
    static constexpr int kBurstMilliseconds = 500;

    YEvent<> gestureBeginEvent, gestureEndEvent;

    /// A `unique_ptr` hands the value over; a plain pointer only lends it, and must outlive the control.
    using Value = YOwnedPointer<YValue>;
    /// Which end of a range is meant. A control without a maximum value has only the first.
    enum class End { Value, Maximum };

    /// The value menu may open, and a value may be typed.
    bool menuAllowed = true, typingAllowed = true;
    /// Of the bar behind the text that shows the position; 0 for none.
    int valueBarOpacity = 0;
    /// The least number of columns in the value menu; 0 leaves it to the menu.
    int menuColumns = 0;
    /// Room is kept for this text, whatever the value: see `FindWidestText`.
    YString sizingText;

    /// Null when there is none.
    YValue* GetValue(End end = End::Value) const { return (end == End::Value ? value_ : maxValue_).Get(); }
    void SetValueObject(Value value, End end = End::Value);
    /// A single value with a number of steps.
    bool IsDiscrete() const;
    /// The user is dragging the value.
    bool IsDragging() const { return drag_.has_value(); }
    /// Between the two gesture events.
    bool IsInGesture() const { return inGesture_; }

    /// Of the texts that the value can have. Where they are many, a sample is looked at.
    YString FindWidestText() const;
    /// The room for `sizingText`; 0 without one.
    int GetSizingWidth() const;

    // What the user does. Each refreshes the control and posts `changeEvent` when the value has changed.
    void SetNormalizedValue(double position, End end = End::Value);
    void Step(int steps, End end = End::Value);
    void ResetToDefault();
    /// Steps a discrete value, and wraps around at its ends.
    void Cycle(int delta);
    /// Opens the text entry window.
    void TypeValue(End end = End::Value);
    void OpenValueMenu();

    void LoadFromXML(const YXMLItem& element) override;
    YSize GetContentSize() const override;
    YElasticity GetElasticity() const override { return {.x = true}; }
    void Initialize() override;
    YControlFace GetFace() const override;
    void PaintContent(YDrawer& drawer) override;
    /// Ends a burst.
    void OnTimer() override;
    /// Also reads the value's text anew.
    void Invalidate() override;
    bool ProvidesHelp() const override { return true; }
    bool HandleMouseEvent(const YSystemEvent& event) override;
    bool StoreState(YXMLItem& element) const override;
    /// Calls `notifyCallback` afterwards.
    void LoadState(const YXMLItem& element) override;

protected:
    /// Steps for each pixel of a coarse drag.
    static constexpr int kCoarseSteps = 4;
    static constexpr const char* kRestoreHelp =
        "<control>Esc or Backspace keys</control> restore the original value when hit during dragging.";

    YControlValue(YControl* parent, const YString& id, YControlType type, Value value, Value maxValue = {});

    /// Refreshes the control and posts `changeEvent`, if `changed`; a change outside a gesture is a gesture of its own.
    void Commit(bool changed);
    /// Nothing happens when one is under way already.
    void BeginGesture();
    void EndGesture();

    /// Moving the pointer up then steps the value. The pointer stays in place, so the drag has no end stop.
    void BeginStepDrag(const YSystemEvent& event, int stepsPerPixel);
    /// The control itself sets the value from the pointer.
    void BeginPositionDrag() { BeginDrag({}, 0); }
    /// And the gesture.
    void EndDrag();
    bool IsStepDragging() const { return drag_ && drag_->stepsPerPixel != 0; }
    /// Whether a click with these `YButtons` types a value.
    bool WantsTyping(uint8_t buttons, bool overText) const {
        return typingAllowed && (overText || (buttons & YButtons::Shift));
    }
    /// The cursor of a control that is dragged up and down, at a point where a click would type or not.
    Cursor GetStepCursor(bool overText) const;

    /// The wheel, the moves of a step drag, and the keys that step.
    bool HandleStepInput(const YSystemEvent& event, End end = End::Value, int stepsPerNotch = 1);
    /// Escape and Backspace go back to where a drag began.
    bool HandleRestoreKey(const YSystemEvent& event);

    /// The usage lines that most of these controls share.
    static void DescribeDragging(YXMLItem& collector);
    void DescribeRestoringAndTyping(YXMLItem& collector) const;

private:
    /// No screen holds the menu of a value with more.
    static constexpr int kMaximumMenuSteps = 2048;

    struct Drag {
        YPoint anchor;
        /// 0 in a position drag.
        int stepsPerPixel;
        double startPosition, startMaximum;
    };

    void BeginDrag(YPoint anchor, int stepsPerPixel);
    void ContinueStepDrag(const YSystemEvent& event, End end);
    bool HandleStepKey(const YSystemEvent& event, End end);
    double GetValuePosition(End end) const;
    void RefreshText();
    void SelectStep(int index);
    /// A wheel notch or a key: begins a gesture, or keeps it from ending for a while.
    void ContinueBurst();

    Value value_, maxValue_;
    std::optional<Drag> drag_;
    bool inGesture_ = false;
    std::unique_ptr<YControl> valueMenu_;
};
