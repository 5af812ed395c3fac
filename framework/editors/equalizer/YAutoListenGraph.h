#pragma once

#include "editors/graphs/YGraph.h"

class YEqualizerEditorCore;

/// Lets the user hear one region of the spectrum: while the left button is held on empty ground, with the toolbar's
/// "Auto-listen" switched on or Shift held, a band-pass at the pointer replaces the equalizer. Across the graph it
/// runs from 20 Hz to 20 kHz, and up the graph from narrowest to widest.
class YAutoListenGraph final : public YGraph {
public:
    explicit YAutoListenGraph(YEqualizerEditorCore& core) : core_(core) {}

    bool IsListening() const { return listening_; }

    void Draw(YGraphEditor& editor, YDrawer& drawer) override;
    bool HandleMouse(YGraphEditor& editor, const YSystemEvent& event) override;

private:
    void ListenAt(YGraphEditor& editor, YPoint point);

    YEqualizerEditorCore& core_;
    bool listening_ = false;
    double frequency_ = 1000;
};
