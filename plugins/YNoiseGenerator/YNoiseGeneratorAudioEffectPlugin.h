#pragma once

#include "plugin/effect/YAudioEffectPlugin.h"
#include "plugins/YNoiseGenerator/YNoiseSource.h"

/// Fills every channel with noise of its own, of one of four kinds.
class YNoiseGeneratorAudioEffectPlugin final : public YAudioEffectPlugin {
public:
    enum { kDry, kWet, kMode, kProbability };
    enum class Mode { White, Pink, Clicks, Stairs };

    YNoiseGeneratorAudioEffectPlugin();

    void InitProcessing() override;
    void Update() override;
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;

private:
    /// Paul Kellet's refined filter: -3 dB an octave, to within 0.05 dB above 9 Hz at 44.1 kHz.
    struct PinkFilter {
        std::array<double, 6> poles{};
        double delayed = 0;

        void Process(std::span<float> samples);
    };

    void Generate(Mode mode, int channel, std::span<float> samples);

    YNoiseSource source_;
    std::array<PinkFilter, kMaxChannels> pinkFilters_{};
    std::array<float, kMaxChannels> stairs_{};
};
