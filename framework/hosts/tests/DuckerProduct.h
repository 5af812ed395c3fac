/*
 * Supplies two products for the host tests: an effect whose output can be worked out by hand, and
 * one that cannot be created.
 */
#pragma once

#include "hosts/YProductDescriptor.h"
#include "plugin/effect/YAudioEffectPlugin.h"

namespace YTest {

/// Output = input * level - side chain.
class Ducker : public YAudioEffectPlugin {
public:
    // Indexes into `kTable`, so both must keep the same order.
    enum { kLevel, kLongName };
    static constexpr YParameterSpec kTable[] = {
        {.id = "level", .name = "Level", .range = YParameters::Continuous(0, 1, 1), .readout = PercentTextCallback},
        {.id = "long", .name = "A switch with a name of many characters", .range = YParameters::Switch(false)},
    };

    Ducker() : YAudioEffectPlugin(kTable, {.usesTransport = true, .inputBusCount = 2}) {}

    // The side chain's channels start at `kMaxChannels`, however few the main bus has. At level 1,
    // an input of 0.5 with a side chain of 0.125 gives 0.375.
    void Process(const YTransport&, const float* const* inputs, float* const* outputs, int count) override {
        for (int channel = 0; channel < ChannelCount(); ++channel)
            for (int i = 0; i < count; ++i)
                outputs[channel][i] = inputs[channel][i] * float(Value(kLevel)) - inputs[kMaxChannels + channel][i];
    }
};

inline constexpr YProductDescriptor kDucker{.name = "Ducker",
                                            .tag = "Duck",
                                            .category = "Fx",
                                            .effect = YEffectInterface<Ducker>,
                                            .features = {.surround = false}};

// Its effect function answers each call with 0, so creating a plug-in from it fails.
inline constexpr YProductDescriptor kBrokenProduct{
    .name = "Broken", .tag = "Brok", .category = "Fx", .effect = [](void*, int32_t, YPluginCallData*) {
        return intptr_t(0);
    }};

} // namespace YTest
