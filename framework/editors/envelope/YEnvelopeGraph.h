#pragma once

#include "base/events/YEvent.h"
#include "base/events/YEventTarget.h"
#include "base/threads/YLock.h"
#include "dsp/envelopes/YEnvelopeComputer.h"
#include "editors/graphs/YGraph.h"

#include <array>
#include <climits>
#include <functional>
#include <vector>

class YAxisRendererIntegers;
class YGraphEditor;

/// The layer of a graph editor that shows and edits a breakpoint envelope: its curve, the smoothing bars, the point
/// markers and curvature handles. The left button selects, moves and inserts points and drags handles, segments and
/// smoothing bars; Ctrl or the middle button draws, Ctrl with the right button erases, the wheel smooths and the
/// right button opens the point menu.
///
/// The envelope is the graph's own, or an owner's that it borrows. Every access to its points happens under the data
/// lock, which the owner hands in when another thread reads the envelope (the effect's lock); painting works on a copy
/// taken under it. Each edit posts `changeEvent` and `parameterChangeEvent` with the graph as sender; the owner then
/// rebuilds what it computes from the envelope. GUI thread only.
///
/// The owner may replace the envelope's points at any moment between two events (a state loaded by the host): a drag
/// or a menu that refers to points that are gone carries on with what is left.
class YEnvelopeGraph : public YGraph, public YEventTarget {
public:
    /// What a left-button drag is doing.
    enum class Action { Select, MovePoint, MoveSelection, Curvature, Line, SmoothingLeft, SmoothingRight };

    YEnvelopeGraph();
    ~YEnvelopeGraph() override;

    /// Posted together after every change, with the graph as sender: the first for the window that shows the graph,
    /// the second for the parameter that owns the envelope.
    YEvent<> changeEvent, parameterChangeEvent;

    /// Deletion and insertion keep the point count within these.
    int minimumPoints = 0, maximumPoints = INT_MAX;
    /// The read-out of a point while it is dragged; without one the editor formats it.
    std::function<YString(const YEnvelopePoint&)> pointText;
    /// The value from which the area under the curve is filled.
    double fillBase = 0;
    bool fillUnderCurve = true;
    /// When clear, a drag posts its events once, when the button comes up.
    bool notifyImmediately = true;
    /// What the menu's step sequencer last generated: -1 until it is first used.
    int stepCount = -1;
    std::array<float, 32> stepValues{};

    /// Borrows an envelope, which must outlive its use here; null goes back to one of the graph's own, made empty.
    /// Ends a running drag.
    void SetEnvelope(YEnvelope* envelope);
    YEnvelope& GetEnvelope() const { return *envelope_; }
    /// Null goes back to the graph's own lock.
    void SetLock(YSynchronizer* lock) { lock_ = lock ? lock : &ownLock_; }
    YSynchronizer& GetLock() const { return *lock_; }

    bool IsActionRunning() const { return actionRunning_; }
    /// The point that a drag moves, or that was inserted last; -1 for none.
    int GetCurrentPoint() const { return current_; }
    /// What the last paint drew: the curve's value at each pixel column of the graph area, from `GetDrawnStart` in
    /// steps of `GetDrawnStep`, in the envelope's units.
    const std::vector<double>& GetDrawnCurve() const { return drawnCurve_; }
    double GetDrawnStart() const { return drawnStart_; }
    double GetDrawnStep() const { return drawnStep_; }
    Action GetAction() const { return action_; }

    // The value-to-pixel mapping of the last `Attach`, in the editor's pixels.
    double ToPixelX(double x) const { return (x + transform_.offsetX) * transform_.scaleX + transform_.originX; }
    double ToPixelY(double y) const { return (y + transform_.offsetY) * transform_.scaleY + transform_.originY; }
    /// The envelope's value under a pixel, snapped to the editor's grid with `snap`.
    double PixelToX(const YGraphEditor& editor, double pixel, bool snap) const;
    double PixelToY(const YGraphEditor& editor, double pixel, bool snap) const;

    // Edits at a pixel of the editor. Each repaints and tells of its change.
    /// Direction: 0 for a click; negative or positive for a stroke coming from the right or from the left, which
    /// removes the point that the new one makes redundant.
    void InsertPoint(YGraphEditor& editor, int x, int y, int direction);
    void DrawStroke(YGraphEditor& editor, int x, int y, int previousX);
    /// True when a point was deleted.
    bool DeletePointAt(YGraphEditor& editor, int x, int y);
    void DeletePointsInColumns(YGraphEditor& editor, int x, int previousX);
    /// Posts both events, or with `notifyImmediately` clear keeps the change for the button's release.
    void NotifyChange();
    /// Posts both events now.
    void PostChange();
    /// Calls both events' handlers at once, for an owner that is about to go.
    void CallChange();
    /// Opens the point menu for points of the envelope, by index; `allPoints` says that no object was under the mouse.
    void ShowMenu(YGraphEditor& editor, YPoint mouse, std::vector<int> points, bool allPoints);
    /// Installs integer axes for the envelope's unit overrides, or takes them away.
    void UpdateUnitAxes(YGraphEditor& editor);

    void GetRanges(double& minimumX, double& maximumX, double& minimumY, double& maximumY) const override;
    void Draw(YGraphEditor& editor, YDrawer& drawer) override;
    bool HandleMouse(YGraphEditor& editor, const YSystemEvent& event) override;
    std::optional<YControl::Cursor> GetCursor(const YGraphEditor& editor, YPoint point) const override;
    void AppendHelp(YXMLItem& collector) const override;
    void Attach(YGraphEditor& editor) override;
    /// The envelope in its stored form. Loading takes it only into the graph's own envelope: a borrowed one is part
    /// of its owner's state.
    bool Store(YXMLItem& item) const override;
    void Load(const YXMLItem& item) override;

    // Hit tests at a point of the editor; -1 for none. The caller holds the lock.
    int FindPointAt(YPoint point) const;
    int FindCurvatureHandleAt(YPoint point) const;
    /// `left` says on which side of the point the mouse is.
    int FindSmoothingControllerAt(YPoint point, bool& left) const;
    int FindSegmentAt(const YGraphEditor& editor, YPoint point) const;
    /// Where the curvature handle of the segment that starts at the point lies, in envelope units.
    YPointF GetCurvatureHandle(int index) const { return GetCurvatureHandle(*envelope_, index); }
    /// The same in a copy of the envelope, which needs no lock.
    YPointF GetCurvatureHandle(const YEnvelope& envelope, int index) const;

private:
    struct Transform {
        double offsetX = 0, scaleX = 0, inverseScaleX = 0, originX = 0;
        double offsetY = 0, scaleY = 0, inverseScaleY = 0, originY = 0;
    };
    /// The object under a point, for the cursor and the menu.
    struct Hit {
        enum class Kind { None, Point, Curvature, Smoothing, Segment } kind = Kind::None;
        int index = -1;
        bool left = false;
    };

    Hit HitTest(const YGraphEditor& editor, YPoint point) const;
    static bool IsMovable(const YEnvelopePoint& point);
    bool IsValidIndex(int index) const { return index >= 0 && index < envelope_->GetCount(); }
    void StartAction(Action action, int current);
    void EndAction();
    void ContinueAction(YGraphEditor& editor, YPoint mouse, uint8_t buttons);
    void MovePoints(YGraphEditor& editor, YPoint mouse, bool fine);
    void DragCurvature(YPoint mouse);
    void DragLine(YGraphEditor& editor, YPoint mouse, bool fine);
    void DragSmoothing(YGraphEditor& editor, YPoint mouse);
    bool HandleButtonDown(YGraphEditor& editor, const YSystemEvent& event, YPoint mouse);
    bool HandleDoubleClick(YGraphEditor& editor, YPoint mouse);
    bool HandleWheel(YGraphEditor& editor, const YSystemEvent& event, YPoint mouse);
    void OpenMenuAt(YGraphEditor& editor, YPoint mouse);
    YString GetActionText(const YGraphEditor& editor, const YEnvelope& copy) const;
    YString GetPointText(const YGraphEditor& editor, const YEnvelopePoint& point) const;
    void DrawPoints(YGraphEditor& editor, YDrawer& drawer, const YEnvelope& copy, YColor curve) const;
    void Repaint(YGraphEditor& editor);

    YEnvelope ownEnvelope_;
    YEnvelope* envelope_ = &ownEnvelope_;
    YLock ownLock_;
    YSynchronizer* lock_ = &ownLock_;
    Transform transform_;
    /// Rebuilt from a copy of the envelope at every paint, for the hit tests.
    mutable YEnvelopeComputer computer_;
    std::unique_ptr<YAxisRendererIntegers> unitAxisX_, unitAxisY_;
    std::vector<double> drawnCurve_;
    double drawnStart_ = 0, drawnStep_ = 0;

    Action action_ = Action::Select;
    bool actionRunning_ = false, changePending_ = false;
    int current_ = -1;
    /// The two ends of a dragged segment.
    int segmentA_ = -1, segmentB_ = -1;
    YPoint lastMouse_;
    /// The rubber band of a selection, in envelope units.
    YPointF selectionStart_, selectionEnd_;
};
