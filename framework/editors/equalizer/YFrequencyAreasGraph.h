#pragma once

#include "dsp/equalizer/YFrequencyAreas.h"
#include "editors/graphs/YGraph.h"

/// Named, coloured stretches of the log-frequency axis, as bars in rows behind the curves, for orientation. The
/// editor's X range is log10 Hz. It draws what it is given and edits nothing.
class YFrequencyAreasGraph final : public YGraph {
public:
    explicit YFrequencyAreasGraph(const YFrequencyAreas& areas) : areas_(areas) {
        flags.Clear(YGraphFlag::Interactive);
    }

    /// The bar of an area, in the editor's pixels; empty for one that is hidden.
    YRect GetAreaRect(const YGraphEditor& editor, size_t index) const;

    void Draw(YGraphEditor& editor, YDrawer& drawer) override;
    bool HandleMouse(YGraphEditor&, const YSystemEvent&) override { return false; }

private:
    const YFrequencyAreas& areas_;
};
