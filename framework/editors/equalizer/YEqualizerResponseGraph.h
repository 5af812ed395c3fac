#pragma once

#include "editors/graphs/YGraph.h"

class YEqualizerEditorCore;

/// The magnitude response of all that the equalizer applies, over the log-frequency axis, with the area between it
/// and 0 dB filled. It draws the filters that the audio runs, as the core last took them from the effect.
class YEqualizerResponseGraph final : public YGraph {
public:
    /// The editor's X range is log10 Hz and its Y range dB.
    explicit YEqualizerResponseGraph(const YEqualizerEditorCore& core) : core_(core) {}

    /// Of the fill, 0..256 of the line's alpha.
    int fillFactor = 72;

    /// In dB at a frequency given as log10 Hz, as drawn: within the editor's Y range.
    double GetResponseAt(const YGraphEditor& editor, double logFrequency) const;

    void Draw(YGraphEditor& editor, YDrawer& drawer) override;
    bool HandleMouse(YGraphEditor&, const YSystemEvent&) override { return false; }

private:
    const YEqualizerEditorCore& core_;
    std::vector<double> rows_;
};
