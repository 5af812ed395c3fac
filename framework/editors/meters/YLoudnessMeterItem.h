#pragma once

#include "dsp/loudness/YLoudnessMeter.h"
#include "editors/meters/YLoudnessBarItem.h"

#include <memory>

class YMenu;

/// Momentary, short-term or integrated loudness. Outside the integrated mode the marker stands at the highest value
/// since the last reset. When the meter measures all, a right click chooses its mode and its prefiltering.
class YLoudnessMeterItem : public YLoudnessBarItem {
public:
    /// The values of the menu's entries.
    enum Choice { kMomentary = 100, kShortTerm, kIntegrated, kPrefiltering = 1000 };

    YLoudnessMeterItem(YControl* parent, YMeterPanel& panel, const YString& name, YLoudnessMeter& meter);
    ~YLoudnessMeterItem() override;

    YLoudnessMeter& GetMeter() const { return meter_; }
    /// Null until the menu has opened.
    YMenu* GetMenu() const { return menu_.get(); }
    void Choose(int choice);

    void Reset() override;
    void UpdateDisplay() override;
    void ShowContextMenu() override;

private:
    YLoudnessMeter& meter_;
    std::unique_ptr<YMenu> menu_;
};
