#pragma once

#include "dsp/loudness/YLoudnessMeter.h"
#include "dsp/loudness/YTruePeakMeter.h"
#include "plugin/effect/YEditorMeters.h"
#include "plugins/YStereoScope/YPhaseScopeGrid.h"

/// Plays the input, one side of it, its mid or its side, through a gain, and measures it while an editor is open.
/// A single channel counts as both left and right.
class YStereoScopeAudioEffectPlugin final : public YAudioEffectPlugin {
public:
    enum { kMode, kOutputGain };
    enum class Mode { Default, Left, Right, Mid, Side };

    /// Resetting `loudness` needs the effect's lock.
    struct Meters {
        // Of the input. Mid is the first channel of its meter, and side the second.
        YPhaseScopeGrid scope;
        YMeterBallistics midSide;
        // Of what is played, before the gain.
        YTruePeakMeter peaks;
        YLoudnessMeter loudness;

        void Prepare(double sampleRate, int channelCount);
        void MeasureInput(const float* left, const float* right, int count);
    };

    YStereoScopeAudioEffectPlugin();

    void InitProcessing() override { meters.Prepare(); }
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
    void ProcessSilence(int count) override;

    YEditorMeters<Meters> meters{*this};
};
