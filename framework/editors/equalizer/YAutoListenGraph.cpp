/*
 * Turns a press and drag in the graph into a frequency and a width, and has the core listen there
 * until the button goes up. The flag listening_ carries the gesture: moves and releases are left
 * to others unless a press has set it.
 */
#include "editors/equalizer/YAutoListenGraph.h"

#include "editors/equalizer/YEqualizerEditorCore.h"
#include "editors/graphs/YGraphEditor.h"
#include "values/YReadOuts.h"

#include <algorithm>
#include <cmath>

bool YAutoListenGraph::HandleMouse(YGraphEditor& editor, const YSystemEvent& event) {
    const YPoint point = editor.ToLocal(event);
    switch (event.kind) {
    case YSystemEvent::LeftDown:
        // The mode and Shift are tested only at the press, so letting go of Shift during the drag
        // doesn't stop the listening.
        if (!editor.GetGraphArea().Contains(point) || !(core_.GetListenMode() || event.Has(YButtons::Shift)))
            return false;
        ListenAt(editor, point);
        return true;
    case YSystemEvent::MouseMove:
        if (!listening_)
            return false;
        ListenAt(editor, point);
        return true;
    case YSystemEvent::LeftUp:
        if (!listening_)
            return false;
        listening_ = false;
        // An empty value ends the free listening.
        core_.SetFreeListening({});
        editor.Invalidate();
        return true;
    default: return false;
    }
}

void YAutoListenGraph::ListenAt(YGraphEditor& editor, YPoint point) {
    listening_ = true;
    // The whole axis, whatever the zoom.
    const double across = std::clamp(editor.PixelToX(point.x), 0.0, 1.0);
    const double up = std::clamp(editor.PixelToY(point.y), 0.0, 1.0);
    // Equal distances are equal frequency ratios: 0 gives 20 Hz, 0.5 about 632 Hz and 1 gives 20
    // kHz.
    frequency_ = 20 * std::pow(1000.0, across);
    core_.SetFreeListening(YEqualizerBase::FreeListening{.frequency = frequency_, .width = up});
    editor.Invalidate();
}

void YAutoListenGraph::Draw(YGraphEditor& editor, YDrawer&) {
    if (listening_)
        editor.SetHoverText(FormatFrequency(frequency_) + u"\n"_y + FormatPitch(frequency_));
}
