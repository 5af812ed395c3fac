/*
 * Draws one cycle of a generator's wave table as a filled curve and turns mouse gestures into
 * changes of the generator's phase. Painting holds the generator's lock only while it copies the
 * table into `table_`, then draws from the copy and records the points in `drawn_`. A phase edit
 * writes the phase and rebuilds the waveform under the same lock, then asks for a repaint and
 * posts the events once the lock is released.
 */
#include "editors/generator/YSignalGeneratorViewer.h"

#include "base/text/YTranslation.h"
#include "base/xml/YXMLItem.h"
#include "dsp/generator/YSignalGenerator.h"
#include "gui/graphics/YClipGuard.h"

#include <algorithm>
#include <cmath>

// The copy has one element more than the wave table, so that the last sample has a right-hand
// neighbour to interpolate towards.
YSignalGeneratorViewer::YSignalGeneratorViewer(YControl* parent, const YString& id, YSignalGenerator& generator)
    : YControl(parent, id), generator_(generator), table_(YWaveTable::Size + 1) {
    SetControlType(YControlType::NoBackground);
    tabStop = false;
}

YSize YSignalGeneratorViewer::GetContentSize() const {
    return {1, ScaleY(92)};
}

void YSignalGeneratorViewer::PaintContent(YDrawer& drawer) {
    const YRect& rect = GetInclusiveClientRect();
    if (rect.IsEmpty())
        return;
    const YColor color = drawer.GetColor(YStdColor::Shape);
    const YColor curve = color.WithOpacity(200), fill = color.WithOpacity(100), axis = color.WithOpacity(80);
    const int left = rect.left + 1, top = rect.top + 1, bottom = rect.bottom - 1;
    const int middle = (rect.top + rect.bottom) / 2;
    const int inset = drawer.ScaleX(5);
    drawer.MoveTo({rect.left + inset, middle});
    drawer.LineTo({rect.right - inset, middle}, axis);
    // This equals the number of columns that the loop below visits. With left 0, right 109 and
    // inset 5 it is 100, for columns 5 to 104, so the last phase is 0.99 and the cycle's first
    // point is not drawn twice.
    const int width = rect.right - left - 2 * inset + 2;
    // With a rectangle from 0 to 91 this gives 41: level 1 lands on row 4, level 0 on row 45,
    // which is also `middle`, and level -1 on row 86.
    const int amplitude = (bottom - top - 7) / 2;
    if (width <= 0 || amplitude <= 0)
        return;

    // The table is copied under the generator's lock, and drawn without it.
    {
        const YMutexLocker lock(generator_.GetLock());
        const auto samples = generator_.GetWaveTable().GetSamples();
        std::ranges::copy(samples, table_.begin());
    }
    // The cycle closes on itself: the element past the end repeats the first sample.
    table_[YWaveTable::Size] = table_[0];

    const YClipGuard clip(drawer, rect);
    const double base = bottom - 4;
    const auto valueAt = [&](double phase) {
        const double position = std::clamp(phase, 0.0, 1.0) * YWaveTable::Size;
        // Phase 1 would give index `Size`, whose right neighbour is outside the copy. Held one
        // lower, it gets fraction 1 and reads the closing element.
        const int index = std::min(int(position), YWaveTable::Size - 1);
        const double fraction = position - index;
        return table_[size_t(index)] * (1 - fraction) + table_[size_t(index) + 1] * fraction;
    };
    drawer.MoveToF({float(rect.left + inset), float(base - (amplitude + valueAt(0) * amplitude))});
    drawn_.clear();
    for (int x = rect.left + inset; x <= rect.right - inset; ++x) {
        const double phase = double(x - rect.left - inset) / width, level = valueAt(phase);
        drawn_.push_back({phase, level});
        const double y = base - (amplitude + level * amplitude);
        drawer.VerticalLine(x, int(std::lround(y)), middle, fill);
        drawer.LineToF({float(x), float(y)}, curve);
    }
}

// The phase stops at -1 and 1 instead of wrapping round. `UpdateWaveform` runs under the same lock
// as the write, so no other holder of the lock sees a new phase with the old waveform.
void YSignalGeneratorViewer::AddToPhase(double amount) {
    {
        const YMutexLocker lock(generator_.GetLock());
        double& phase = generator_.operations.phase;
        phase = std::clamp(phase + amount, -1.0, 1.0);
        generator_.UpdateWaveform();
    }
    Invalidate();
    FireChangeEvent();
    phaseEvent.Post({this});
}

bool YSignalGeneratorViewer::HandleMouseEvent(const YSystemEvent& event) {
    if (!editsPhase)
        return YControl::HandleMouseEvent(event);
    const YPoint point = ToLocal(event);
    switch (event.kind) {
    case YSystemEvent::LeftDown: dragStart_ = point; return true;
    case YSystemEvent::LeftUp: dragStart_.reset(); return true;
    case YSystemEvent::LeftDoubleClick: {
        {
            const YMutexLocker lock(generator_.GetLock());
            generator_.operations.phase = 0;
            generator_.UpdateWaveform();
        }
        Invalidate();
        FireChangeEvent();
        phaseEvent.Post({this});
        return true;
    }
    case YSystemEvent::MouseMove:
        // A move counts only when the press began in this control and the button is still down;
        // other moves go to the base class.
        if (!dragStart_ || !IsButtonHeld(YButtons::Left))
            break;
        // Vertical movement is ignored. In a control 200 pixels wide, 50 pixels to the right add
        // 0.25. A move event that merely reports the pointer's return to the start has no
        // difference in x and changes nothing.
        if (point.x != dragStart_->x) {
            AddToPhase(double(point.x - dragStart_->x) / std::max(GetInclusiveClientRect().Width(), 1));
            // The pointer goes back, so that the drag has no end; where it cannot, the drag goes on from here.
            if (!SetMousePosition(*dragStart_))
                dragStart_ = point;
        }
        return true;
    case YSystemEvent::MouseWheel: AddToPhase(0.01 * event.GetWheelSteps()); return true;
    default: break;
    }
    return YControl::HandleMouseEvent(event);
}

YControl::Cursor YSignalGeneratorViewer::GetCursor(YPoint point) const {
    if (dragStart_)
        return YStdCursor::Hollow;
    return editsPhase ? Cursor(YStdCursor::ArrowLR) : YControl::GetCursor(point);
}

void YSignalGeneratorViewer::AppendHelp(YXMLItem& collector) const {
    YControl::AppendHelp(collector);
    collector.SetAttribute("controlname", TranslateString("Signal viewer"));
    collector.SetAttribute("control", TranslateString("Signal viewer shows one period of the resulting signal."));
    collector.AddSubItem("controlitem",
                         TranslateString("<control>Drag using left mouse button</control> or use the mouse wheel to "
                                         "shift the phase. <control>Double click</control> resets it."));
    collector.AddSubItem("controlitem", TranslateString("<control>Right mouse button</control> shows the menu of "
                                                        "predefined shapes."));
}
