#pragma once

#include "modulation-effects/YModulationPluginBase.h"

/// Moves the left channel over into the right one and back, and the right into the left. Other channels, and a mono
/// signal, pass unchanged.
class YAutopanAudioEffectPlugin final : public YModulationPluginBase {
public:
    enum { kDepth, kRate, kPanLaw, kSync };

    YAutopanAudioEffectPlugin();

    void StoreCustom(YStoreContext& context) override;
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
};
