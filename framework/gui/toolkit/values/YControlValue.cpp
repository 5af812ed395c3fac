/*
 * Holds one value, or two that form a range, and turns steps, positions, typed text and menu
 * choices into changes of them. These end in `Commit`, which redraws and fires the change event
 * inside a gesture, a pair of begin and end events. A drag keeps its gesture open until `EndDrag`,
 * a burst of wheel or key steps until its timer runs out or the key is released, and a lone change
 * gets one of its own. `RefreshText` builds the caption and keeps the ends of a range in order.
 */
#include "gui/toolkit/values/YControlValue.h"

#include "base/text/YTranslation.h"
#include "base/xml/YXMLItem.h"
#include "gui/controls/YDialogHooks.h"
#include "gui/controls/YXmlLoader.h"
#include "gui/graphics/YFont.h"
#include "gui/toolkit/YControlHelp.h"
#include "gui/toolkit/values/YValueMenu.h"

#include <cmath>

YControlValue::YControlValue(YControl* parent, const YString& id, YControlType type, Value value, Value maxValue)
    : YControlContent(parent, id), value_(std::move(value)), maxValue_(std::move(maxValue)) {
    SetControlType(type);
    layoutRatio.y = 0;
    RefreshText();
    SetSizeByStyle();
}

void YControlValue::SetValueObject(Value value, End end) {
    // The positions a drag remembers belong to the old value, so it cannot go on. Replacing a
    // value fires no change event.
    EndDrag();
    (end == End::Value ? value_ : maxValue_) = std::move(value);
    Invalidate();
}

// A range is never discrete, and neither is a value whose count is 0.
bool YControlValue::IsDiscrete() const {
    return value_ && !maxValue_ && value_->GetCount() > 0;
}

YString YControlValue::FindWidestText() const {
    // A prime number of intervals misses the round values, whose texts are short.
    constexpr int kIntervals = 37;
    if (!value_)
        return {};
    const YFont& font = GetTextFont();
    const bool listsAll = value_->GetCount() > 0 && value_->GetCount() <= kIntervals;
    YString widest;
    // Up to 37 steps are all measured. Beyond that, or without steps, 38 samples are taken from 0
    // / 37 to 37 / 37, so both ends are among them.
    for (int index = 0, width = 0; index < (listsAll ? value_->GetCount() : kIntervals + 1); ++index) {
        const YString text = listsAll ? value_->GetTextOfIndex(index) : value_->GetTextAt(double(index) / kIntervals);
        if (const int textWidth = font.GetTextWidth(text); textWidth > width) {
            widest = text;
            width = textWidth;
        }
    }
    return widest;
}

int YControlValue::GetSizingWidth() const {
    // Other digits may be wider than those of the sample.
    constexpr int kSlack = 6;
    return sizingText.IsEmpty() ? 0 : GetTextFont().GetTextWidth(sizingText) + ScaleX(kSlack);
}

YSize YControlValue::GetContentSize() const {
    return Larger(YControlContent::GetContentSize(), {GetSizingWidth(), 0});
}

double YControlValue::GetValuePosition(End end) const {
    return GetValue(end) ? ClampPosition(GetValue(end)->GetPosition()) : 0;
}

void YControlValue::Commit(bool changed) {
    if (!changed)
        return;
    // For a range this also puts crossed ends in order, so it must come before the event is fired.
    Invalidate();
    // This has to be read before `BeginGesture` sets the flag. Only a change outside a drag or
    // burst may close the gesture, or each step would end the one it belongs to.
    const bool alone = !inGesture_;
    BeginGesture();
    FireChangeEvent();
    if (alone)
        EndGesture();
}

void YControlValue::BeginGesture() {
    // A begin inside an open gesture posts nothing, so callers need not check.
    if (!std::exchange(inGesture_, true))
        gestureBeginEvent.Post({this});
}

void YControlValue::EndGesture() {
    // The timer of a finished burst must not end a later gesture.
    StopTimer();
    if (std::exchange(inGesture_, false))
        gestureEndEvent.Post({this});
}

void YControlValue::ContinueBurst() {
    BeginGesture();
    // A drag needs no timer, as `EndDrag` closes its gesture.
    if (!drag_)
        StartTimer(kBurstMilliseconds);
}

void YControlValue::OnTimer() {
    if (!drag_)
        EndGesture();
    YControlContent::OnTimer();
}

void YControlValue::SetNormalizedValue(double position, End end) {
    // `SetPosition` tells whether anything changed; if not, no event is fired.
    Commit(value_ && GetValue(end) && GetValue(end)->SetPosition(ClampPosition(position)));
}

void YControlValue::Step(int steps, End end) {
    Commit(steps != 0 && value_ && GetValue(end) && GetValue(end)->Step(steps));
}

void YControlValue::ResetToDefault() {
    if (!value_)
        return;
    // Done in a statement of its own, since both ends must be reset: inside the `||` it could be
    // skipped once the other had changed.
    const bool changed = value_->SetDefault();
    Commit((maxValue_ && maxValue_->SetDefault()) || changed);
}

void YControlValue::Cycle(int delta) {
    if (!IsDiscrete())
        return;
    const int64_t count = value_->GetCount();
    // The remainder of a negative delta is negative or zero, so the count is added before the
    // second one. With 5 steps, index 1 and delta -7 this is (1 - 2 + 5) % 5 = 4. The 64-bit count
    // keeps the sum from overflowing.
    SelectStep(int((value_->GetStepIndex() + delta % count + count) % count));
}

void YControlValue::SelectStep(int index) {
    if (!IsDiscrete())
        return;
    value_->SetIndex(index);
    // Choosing the current step again also counts as a change.
    Commit(true);
}

void YControlValue::TypeValue(End end) {
    const YValue* value = GetValue(end);
    const auto& showTextEntry = YDialogHooks::Get().showTextEntry;
    if (!value || !showTextEntry)
        return;
    // The text may be accepted after the control is gone or its value replaced, so the control is
    // held weakly and the value looked up anew.
    const auto accept = [self = YControlRef(this), end](const YString& text) {
        if (self && self->GetValue(end)) {
            self->GetValue(end)->SetText(text);
            self->Commit(true);
        }
    };
    // The values' filters are constants, so the pointer need own nothing.
    showTextEntry(*this, {.title = TranslateString(end == End::Maximum ? "Enter new maximum value" : "Enter new value"),
                          .text = value->GetText(),
                          .filter = {std::shared_ptr<void>(), &value->GetCharFilter()},
                          .onAccept = accept});
}

void YControlValue::OpenValueMenu() {
    if (!IsDiscrete() || !menuAllowed || value_->GetCount() > kMaximumMenuSteps)
        return;
    std::vector<YContent> steps;
    for (int index = 0; index < value_->GetCount(); ++index)
        steps.emplace_back(value_->GetTextOfIndex(index));

    // With columns the menu returns the choice, and the control may be gone by then, hence the
    // reference that is tested. Without them the choice arrives later through the callback.
    if (const std::vector<int> columns = FindStepColumns(steps); !columns.empty()) {
        const YControlRef self = this;
        const std::optional<int> chosen = RunColumnMenu(*this, steps, columns);
        if (self && chosen)
            SelectStep(*chosen);
    } else {
        valueMenu_ = OpenChoiceMenu(*this, {}, steps, menuColumns, [this](int index) { SelectStep(index); });
    }
}

void YControlValue::LoadFromXML(const YXMLItem& element) {
    YControlContent::LoadFromXML(element);
    // A definition that is absent leaves the present value. Both are read before `Invalidate`,
    // which puts the pair in order.
    if (const YXMLItem* definition = element.FindSubItem("value"))
        value_ = YXmlLoader::CreateValue(*definition);
    if (const YXMLItem* definition = element.FindSubItem("maxvalue"))
        maxValue_ = YXmlLoader::CreateValue(*definition);
    Invalidate();
}

void YControlValue::Initialize() {
    YControlContent::Initialize();
    RefreshText();
}

// The caption is rebuilt with every repaint request, so code that changes a value object directly
// must call this.
void YControlValue::Invalidate() {
    RefreshText();
    YControlContent::Invalidate();
}

void YControlValue::RefreshText() {
    YString text;
    if (value_ && maxValue_) {
        // The ends have crossed when the maximum lies below the value, and they swap positions:
        // 0.7 and 0.4 become 0.4 and 0.7. Both are read before either is set.
        if (const double low = maxValue_->GetPosition(), high = value_->GetPosition(); low < high) {
            value_->SetPosition(low);
            maxValue_->SetPosition(high);
        }
        text = value_->GetText() + " .. " + maxValue_->GetText();
    } else if (value_) {
        text = value_->GetText();
    }
    GetContentHandle() = YContent(text, kCenteredLabelText);
}

YControlFace YControlValue::GetFace() const {
    if (maxValue_)
        return {.from = GetValuePosition(End::Value), .to = GetValuePosition(End::Maximum)};
    return {.to = GetValuePosition(End::Value)};
}

void YControlValue::PaintContent(YDrawer& drawer) {
    if (YRect bar = GetContentRect(); valueBarOpacity > 0 && value_ && !bar.IsEmpty()) {
        // The bar covers the value's share of the width: 0.25 of 200 pixels gives 50. The text is
        // painted over it afterwards.
        bar.right = bar.left + int(std::lround(GetValuePosition(End::Value) * (bar.right - bar.left)));
        drawer.FillRectangle(bar, drawer.GetColor(YStdColor::Shape).WithOpacity(valueBarOpacity));
    }
    YControlContent::PaintContent(drawer);
}

void YControlValue::BeginDrag(YPoint anchor, int stepsPerPixel) {
    // The starting positions are kept for `HandleRestoreKey`.
    drag_ = {anchor, stepsPerPixel, GetValuePosition(End::Value), GetValuePosition(End::Maximum)};
    // A burst that the drag interrupts goes on as part of it.
    StopTimer();
    BeginGesture();
}

void YControlValue::EndDrag() {
    // Without a drag nothing happens, so the gesture of a burst stays open.
    if (drag_) {
        drag_.reset();
        EndGesture();
    }
}

void YControlValue::BeginStepDrag(const YSystemEvent& event, int stepsPerPixel) {
    BeginDrag(ToLocal(event), stepsPerPixel);
}

// Must be called only during a drag, as the anchor is read unchecked.
void YControlValue::ContinueStepDrag(const YSystemEvent& event, End end) {
    const YPoint point = ToLocal(event), anchor = drag_->anchor;
    // Putting the pointer back below can cause another move event, at the anchor itself, which
    // must not count.
    if (point == anchor)
        return;
    // Up is positive, as y grows downwards: from 100 to 97 with 4 steps per pixel makes 12 steps,
    // or 3 with Ctrl held.
    Step((event.Has(YButtons::Ctrl) ? 1 : drag_->stepsPerPixel) * (anchor.y - point.y), end);
    // Back at the anchor, the pointer never runs into the edge of the screen. If it cannot be
    // moved, the anchor follows it instead, or the same distance would be counted again.
    if (!SetMousePosition(anchor))
        drag_->anchor = point;
}

YControl::Cursor YControlValue::GetStepCursor(bool overText) const {
    if (IsStepDragging())
        return YStdCursor::Hollow;
    return WantsTyping(QueryMouseButtons(), overText) ? YStdCursor::Link : YStdCursor::ArrowUD;
}

bool YControlValue::HandleMouseEvent(const YSystemEvent& event) {
    // Only a drag that was broken off sees the pointer leave.
    if (event.kind == YSystemEvent::MouseLeave)
        EndDrag();
    return YControlContent::HandleMouseEvent(event);
}

bool YControlValue::HandleStepInput(const YSystemEvent& event, End end, int stepsPerNotch) {
    switch (event.kind) {
    case YSystemEvent::MouseWheel:
        // The gesture is opened before the step, or `Commit` would open and close one for every
        // notch.
        ContinueBurst();
        Step(event.GetWheelSteps() * stepsPerNotch, end);
        return true;
    case YSystemEvent::MouseMove:
        if (!IsStepDragging())
            return false;
        ContinueStepDrag(event, end);
        return true;
    case YSystemEvent::KeyDown: return HandleStepKey(event, end);
    case YSystemEvent::KeyUp:
        // Home and the arrow keys are expected to lie between End and Down, as in `HandleStepKey`.
        if (event.key < YKey::End || event.key > YKey::Down)
            return false;
        // The release ends a burst at once, without waiting for the timer.
        if (!drag_)
            EndGesture();
        return true;
    default: return false;
    }
}

bool YControlValue::HandleStepKey(const YSystemEvent& event, End end) {
    // Repeated presses of a held key thus join one gesture.
    if (event.key >= YKey::End && event.key <= YKey::Down)
        ContinueBurst();
    switch (event.key) {
    case YKey::Home: SetNormalizedValue(0, end); return true;
    case YKey::End: SetNormalizedValue(1, end); return true;
    case YKey::Left:
    case YKey::Down: Step(-1, end); return true;
    case YKey::Right:
    case YKey::Up: Step(1, end); return true;
    default: return false;
    }
}

bool YControlValue::HandleRestoreKey(const YSystemEvent& event) {
    const bool isKey = event.kind == YSystemEvent::KeyDown || event.kind == YSystemEvent::KeyUp;
    // Outside a drag these keys are left to others. During one the release is swallowed along with
    // the press, but only the press restores.
    if (!drag_ || !isKey || (event.key != YKey::Escape && event.key != YKey::Backspace))
        return false;
    if (event.kind == YSystemEvent::KeyDown && value_) {
        // Both ends, as dragging one past the other has exchanged them.
        value_->SetPosition(drag_->startPosition);
        if (maxValue_)
            maxValue_->SetPosition(drag_->startMaximum);
        // The drag goes on after this, and so does its gesture.
        Commit(true);
    }
    return true;
}

void YControlValue::DescribeDragging(YXMLItem& collector) {
    DescribeGestures(collector, {"<control>Click/drag using left mouse button</control> to change the value.",
                                 "<control>Right mouse button</control> selects default value.",
                                 "<control>Mouse wheel</control>, <control>arrow keys</control> and vertical drag "
                                 "using <control>middle mouse button</control> or using <control>left mouse button "
                                 "while holding Ctrl</control> modifies the value more accurately.",
                                 "<control>Home key</control> configures minimal possible value, conversely "
                                 "<control>end key</control> setups a maximal one."});
}

void YControlValue::DescribeRestoringAndTyping(YXMLItem& collector) const {
    DescribeGestures(
        collector,
        {kRestoreHelp,
         typingAllowed ? "<control>Shift + left mouse button</control> lets you edit the value as text." : nullptr});
}

bool YControlValue::StoreState(YXMLItem& element) const {
    const bool stored = YControlContent::StoreState(element);
    if (value_)
        value_->Store(element);
    // The maximum goes into an element of its own, so that it does not overwrite what the value
    // has stored.
    if (maxValue_)
        maxValue_->Store(element.GetOrCreateSubItem("MaxValue"));
    return stored || value_ || maxValue_;
}

void YControlValue::LoadState(const YXMLItem& element) {
    YControlContent::LoadState(element);
    if (value_)
        value_->Load(element);
    // A state without a maximum leaves the present one as it is.
    if (const YXMLItem* maximum = element.FindSubItem("MaxValue"); maximum && maxValue_)
        maxValue_->Load(*maximum);
    // Both ends are loaded by now; ordering them earlier would compare a new end with an old one.
    Invalidate();
    // Loading does not go through `Commit`, so it opens no gesture.
    notifyCallback.Call({this});
}
