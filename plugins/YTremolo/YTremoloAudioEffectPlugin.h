/*
 * Declares the tremolo's parameter indices and its hooks into the modulation base, which runs the
 * LFO.
 */
#pragma once

#include "modulation-effects/YModulationPluginBase.h"

/// Moves each channel's gain between 1 and 1 - depth.
class YTremoloAudioEffectPlugin final : public YModulationPluginBase {
public:
    // Indices into the parameter table, whose entries must keep this order.
    enum { kDepth, kRate, kPhaseDifference, kInvert, kSync };

    YTremoloAudioEffectPlugin();

    void StoreCustom(YStoreContext& context) override;
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
    // The gain scales only the current input, so nothing sounds on after it.
    int GetTailSize() const override { return 0; }
};
