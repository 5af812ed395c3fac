#pragma once

#include "gui/controls/YControl.h"

#include <optional>
#include <vector>

class YSignalGenerator;

/// Shows one cycle of a generator's wave table, as the audio plays it. With `editsPhase` a horizontal drag moves the
/// generator's phase by the width of the control per cycle, the wheel by a hundredth, and a double click sets it to
/// zero; each change posts `changeEvent` and `phaseEvent`. A right click posts `rightClickEvent`.
class YSignalGeneratorViewer : public YControl {
public:
    /// The generator must outlive the viewer.
    YSignalGeneratorViewer(YControl* parent, const YString& id, YSignalGenerator& generator);

    YEvent<> phaseEvent;
    bool editsPhase = true;

    YSize GetContentSize() const override;
    YElasticity GetElasticity() const override { return {true, true}; }
    void PaintContent(YDrawer& drawer) override;
    bool HandleMouseEvent(const YSystemEvent& event) override;
    Cursor GetCursor(YPoint pointInControl) const override;
    bool ProvidesHelp() const override { return true; }
    void AppendHelp(YXMLItem& collector) const override;

    /// The curve of the last paint, one point a pixel column: the phase of the cycle and the level drawn there.
    struct DrawnPoint {
        double phase, level;
    };
    const std::vector<DrawnPoint>& GetDrawnCurve() const { return drawn_; }

private:
    void AddToPhase(double amount);

    YSignalGenerator& generator_;
    std::vector<float> table_;
    std::vector<DrawnPoint> drawn_;
    std::optional<YPoint> dragStart_;
};
