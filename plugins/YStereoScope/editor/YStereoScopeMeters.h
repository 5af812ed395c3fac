#pragma once

#include "editors/meters/YMeterPanel.h"
#include "plugins/YStereoScope/YStereoScopeAudioEffectPlugin.h"

class YLevelMeterItem;
class YLoudnessMeterItem;
class YPhaseScopeView;

/// The stereo scope's displays side by side: the phase scope of the input, the sample and true peaks of what is
/// played, the mid and side of the input, and the loudness of what is played. They run while it lives.
class YStereoScopeMeters : public YMeterPanel {
public:
    YStereoScopeMeters(YControl* parent, YStereoScopeAudioEffectPlugin& effect);

    YPhaseScopeView& GetScope() const { return *scope_; }
    YLevelMeterItem& GetPeaks() const { return *peaks_; }
    YLevelMeterItem& GetTruePeaks() const { return *truePeaks_; }
    YLevelMeterItem& GetMidSide() const { return *midSide_; }
    YLoudnessMeterItem& GetLoudness() const { return *loudness_; }

private:
    YStereoScopeAudioEffectPlugin::Meters& meters_;
    YPhaseScopeView* scope_;
    YLevelMeterItem *peaks_, *truePeaks_, *midSide_;
    YLoudnessMeterItem* loudness_;
};
