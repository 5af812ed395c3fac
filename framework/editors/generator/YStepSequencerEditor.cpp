/*
 * Edits a step sequence, either a generator's, with a curve for each step, or a plain span of
 * values with its own range. Edits are written at once, under the generator's lock if there is
 * one, and the state copied on opening lets `OnCancel` put values, count and curves back. The
 * window is itself the graph shown in `graph_`: the graph's mouse events become steps through
 * `HandleMouse`, `GetStepAt` and `SetStep`, and `Draw` picks bars or curves. The tracker's cell
 * supplies the step count for axes, drawing and hit tests, so it must be up to date before these
 * run.
 */
#include "editors/generator/YStepSequencerEditor.h"

#include "base/YRandom.h"
#include "base/text/YTranslation.h"
#include "base/xml/YXMLItem.h"
#include "dsp/generator/YSignalGenerator.h"
#include "editors/graphs/YGraphEditor.h"
#include "editors/presets/YPresetBar.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/graphics/YClipGuard.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/buttons/YDialogFooter.h"
#include "gui/toolkit/values/YTracker.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinimumSteps = 2, kIconSize = 32, kShapeColumns = 4;
constexpr const char* kCountKey = "Count";

YString ItemKey(const char* prefix, int index) {
    return YString(prefix) + YString::FromInteger(index);
}

/// The generator's lock, or none.
YSynchronizer* LockOf(YSignalGenerator* generator) {
    // Without a generator the callers hand the null to their locker, so the same lines serve both
    // kinds of sequence.
    return generator ? &generator->GetLock() : nullptr;
}

} // namespace

// The cell is clamped for the tracker, but the caller's count is left alone until something
// changes it: a count of 1 shows as 2 and stays 1.
YStepSequencerEditor::YStepSequencerEditor(YControl* owner, const YString& id, const YString& title, int& count,
                                           std::span<float, kMaximumSteps> values, YSignalGenerator* generator)
    : YWindow(owner, id, title, false), count_(count), values_(values), generator_(generator),
      countValue_(YValueCell<int>(std::clamp(count, kMinimumSteps, kMaximumSteps)), kMinimumSteps, kMaximumSteps),
      presets_(u"YStepSequence"_y, YPresetOwner::Of([this](YXMLItem& preset) { StorePreset(preset); },
                                                    [this](const YXMLItem& preset) { LoadPreset(preset); })) {
    {
        // The copy for `OnCancel` is taken before any control exists that could change the
        // sequence. The count goes in unclamped, so that cancelling gives back exactly what was
        // passed in.
        const YMutexLocker lock(LockOf(generator_));
        std::ranges::copy(values_, opening_.values.begin());
        opening_.count = count_;
        if (generator_)
            opening_.types = generator_->steps.types;
    }
    saveSubcontrolState = false;
    SetCaptionType(YCaptionType::Normal);
    SetCaptionButtons(YCaptionFlag::Help);
    // `SetStep` posts only the step events; this link turns them into the window's general change
    // event.
    stepEvent.Add(this, [this] { FireChangeEvent(); });

    const YDialogFooter footer = AddOkCancelButtons(*this);
    footer.cancel->clickEvent.Add(this, [this] { OnCancel(); });
    CreateRandomButton(*this, presets_);
    CreatePresetBar(*this, presets_);

    auto& countRow = AddLayout<YLayoutTop>().Create<YContainer>("CountRow");
    auto& tracker = countRow.Create<YTracker>("Count", &countValue_);
    countRow.AddLabeledControl(TranslateString("Number of steps"), tracker);
    tracker.changeEvent.Add(this, [this] { OnCountChange(); });

    if (generator_) {
        bool lowest = false;
        {
            const YMutexLocker lock(generator_->GetLock());
            // The flag is read into a local, so that the lock is not held while the button is
            // built.
            lowest = generator_->steps.baseLowest;
        }
        auto& base =
            AddOwnedObject(std::make_unique<YCaptionButton>("StepBaseLowest", TranslateString("Base on 0%"), true));
        base.SetSwitched(lowest);
        base.help = TranslateString("<name>Base on 0%</name> makes the steps rise from the bottom instead of from the "
                                    "middle.");
        base.itemEvent.Add(this, [this, &base] {
            {
                const YMutexLocker lock(generator_->GetLock());
                generator_->steps.baseLowest = base.IsSwitched();
            }
            OnBaseChange();
        });
        // Curves are stored in the generator's steps, so a plain span of values gets no curve
        // buttons.
        BuildShapeButtons();
    }

    graph_ = &AddLayout<YLayoutHorizontal>().Create<YGraphEditor>("graph");
    // `DrawCurve` spreads the whole cycle over the graph area without asking for the visible
    // range, so it relies on a horizontal view that is not zoomed.
    graph_->SetOption(YGraphEditorOption::ZoomX, false);
    graph_->SetOption(YGraphEditorOption::ZoomY, false);
    graph_->minimumClientSize = {300, 200};
    graph_->AddGraph(*this, true);
    // Both axis updates dereference `graph_` and can run only after it has been created.
    UpdateStepAxis();
    UpdateValueAxis();
}

YStepSequencerEditor::~YStepSequencerEditor() {
    // The window closes here, while the members are still alive; they are destroyed after this
    // body.
    CloseWindow();
}

void YStepSequencerEditor::BuildShapeButtons() {
    const YColor color = GetStyleColor(YStdColor::Shape);
    const double scale = GetStyle().ScaleX(100) / 100.0;
    const int size = int(kIconSize * scale);
    for (int shape = 0; shape < YWaveShapes::CurveCount; ++shape) {
        auto icon = std::make_shared<YBitmap>(YSize{size, size});
        YDrawerToYBitmap drawer(*icon);
        const YWaveShapes::Curve& curve = YWaveShapes::GetCurve(shape);
        const auto at = [&](int column) {
            // Shape 0 has no curve to show and is drawn as a full block. For the others the column
            // is scaled to the curve table: column 16 of 32 reads the sample halfway through, and
            // the last column stays below `CurveSize`.
            return shape == 0 ? 1.f : curve[size_t(column * YWaveShapes::CurveSize / size)];
        };
        for (int column = 0; column < size; ++column)
            drawer.VerticalLine(column, size - 1 - int(at(column) * (size - 1)), size - 1, color.WithOpacity(70),
                                YColorOp::Overlay);
        drawer.MoveToF({0, float((size - 1) * (1 - at(0)))});
        for (int column = 1; column < size; ++column)
            drawer.LineToF({float(column), float((size - 1) * (1 - at(column)))}, color.WithAlpha(255),
                           YColorOp::Overlay);
        shapeIcons_.push_back(std::move(icon));
    }

    auto& panel = AddLayout<YLayoutRight>().Create<YPanel>("Types");
    panel.SetCaption(TranslateString("Types"), YCaptionType::Normal);
    auto& grid = panel.AddLayout<YLayoutGrid>(kShapeColumns);
    for (int shape = 0; shape < YWaveShapes::CurveCount; ++shape) {
        auto& button = grid.Create<YButton>(ItemKey("Type", shape), YContent::FromImage(shapeIcons_[size_t(shape)]));
        // `SetStep` reads `selectedShape` while painting. A negative number there means that no
        // curve is chosen and that the steps keep the ones they have.
        button.JoinGroup(selectedShape, shape);
        button.unswitchable = true;
        button.tabStop = false;
        button.SetHelp(shape == 0 ? TranslateString("<name>Flat step</name> paints the steps as plain levels.")
                                  : TranslateString("<name>Step curve</name> paints the steps with this curve."));
    }
    auto& buttons = panel.AddLayout<YLayoutBottom>();
    buttons.Create<YButton>("RandomValues", TranslateString("Random values")).clickEvent.Add(this, [this] {
        OnRandomValues();
    });
    buttons.Create<YButton>("RandomShapes", TranslateString("Random shapes")).clickEvent.Add(this, [this] {
        OnRandomShapes();
    });
}

int YStepSequencerEditor::ClampedCount() const {
    // The count comes from the tracker's cell and not from `count_`, so it needs no lock. It is at
    // least 2, which makes it fit as a divisor, and at most the size of the step arrays.
    return std::clamp(countValue_.Get(), kMinimumSteps, kMaximumSteps);
}

// The minimum may be greater than the maximum; the base is held between the two either way, so a
// base of -1 in a range of 0 to 1 becomes 0. With a generator, `UpdateValueAxis` replaces the base
// by its own.
void YStepSequencerEditor::SetValueRange(double minimum, double maximum, double base) {
    minimum_ = minimum;
    maximum_ = maximum;
    base_ = std::clamp(base, std::min(minimum, maximum), std::max(minimum, maximum));
    UpdateValueAxis();
}

void YStepSequencerEditor::UpdateValueAxis() {
    bool fromBottom = false;
    if (generator_) {
        const YMutexLocker lock(generator_->GetLock());
        fromBottom = generator_->steps.baseLowest;
        // The base follows the generator's flag: -1 is the bottom of the range and 0 its middle.
        // Right-button painting and the fill of the curve both start from it.
        base_ = fromBottom ? -1 : 0;
    }
    // Only a plain span with a range other than -1 to 1 is labelled by its own limits: 0 to 0.5
    // reads as 0 to 50.
    const bool percentOfRange = !generator_ && (minimum_ != -1 || maximum_ != 1);
    // The renderer is detached while its labels and the range change, and attached again when both
    // match.
    graph_->SetAxisRenderer(YGraphAxis::Y, nullptr);
    if (percentOfRange)
        valueAxis_.BuildLabels(int(std::lround(minimum_ * 100)), int(std::lround(maximum_ * 100)), 20);
    else
        valueAxis_.BuildLabels(fromBottom ? 0 : -100, 100, 20);
    graph_->rangeY = {percentOfRange ? minimum_ : fromBottom ? 0 : -1, percentOfRange ? maximum_ : 1};
    graph_->SetAxisRenderer(YGraphAxis::Y, &valueAxis_);
    graph_->Invalidate();
}

void YStepSequencerEditor::UpdateStepAxis() {
    const int count = ClampedCount();
    graph_->SetAxisRenderer(YGraphAxis::X, nullptr);
    stepAxis_.DeleteLabels();
    // Labels stand at fractions of the axis, one for each step border: with 4 steps, label 1 is at
    // 0.25 and label 4 at 1.
    for (int step = 0; step <= count; ++step)
        stepAxis_.AddLabel(double(step) / count, YString::FromInteger(step));
    graph_->rangeX = {0, double(count)};
    graph_->SetAxisRenderer(YGraphAxis::X, &stepAxis_);
}

void YStepSequencerEditor::OnCountChange() {
    {
        const YMutexLocker lock(LockOf(generator_));
        // The tracker has already changed the cell, and the sequence's own count follows it here.
        // Values past a reduced count are kept and show again when it grows.
        count_ = ClampedCount();
    }
    UpdateStepAxis();
    graph_->Invalidate();
    FireChangeEvent();
}

void YStepSequencerEditor::OnBaseChange() {
    // This reads the flag back from the generator, so the button's handler must store it first.
    UpdateValueAxis();
    graph_->Invalidate();
    FireChangeEvent();
}

void YStepSequencerEditor::OnRandomValues() {
    {
        const YMutexLocker lock(LockOf(generator_));
        YRandom& random = YRandom::GetGlobal();
        // Only the steps in use are drawn anew. A draw of 16383 gives 0 and one of 32767 gives 1.
        for (int step = 0; step < ClampedCount(); ++step)
            values_[size_t(step)] = float((random.Next() - 16383) / 16384.0);
    }
    graph_->Invalidate();
    FireChangeEvent();
}

void YStepSequencerEditor::OnRandomShapes() {
    if (!generator_)
        return;
    {
        const YMutexLocker lock(generator_->GetLock());
        YRandom& random = YRandom::GetGlobal();
        for (int step = 0; step < ClampedCount(); ++step) {
            // The call serves to advance the state; its result is dropped. The curve comes from
            // bits 16 to 31 of the state, and the remainder keeps it a valid index into the
            // curves.
            random.Next();
            generator_->steps.types[size_t(step)] =
                uint8_t((random.GetState() >> 16 & 0xFFFF) % YWaveShapes::CurveCount);
        }
    }
    graph_->Invalidate();
    FireChangeEvent();
}

void YStepSequencerEditor::OnCancel() {
    {
        const YMutexLocker lock(LockOf(generator_));
        std::ranges::copy(opening_.values, values_.begin());
        count_ = opening_.count;
        if (generator_)
            generator_->steps.types = opening_.types;
    }
    // The cell must be set before `UpdateStepAxis`, which takes its count from there. An opening
    // count of 1 goes back to the caller as 1, while the cell gets 2.
    countValue_.GetCell().SetQuietly(std::clamp(opening_.count, kMinimumSteps, kMaximumSteps));
    UpdateStepAxis();
    graph_->Invalidate();
    FireChangeEvent();
}

// All values are stored, including those past the count, but curves only for steps in use and only
// when they differ from 0.
void YStepSequencerEditor::StorePreset(YXMLItem& item) const {
    const YMutexLocker lock(LockOf(generator_));
    item.SetAttributeInt(kCountKey, count_);
    for (int step = 0; step < kMaximumSteps; ++step)
        item.SetAttributeFloat(ItemKey("Item", step), values_[size_t(step)]);
    if (!generator_)
        return;
    // `count_` can still be the caller's unchecked number, so it is clamped before it limits an
    // array index.
    for (int step = 0; step < std::clamp(count_, 0, kMaximumSteps); ++step)
        if (const int type = generator_->steps.types[size_t(step)]; type != 0)
            item.SetAttributeInt(ItemKey("Types", step), type);
}

void YStepSequencerEditor::LoadPreset(const YXMLItem& item) {
    {
        const YMutexLocker lock(LockOf(generator_));
        // A preset may come from anywhere: its count and curves must fit the 32 steps and the table of curves.
        if (item.HasAttribute(kCountKey))
            count_ = std::clamp(item.GetAttributeInt(kCountKey), kMinimumSteps, kMaximumSteps);
        for (int step = 0; step < kMaximumSteps; ++step) {
            // A value missing from the preset leaves the present one in place. The test for a
            // finite number is needed because clamping lets NaN through.
            const double value = item.GetAttributeDouble(ItemKey("Item", step), values_[size_t(step)]);
            values_[size_t(step)] = std::isfinite(value) ? float(std::clamp(value, -1.0, 1.0)) : 0.f;
        }
        if (generator_)
            for (int step = 0; step < kMaximumSteps; ++step)
                generator_->steps.types[size_t(step)] =
                    uint8_t(std::clamp(item.GetAttributeInt(ItemKey("Types", step)), 0, YWaveShapes::CurveCount - 1));
        countValue_.GetCell().SetQuietly(count_);
    }
    UpdateStepAxis();
    // The cell was set directly, so the tracker is asked to repaint with the new count.
    if (YControl* tracker = Find("Count"))
        tracker->Invalidate();
    graph_->Invalidate();
    FireChangeEvent();
}

void YStepSequencerEditor::GetRanges(double& minimumX, double& maximumX, double& minimumY, double& maximumY) const {
    minimumX = 0, maximumX = ClampedCount(), minimumY = minimum_, maximumY = maximum_;
}

// Gives the step under a point, or -1 when the point is beside the steps or a step is narrower
// than 2 pixels. With 4 steps over 300 pixels, each is 75 wide and x = 160 from the left edge is
// step 2.
int YStepSequencerEditor::GetStepAt(YPoint point) const {
    const YRect& area = graph_->GetGraphArea();
    const int count = ClampedCount();
    const double perUnit = area.Width() / graph_->GetVisibleX().Width();
    if (area.IsEmpty() || perUnit / count < 2)
        return -1;
    // Rounding down matters left of the first step: -10 pixels gives -1 and is refused, where
    // truncation would give step 0.
    const int step = int(std::floor((point.x - area.left + graph_->GetVisibleX().start * perUnit) / (perUnit / count)));
    return step >= 0 && step < count ? step : -1;
}

// The index must lie within the step arrays, as a result of `GetStepAt` other than -1 does. Curve
// and value change under one lock, so a reader that takes it gets both or neither. The events
// follow after the release, the curve's before the value's.
void YStepSequencerEditor::SetStep(int index, double value) {
    {
        const YMutexLocker lock(LockOf(generator_));
        if (generator_ && selectedShape >= 0)
            generator_->steps.types[size_t(index)] = uint8_t(std::min(selectedShape, YWaveShapes::CurveCount - 1));
        values_[size_t(index)] = float(value);
    }
    if (generator_ && selectedShape >= 0)
        stepTypeEvent.Post({this, index});
    stepEvent.Post({this, index});
    graph_->Invalidate();
}

// A press or a move with the button held paints: left sets the value under the pointer, right sets
// the base, and right wins if both are held. A drag beyond the steps changes nothing but still
// counts as handled.
bool YStepSequencerEditor::HandleMouse(YGraphEditor& editor, const YSystemEvent& event) {
    const bool left = event.kind == YSystemEvent::LeftDown ||
                      (event.kind == YSystemEvent::MouseMove && editor.IsButtonHeld(YButtons::Left));
    const bool right = event.kind == YSystemEvent::RightDown ||
                       (event.kind == YSystemEvent::MouseMove && editor.IsButtonHeld(YButtons::Right));
    if (!left && !right)
        return false;
    const YPoint point = editor.ToLocal(event);
    const YRect& area = editor.GetGraphArea();
    const int count = ClampedCount();
    if (area.IsEmpty() || area.Width() / editor.GetVisibleX().Width() / count < 2)
        return false;
    const int step = GetStepAt(point);
    if (step >= 0) {
        // Painting follows the pointer; the value at the top of the area is the maximum.
        const double perUnit = area.Height() / editor.GetVisibleY().Width();
        const double fromTop = point.y - area.top + (1 - editor.GetVisibleY().end) * perUnit;
        // A generator's steps span -1 to 1 whatever range was set. In an area 200 pixels high, a
        // point 50 below the top gives 1 - 50 * 2 / 200 = 0.5. The clamp holds drags above or
        // below the area at the limits.
        const double low = generator_ ? -1 : minimum_, high = generator_ ? 1 : maximum_;
        const double value =
            right ? base_
                  : std::clamp(high - fromTop * (high - low) / perUnit, std::min(low, high), std::max(low, high));
        SetStep(step, value);
    }
    return true;
}

void YStepSequencerEditor::Draw(YGraphEditor& editor, YDrawer& drawer) {
    const YColor color = GetColor(editor, drawer);
    const YClipGuard clip(drawer, editor.GetGraphArea());
    if (generator_)
        DrawCurve(editor, drawer, color);
    else
        DrawBars(editor, drawer, color);
}

void YStepSequencerEditor::DrawBars(YGraphEditor& editor, YDrawer& drawer, YColor color) const {
    const YRect& area = editor.GetGraphArea();
    const int count = ClampedCount();
    // Values are normalised to 0..1 before they become pixels: in a range of 0 to 0.5, the value
    // 0.25 stands at half height.
    const auto row = [&](double value) {
        return int(std::lround(editor.ToPixelY((value - minimum_) / (maximum_ - minimum_))));
    };
    const int baseRow = row(base_);
    for (int step = 0; step < count; ++step) {
        const int left = int(std::lround(editor.ToPixelX(double(step) / count)));
        // The 2 pixels taken off leave a gap between neighbouring bars; a bar with no width left
        // is skipped.
        const int right = int(std::lround(editor.ToPixelX(double(step + 1) / count))) - 2;
        if (right - left < 1 || right < area.left || left > area.right)
            continue;
        const int top = row(values_[size_t(step)]);
        // Rows grow downwards, so a value below the base has the larger row. Ordering the two
        // keeps the rectangle upright on either side of the base.
        const YRect bar = YRect{left + 1, std::min(top, baseRow), right, std::max(top, baseRow)};
        drawer.FillRectangleGradient(bar, color.WithOpacity(150), color.WithOpacity(60), YGradientDirection::Down);
        drawer.HorizontalLine(left + 1, top, right, color);
    }
}

// Needs a generator, which `Draw` has checked. The steps are copied under the lock, then rendered
// and drawn from the copy, so the lock is not held during the slow part.
void YStepSequencerEditor::DrawCurve(YGraphEditor& editor, YDrawer& drawer, YColor color) const {
    YStepSequence steps;
    {
        const YMutexLocker lock(generator_->GetLock());
        steps = generator_->steps;
    }
    steps.count = ClampedCount();
    std::vector<float> buffer(YWaveTable::Size);
    steps.Render(std::span<float, YWaveTable::Size>(buffer), 1.0);

    // The normalised axis runs over -1..1, so a level v stands at (v + 1) / 2: the base line too.
    const YRect& area = editor.GetGraphArea();
    const auto row = [&](double value) { return editor.ToPixelY((value + 1) / 2); };
    const int baseRow = int(std::floor(row(base_)));
    const YColor fill = color.WithOpacity(100);
    for (int column = area.left; column <= area.right; ++column) {
        // Each pixel column reads one sample of the cycle, without interpolation: column 150 of
        // 300 takes the one at half the table.
        const size_t index = size_t(column - area.left) * YWaveTable::Size / size_t(area.Width());
        const double y = row(std::clamp(double(buffer[index]), -1.0, 1.0));
        drawer.VerticalLine(column, baseRow, int(std::floor(y)), fill);
        if (column == area.left)
            drawer.MoveToF({float(column), float(y)});
        else
            drawer.LineToF({float(column), float(y)}, color);
    }
}
