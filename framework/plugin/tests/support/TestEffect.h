#pragma once

#include "dsp/filters/Delay.h"
#include "plugin/effect/YAudioEffectPlugin.h"

namespace YTest {

/// A gain and a delay, with a record of every kind. It notes the sub-blocks that it is given.
class TestEffect : public YAudioEffectPlugin {
public:
    enum { kGain, kGlide, kTone, kDelay, kMode, kInvert, kNote, kExtra };

    struct Call {
        int count;
        double glide, position;
    };

    explicit TestEffect(const YEffectTraits& traits = {.usesTransport = true});

    void ParameterChanged(int index) override { lastChanged = index; }
    void Update() override { ++updates; }
    void InitProcessing() override;
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
    int GetLatency() const override { return delays_[0].GetLength(); }
    int GetTailSize() const override { return 300; }

    /// The first few since it was last cleared.
    std::vector<Call> calls;
    int updates = 0, lastChanged = -2;

private:
    std::array<YAudioFilters::Delay, kMaxChannels> delays_;
};

} // namespace YTest
