#pragma once

#include "modulation-effects/Vibrato.h"
#include "modulation-effects/YDelaySweep.h"
#include "modulation-effects/YModulationPluginBase.h"

/// Bends the pitch by delaying each channel 20 + (1 - LFO) * depth samples, with a tremolo on top if asked for.
class YVibratoAudioEffectPlugin final : public YModulationPluginBase {
public:
    enum { kDepth, kRate, kPhaseDifference, kTremolo, kTremoloPhase, kInvertTremolo, kRealisticShapes, kSync };

    YVibratoAudioEffectPlugin();

    void InitProcessing() override;
    void Update() override;
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
    void RandomizeSpecialPresets() override;
    bool IsSilent() const override;
    int GetLatency() const override;
    int GetTailSize() const override;

private:
    void OnShapeChanged() override { integralIsStale_ = true; }
    const YWaveTable& GetTremoloWave();
    /// In samples.
    double GetFullDepth() const;

    std::array<YAudioFilters::Vibrato, kMaxChannels> lines_;
    YDelaySweep sweep_;
    /// What the tremolo follows with realistic shapes.
    YWaveTable integral_;
    bool integralIsStale_ = true;
};
