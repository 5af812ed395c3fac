#pragma once

#include "editors/equalizer/YEqualizerEditorCore.h"
#include "editors/graphs/YGraph.h"

#include <functional>

class YEqualizerPictures;

/// The six bands as points at their frequency and gain, each with a bar whose length shows its width. A drag moves a
/// point, or its bar its width; Ctrl makes the drag fine, Shift keeps the frequency and Alt the gain. The wheel over
/// a point changes its width, a double click switches a band on or off, or on empty ground brings the nearest band
/// that is off there; the right button on a point opens its settings, on a bar resets its Q.
///
/// Each drag, click and wheel notch is one edit for the host. The graph edits the core's copy and commits it.
class YBandPointGraph final : public YGraph {
public:
    YBandPointGraph(YEqualizerEditorCore& core, const YEqualizerPictures& pictures);

    /// The right button was released on a band's point.
    std::function<void(int band)> onPointMenu;
    /// The band shown as selected: the last one pressed. -1 for none.
    int GetSelectedBand() const { return selected_; }
    void SetSelectedBand(int band) { selected_ = band; }

    /// The point of a band, in the editor's pixels.
    YPointF GetPointPixel(const YGraphEditor& editor, int band) const;
    /// -1 when none is there. An enabled point wins over a disabled one under it.
    int FindPointAt(const YGraphEditor& editor, YPoint point) const;
    /// A band whose width bar is there, or -1; `leftSide` says on which side of the point.
    int FindWidthHandleAt(const YGraphEditor& editor, YPoint point, bool* leftSide = nullptr) const;

    /// What the editor shows beside the pointer during a drag: a point's frequency, gain and Q, or a bar's Q alone.
    /// Empty without a drag.
    YString GetReadout() const;

    void Draw(YGraphEditor& editor, YDrawer& drawer) override;
    bool HandleMouse(YGraphEditor& editor, const YSystemEvent& event) override;
    std::optional<YControl::Cursor> GetCursor(const YGraphEditor& editor, YPoint point) const override;
    void AppendHelp(YXMLItem& collector) const override;

private:
    enum class Drag { None, Point, Width };

    /// Half the size of a point, and the room around it that a press still hits.
    int GetRadius(const YGraphEditor& editor) const;
    /// The pixels of the width bar beyond the point, on each side.
    int GetBarLength(const YGraphEditor& editor, const BandPoint& band) const;
    void StartDrag(Drag drag, int band, YPoint point, std::initializer_list<YEqualizerEditorCore::Field> fields);
    void EndDrag();
    bool DragTo(YGraphEditor& editor, const YSystemEvent& event, YPoint point);
    bool DoubleClick(YGraphEditor& editor, YPoint point);
    void ResetWidth(int band);

    YEqualizerEditorCore& core_;
    const YEqualizerPictures& pictures_;
    Drag drag_ = Drag::None;
    int dragBand_ = -1, pressBand_ = -1, selected_ = -1;
    bool leftSide_ = false;
    YPoint last_;
};
