#pragma once

#include "dsp/envelopes/YEnvelopePoint.h"

#include <vector>

class YString;

/// A drawn curve: control points in ascending x inside a rectangle. YEnvelopeComputer evaluates it.
/// A plain value without a lock; whoever shares it between threads guards it.
class YEnvelope {
public:
    struct Span {
        double left, right;
    };

    std::vector<YEnvelopePoint> points;
    double minX = 0, maxX = 1, minY = 0, maxY = 1;

    bool drawingMode = false; ///< The editor takes free-hand strokes.
    bool snapToGridX = false, snapToGridY = false;
    int overrideUnitsX = 0, overrideUnitsY = 0; ///< 3..100 shows that many whole units on the axis.
    bool storeRanges = false;                   ///< Serialize includes the rectangle.

    void Assign(const YEnvelope& source) { *this = source; }
    int GetCount() const { return static_cast<int>(points.size()); }

    /// Appends (minX, firstY) and (maxX, lastY), both fixed in x.
    void AddEndPoints(double firstY, double lastY);
    /// Inserts behind all points that do not lie to its right, and returns its index.
    int InsertPoint(const YEnvelopePoint& point);

    /// Restores the invariants after an edit: every point inside the rectangle, and between its neighbours. A point
    /// that finds no room is deleted. Returns the new index of the point that was at `follow`, or -1 if it is gone.
    int ClampPoints(int follow = -1);
    /// Stretches the values so that they span minY..maxY. The first point keeps its value.
    void FitValues();
    void RemoveDuplicatePoints();
    bool AllValuesEqual(double value) const;

    /// The index of the point that starts the segment at x: -1 before the first point, and the point count from the
    /// last one on.
    int FindSegment(double x) const;
    /// How far the rounding of a point's corner can reach, and how far it does.
    Span GetSmoothingRange(int index) const;
    Span GetSmoothingHandles(int index) const;

    int CountSelected() const;
    void SelectAll();
    void DeselectAll();
    /// Spares points that are fixed in x or y.
    void DeleteSelected();

    /// One reading. Allocates; keep a YEnvelopeComputer for more.
    double GetValue(double x) const;

    void Serialize(YStoreContext& context);
    /// The same in a sub-item. Loading changes nothing when that is absent.
    void SerializeChild(YStoreContext& parent, const YString& name);

    bool operator==(const YEnvelope&) const = default;

private:
    int SortPoints(int follow);
};
