/*
 * Builds the context menu of an envelope graph, shows it as a modal window and applies what is
 * chosen in it. The constructor drops point indices that the envelope lacks and lays out the rows;
 * most controls then change the envelope at once through a handler. A handler edits under the
 * graph's lock, leaves the lock's scope and then posts the change or repaints. Insert and delete
 * instead close the menu with a result code, which `Execute` carries out afterwards. Points are
 * held as indices, checked again under the lock before use, because another thread may shrink the
 * envelope while the menu is open.
 */
#include "editors/envelope/YEnvelopeGraphMenu.h"

#include "base/YException.h"
#include "base/YRandom.h"
#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "editors/envelope/YEnvelopeGraph.h"
#include "editors/generator/YStepSequencerEditor.h"
#include "editors/graphs/YGraphEditor.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/toolkit/buttons/YButtonWithInfo.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/buttons/YDialogFooter.h"
#include "gui/toolkit/menus/YMenu.h"

#include <algorithm>
#include <cmath>

namespace {

using Point = YEnvelopePoint;

// At 100% the curve fills 42 of the 48 pixels, which leaves a margin of 3 on either side: 3 + 42 +
// 3 = 48. Six columns put the twelve types into two rows.
constexpr int kIconSize = 48, kIconArea = 42, kIconOrigin = 3, kIconColumns = 6;

/// A curvature for each type that shows what it does in a small picture. The free curve bends towards its control
/// point in the bottom right corner, at (1, 0.2).
constexpr double kIconCurvatures[] = {0.9, 0.9, 0.9, -0.6, 0.9, 0, 0, 0.25, 0.25, 0.25, 0.25, 0.25};
// The control point lies at ((1 + cx) / 2, (1 + c) / 2). With cx = 1 and c = -0.6 that gives (1,
// 0.2).
constexpr double kIconFreeCurvatureX = 1;

} // namespace

// The result is indexed by curve type, in the order of `GetCurveTypes`. The loop reads
// `kIconCurvatures` by the same index without a check, so a new type needs its entry there too.
std::vector<std::shared_ptr<const YBitmap>> YEnvelopeGraphMenu::DrawCurveIcons(YColor color, double scale) {
    std::vector<std::shared_ptr<const YBitmap>> icons;
    const int size = int(kIconSize * scale);
    const double origin = kIconOrigin * scale, area = kIconArea * scale;
    for (int type = 0; type < int(GetCurveTypes().size()); ++type) {
        // Drawn with Overlay, which builds up the alpha of the transparent picture. The picture is the curve itself,
        // from (0, 0) to (1, 1), as the audio would play it.
        YEnvelope curve;
        // The first point's type and curvature shape the segment up to the second, which therefore
        // needs a position and nothing else.
        curve.points.resize(2);
        curve.points[0].Set(0, 0, kIconCurvatures[type]);
        curve.points[0].type = YCurveType(type);
        if (curve.points[0].type == YCurveType::Bezier)
            curve.points[0].cx = kIconFreeCurvatureX;
        curve.points[1].Set(1, 1);
        YEnvelopeComputer computer(curve);

        auto bitmap = std::make_shared<YBitmap>(YSize{size, size});
        YDrawerToYBitmap drawer(*bitmap);
        // Bitmap rows count downwards while envelope values grow upwards, so y is subtracted. At
        // scale 1, (0, 0) lands on pixel (3, 45) and (1, 1) on (45, 3).
        const auto toPoint = [&](double x, double y) {
            return YPointF{float(origin + x * area), float(origin + area - y * area)};
        };
        // One line piece for each pixel of width, 42 at scale 1, so steep curves stay smooth at
        // larger scales as well.
        const int steps = int(area);
        drawer.MoveToF(toPoint(0, computer.ValueAt(0)));
        for (int step = 1; step <= steps; ++step) {
            const double x = double(step) / steps;
            drawer.LineToF(toPoint(x, computer.ValueAt(x)), color, YColorOp::Overlay);
        }
        const YCurveTypeInfo& info = GetCurveTypes()[size_t(type)];
        // Types with an adjustable curvature also get a dot where their handle would be: on the
        // curve at x = 0.5, or at the control point for a type whose handle lies off the curve.
        if (info.usesC || info.usesCX) {
            const YPointF dot = info.handleOnCurve ? toPoint(0.5, computer.ValueAt(0.5))
                                                   : toPoint((1 + curve.points[0].cx) / 2, (1 + curve.points[0].c) / 2);
            drawer.FillCircle({int(std::lround(dot.x)), int(std::lround(dot.y))}, int(2 * scale), color,
                              YColorOp::Overlay);
        }
        icons.push_back(std::move(bitmap));
    }
    return icons;
}

YEnvelopeGraphMenu::YEnvelopeGraphMenu(YGraphEditor& editor, YEnvelopeGraph& graph, YPoint mouse,
                                       std::vector<int> points, bool allPoints)
    : YWindowMenu("EnvelopeMenu"), editor_(editor), graph_(graph), envelope_(graph.GetEnvelope()), mouse_(mouse),
      points_(std::move(points)) {
    SetOwnerWindow(&editor);
    int envelopeCount = 0;
    {
        // The count, the filter and the number of locked points are taken under one lock, so that
        // they describe the same state of the envelope. Negative indices go here for good, and
        // later checks need to test the upper end alone.
        const YMutexLocker lock(graph_.GetLock());
        envelopeCount = envelope_.GetCount();
        std::erase_if(points_, [&](int index) { return index < 0 || index >= envelopeCount; });
        lockedCount_ = int(std::ranges::count_if(
            points_, [&](int index) { return envelope_.points[size_t(index)].Has(Point::Locked); }));
    }
    // The test for all points comes first, so the single point of a one-point envelope is also
    // captioned as all points. `count > 0` keeps an empty envelope, where 0 equals 0, from being
    // captioned that way.
    const int count = int(points_.size());
    SetCaption(count == envelopeCount && count > 0 ? TranslateString("Properties of all points")
               : count > 1                         ? FormatTranslated("Properties of {0} points", count)
                                                   : TranslateString("Point properties"),
               YCaptionType::Normal);
    SetControlType(YControlType::Window);
    AddOkCancelButtons(*this, false);
    AddRows(allPoints);
}

YEnvelopeGraphMenu::~YEnvelopeGraphMenu() = default;

// Must run after the constructor has filtered `points_` and set `lockedCount_`, since both decide
// which rows appear and how they start.
void YEnvelopeGraphMenu::AddRows(bool allPoints) {
    auto& rows = AddLayout<YLayoutGrid>(1);
    // The handlers take no argument and read the new state from the box itself, which is why the
    // boxes are kept in members.
    const auto checkBox = [&](YLayout& layout, const char* id, const char* caption, const char* info, bool state,
                              void (YEnvelopeGraphMenu::*handler)()) -> YCheckBox& {
        auto& box = layout.Create<YCheckBoxWithInfo>(id, TranslateString(caption), TranslateString(info), state);
        box.changeEvent.Add(this, [this, handler] { (this->*handler)(); });
        return box;
    };
    const auto button = [&](YLayout& layout, const char* id, const char* caption, const char* info,
                            YStdIcon icon) -> YButton& {
        return layout.Create<YButtonWithInfo>(id, TranslateString(caption), TranslateString(info), icon);
    };

    const int count = int(points_.size());
    drawingMode_ = &checkBox(rows, "DrawingMode", "Drawing mode",
                             "Drawing mode hides smoothing and curvatures and lets you draw the shape.",
                             envelope_.drawingMode, &YEnvelopeGraphMenu::OnGlobalChange);
    // Ticked when every listed point is locked. With 2 of 3 locked it starts unticked, and ticking
    // it locks all three. `count > 0` stops an empty list from showing as locked.
    locked_ = &checkBox(rows, "Locked", "Locked", "Locked points cannot be moved or changed.",
                        count > 0 && lockedCount_ == count, &YEnvelopeGraphMenu::OnLockChange);

    for (const bool xAxis : {true, false}) {
        // An axis without grid values gets no row, and its `snapX_` or `snapY_` stays null, which
        // `OnGlobalChange` tests for.
        if (editor_.GetGridValues(xAxis ? YAxis::X : YAxis::Y).empty())
            continue;
        YCheckBox& snap =
            checkBox(rows, xAxis ? "SnaptogridX" : "SnaptogridY", xAxis ? "Snap to grid X" : "Snap to grid Y",
                     "In snap to grid mode most operations are moved to the nearest grid.",
                     xAxis ? envelope_.snapToGridX : envelope_.snapToGridY, &YEnvelopeGraphMenu::OnGlobalChange);
        auto& units = snap.AddLayout<YLayoutRight>().Create<YButton>("Menu", YStdIcon::Process);
        units.SetButtonLook(false);
        // `xAxis` is captured by value, as the loop variable is gone by the time of the click.
        units.clickEvent.Add(this, [this, xAxis] { ShowUnitsMenu(xAxis); });
        (xAxis ? snapX_ : snapY_) = &snap;
    }

    if (allPoints) {
        auto& insert = button(rows, "Insert", "Insert point", "Creates a point at mouse position.", YStdIcon::Pencil);
        // The button has no click handler: it closes the menu with this value, and `Execute`
        // inserts the point.
        insert.modalValue = YModalValue(kInsertPoint);
        insert.SetEnabled(envelope_.GetCount() < graph_.maximumPoints);
    }
    button(rows, "StepSequencer", "Step sequencer", "Generates the envelope from step sequencer.", YStdIcon::Process)
        .clickEvent.Add(this, [this] { OnStepSequencer(); });
    // The first and the last listed point keep their places, so there is nothing to move with
    // fewer than three.
    if (count >= 3)
        button(rows, "Distribute", "Distribute points", "Makes all points equally spaced.", YStdIcon::Process)
            .clickEvent.Add(this, [this] { OnDistribute(); });
    // The rows below act on listed points. Without any, `lockSides_`, `proportional_` and
    // `fasterSmoothing_` stay null, and their handlers must not be called.
    if (count == 0)
        return;
    button(rows, "Randomize", "Randomize", "Modifies Y coordinates slightly.", YStdIcon::Process)
        .clickEvent.Add(this, [this] { OnRandomize(); });
    auto& clear = button(rows, "Clear", "Clear points", "Deletes all points.", YStdIcon::Delete);
    clear.modalValue = YModalValue(kDeletePoints);
    clear.SetEnabled(envelope_.GetCount() > graph_.minimumPoints);

    Point first;
    {
        // The first listed point supplies the starting state of the curve and smoothing controls,
        // even when the others differ. It is copied so that the rows can be built without holding
        // the lock; if the envelope has shrunk since the filter, a default point takes its place.
        const YMutexLocker lock(graph_.GetLock());
        if (!points_.empty() && points_.front() < envelope_.GetCount())
            first = envelope_.points[size_t(points_.front())];
    }
    // Scaling 100 units and dividing by 100.0 turns the style's scaling into a factor: a result of
    // 150 gives 1.5.
    icons_ = DrawCurveIcons(editor_.GetStyleColor(YStdColor::Shape), GetStyle().ScaleX(100) / 100.0);

    auto& curvature = rows.Create<YPanel>("Curvature");
    curvature.SetCaption(TranslateString("Curvature"), YCaptionType::Normal);
    auto& curvatureRows = curvature.AddLayout<YLayoutGrid>(1);
    // The curve types as a grid of pictures with their names, which works as one selector.
    curveType_ = int(first.type);
    auto& types = curvatureRows.Create<YContainer>("Value");
    auto& grid = types.AddLayout<YLayoutGrid>(kIconColumns);
    for (int type = 0; type < int(GetCurveTypes().size()); ++type) {
        const YCurveTypeInfo& info = GetCurveTypes()[size_t(type)];
        auto& choice = grid.Create<YButton>(
            "Type" + YString::FromInteger(type),
            YContent(TranslateString(info.name), icons_[size_t(type)], YContent::Arrangement::ImageAbove));
        // The buttons share `curveType_` as the number of the chosen one, and `OnCurvatureChange`
        // reads it from there.
        choice.JoinGroup(curveType_, type);
        choice.SetFont(YStdFont::Small);
        choice.SetHelp(Format("<name>{0}</name> {1}", TranslateString(info.name), TranslateString(info.description)));
        choice.tabStop = false;
        choice.clickEvent.Add(this, [this] { OnCurvatureChange(); });
    }
    button(curvatureRows, "Clear", "Clear curvature", "Makes the curvature default value, thus straight line.",
           YStdIcon::Delete)
        .clickEvent.Add(this, [this] { OnClearCurvature(); });

    auto& smoothing = rows.Create<YPanel>("Smoothing");
    smoothing.SetCaption(TranslateString("Smoothing"), YCaptionType::Normal);
    auto& smoothingRows = smoothing.AddLayout<YLayoutGrid>(1);
    lockSides_ =
        &checkBox(smoothingRows, "LockSides", "Lock sides", "If enabled smoothing factor will be equal on both sides.",
                  first.Has(Point::LockSides), &YEnvelopeGraphMenu::OnLockSidesChange);
    proportional_ = &checkBox(smoothingRows, "Proportional", "Proportional",
                              "If enabled the smoothing area size will be defined by the smaller side.",
                              first.Has(Point::Proportional), &YEnvelopeGraphMenu::OnProportionalChange);
    // Any type other than Tangent shows as ticked, although ticking the box writes Cubic.
    fasterSmoothing_ =
        &checkBox(smoothingRows, "FasterSmoothness", "Faster smoothing",
                  "Enables slightly faster algorithm, which can however often cause unnecessary curving.",
                  first.smoothingType != YSmoothingType::Tangent, &YEnvelopeGraphMenu::OnSmoothnessCheckChange);
    button(smoothingRows, "Clear", "Clear smoothing", "Makes the smoothing length zero, thus disabled.",
           YStdIcon::Delete)
        .clickEvent.Add(this, [this] { OnClearSmoothing(); });
}

void YEnvelopeGraphMenu::Execute() {
    try {
        // The layout comes before the move, so that the window has its final size when it is
        // placed at the pointer.
        RecomputeLayout();
        MoveToScreenPoint(GetScreenMousePosition());
        // The modal loop runs other code, which may destroy the editor. This reference then
        // becomes empty, while `editor_` would dangle, so it has to be tested before any member
        // that refers to the graph is used.
        const YControlRef<YGraphEditor> editor = &editor_;
        const int result = int(ShowModal(&editor_));
        if (!editor)
            return; // the editor went while the menu was open
        // The point goes to `mouse_`, the position handed to the constructor, because the pointer
        // has since moved to the menu row. Other results need no action: their changes are already
        // applied.
        if (result == kInsertPoint)
            graph_.InsertPoint(editor_, mouse_.x, mouse_.y, 0);
        else if (result == kDeletePoints)
            DeletePoints();
    } catch (const YException&) {
        // A failure of the window system leaves the envelope as it was.
    }
}

void YEnvelopeGraphMenu::FireChangeEvent() {
    graph_.PostChange();
    editor_.Invalidate();
}

// Keeps the order of `points_`. With indices 0, 2 and 5 and an envelope of three points, it
// returns 0 and 2.
std::vector<int> YEnvelopeGraphMenu::GetValidPoints() const {
    std::vector<int> valid = points_;
    std::erase_if(valid, [&](int index) { return index >= envelope_.GetCount(); });
    return valid;
}

// The indices are worked out once, before the loop, so the change may alter a point but must not
// add or remove any. The event is posted even if no listed point is left.
template <class Change>
void YEnvelopeGraphMenu::ChangePoints(Change change) {
    {
        const YMutexLocker lock(graph_.GetLock());
        for (const int index : GetValidPoints())
            change(envelope_.points[size_t(index)]);
    }
    FireChangeEvent();
}

void YEnvelopeGraphMenu::DeletePoints() {
    {
        const YMutexLocker lock(graph_.GetLock());
        std::vector<int> doomed = GetValidPoints();
        // Erasing from the highest index down leaves the lower ones valid. Erasing 1 before 3
        // would move the point meant by 3 to index 2. The indices must be distinct for the same
        // reason.
        std::ranges::sort(doomed, std::greater());
        for (const int index : doomed)
            if (!envelope_.points[size_t(index)].Has(Point::FixedX | Point::FixedY))
                envelope_.points.erase(envelope_.points.begin() + index);
        // After the erasing, the old indices would name other points, so the list is emptied and
        // later changes touch none.
        points_.clear();
    }
    FireChangeEvent();
}

// Writes back every view option, whichever box was clicked. The points stay as they are, so the
// editor is repainted without posting a change.
void YEnvelopeGraphMenu::OnGlobalChange() {
    {
        const YMutexLocker lock(graph_.GetLock());
        envelope_.drawingMode = drawingMode_->IsChecked();
        if (snapX_)
            envelope_.snapToGridX = snapX_->IsChecked();
        if (snapY_)
            envelope_.snapToGridY = snapY_->IsChecked();
    }
    editor_.Invalidate();
}

void YEnvelopeGraphMenu::OnLockChange() {
    // The box is read before `ChangePoints` takes the lock, so no control is used while another
    // thread may be waiting for it.
    const bool on = locked_->IsChecked();
    ChangePoints([on](Point& point) { point.SetFlag(Point::Locked, on); });
}

void YEnvelopeGraphMenu::OnCurvatureChange() {
    // The clamp keeps the cast within the table of curve types, whatever number the button group
    // holds.
    const YCurveType type = YCurveType(std::clamp(curveType_, 0, int(GetCurveTypes().size()) - 1));
    ChangePoints([type](Point& point) { point.type = type; });
}

// Resets the amounts and leaves the curve type as chosen.
void YEnvelopeGraphMenu::OnClearCurvature() {
    ChangePoints([](Point& point) { point.c = point.cx = 0; });
}

void YEnvelopeGraphMenu::OnLockSidesChange() {
    const bool on = lockSides_->IsChecked();
    ChangePoints([on](Point& point) { point.SetFlag(Point::LockSides, on); });
}

void YEnvelopeGraphMenu::OnProportionalChange() {
    const bool on = proportional_->IsChecked();
    ChangePoints([on](Point& point) { point.SetFlag(Point::Proportional, on); });
}

void YEnvelopeGraphMenu::OnSmoothnessCheckChange() {
    const YSmoothingType type = fasterSmoothing_->IsChecked() ? YSmoothingType::Cubic : YSmoothingType::Tangent;
    ChangePoints([type](Point& point) { point.smoothingType = type; });
}

void YEnvelopeGraphMenu::OnClearSmoothing() {
    ChangePoints([](Point& point) { point.smoothX1 = point.smoothX2 = 0; });
}

void YEnvelopeGraphMenu::OnDistribute() {
    {
        const YMutexLocker lock(graph_.GetLock());
        const std::vector<int> valid = GetValidPoints();
        const int count = int(valid.size());
        if (count >= 3) {
            // The listed points are taken in list order, so that order has to run from left to
            // right. For eight points from 0 to 0.875, position 3 gets 0 + 0.875 / 7 * 3 = 0.375.
            // The count is tested again because points may have gone since the row was made.
            const double a = envelope_.points[size_t(valid.front())].x, b = envelope_.points[size_t(valid.back())].x;
            for (int position = 1; position + 1 < count; ++position)
                envelope_.points[size_t(valid[size_t(position)])].x = a + (b - a) / (count - 1) * position;
            // Done before the lock is released, so a reader on another thread never meets the
            // unclamped positions.
            envelope_.ClampPoints();
        }
    }
    FireChangeEvent();
}

void YEnvelopeGraphMenu::OnRandomize() {
    {
        const YMutexLocker lock(graph_.GetLock());
        YRandom& random = YRandom::GetGlobal();
        for (const int index : GetValidPoints()) {
            const int e = random.Next() - 0x3FFF;
            // The shift is a tenth of the value range times e / 16384. For a range of 1 and e =
            // 8192 it is 0.05. It adds to the present value, so repeated clicks move the points
            // further.
            envelope_.points[size_t(index)].y += (envelope_.maxY - envelope_.minY) * 0.1 * e / 16384;
        }
        envelope_.ClampPoints();
    }
    FireChangeEvent();
}

void YEnvelopeGraphMenu::OnStepSequencer() {
    // A negative count marks a sequencer without steps yet, which starts with 8 at the base value.
    // Count and values live in the graph, so they outlast this menu.
    if (graph_.stepCount < 0) {
        graph_.stepCount = 8;
        graph_.stepValues.fill(float(graph_.fillBase));
    }
    double minX = 0, maxX = 1, minY = 0, maxY = 1;
    graph_.GetRanges(minX, maxX, minY, maxY);
    YStepSequencerEditor sequencer(this, "EnvelopeStepSequencerEditor", TranslateString("Step sequencer"),
                                   graph_.stepCount, graph_.stepValues);
    sequencer.SetValueRange(minY, maxY, graph_.fillBase);
    // Leaving the sequencer in any way but Ok keeps the envelope's points and the menu open.
    if (sequencer.ShowModal(this) != YModalValue::Ok)
        return;
    {
        const YMutexLocker lock(graph_.GetLock());
        const int count = std::clamp(graph_.stepCount, 2, int(graph_.stepValues.size()));
        envelope_.points.clear();
        for (int step = 0; step < count; ++step) {
            Point& point = envelope_.points.emplace_back();
            // Dividing by `count` and not by `count - 1` makes each point the start of its step.
            // With 8 steps from 0 to 1 the last one starts at 0.875 and has the same width as the
            // others.
            point.Set(minX + double(step) / count * (maxX - minX), graph_.stepValues[size_t(step)]);
            point.type = YCurveType::Stairs;
        }
        envelope_.ClampPoints();
    }
    FireChangeEvent();
    // The listed indices belonged to the replaced points, so the menu closes. Ok makes `Execute`
    // do nothing more.
    EndModal(YModalValue::Ok);
}

// The choices are 0, which turns the override off, and 3 to 16 units. The present one is shown
// ticked.
void YEnvelopeGraphMenu::ShowUnitsMenu(bool xAxis) {
    constexpr int kDisable = 0, kFirstUnits = 3, kLastUnits = 16;
    const int present = xAxis ? envelope_.overrideUnitsX : envelope_.overrideUnitsY;
    YMenu menu(this, "UnitsMenu");
    const auto mark = [present](int value) { return value == present ? YStdIcon::CheckBoxOn : YStdIcon::CheckBoxOff; };
    menu.AddItem(TranslateString("Disable"), mark(kDisable), kDisable);
    for (int units = kFirstUnits; units <= kLastUnits; ++units)
        menu.AddItem(YString::FromInteger(units), mark(units), units);
    // A negative result means that no item was picked.
    if (menu.ShowModal(this) != YModalValue::Ok || menu.GetResultValue() < 0)
        return;
    const int chosen = menu.GetResultValue() < kFirstUnits ? 0 : menu.GetResultValue();
    {
        const YMutexLocker lock(graph_.GetLock());
        (xAxis ? envelope_.overrideUnitsX : envelope_.overrideUnitsY) = chosen;
    }
    // The axes follow from the override just stored, so they are updated before the repaint. No
    // change is posted, because the points are the same.
    graph_.UpdateUnitAxes(editor_);
    editor_.Invalidate();
}
