#pragma once

#include "gui/styles/YTexturedLooks.h"

/// Paints a dial at a value of 0..1, in the drawer's draw state.
class YDialPainter {
public:
    YDialPainter(const YTexturedLooks::Dial& look, YDrawer& drawer, double value);

    /// As large as fits, and centred above the room that its value button would take.
    void PaintRotator(YSize size) const;
    /// At the left; its value button covers the whole control.
    void PaintKnob(YSize size) const;

private:
    void PaintArc(const YRect& dial) const;
    void PaintSelector(YPoint center, YSize dial) const;

    const YTexturedLooks::Dial& look_;
    YDrawer& drawer_;
    /// In radians, clockwise from straight down.
    double angle_;
};
