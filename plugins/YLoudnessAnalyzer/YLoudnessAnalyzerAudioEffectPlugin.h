#pragma once

#include "dsp/loudness/YAudioLoudnessRangeComputer.h"
#include "dsp/loudness/YLoudnessMeter.h"
#include "dsp/loudness/YTruePeakMeter.h"
#include "plugin/effect/YEditorMeters.h"

/// Passes its audio on unchanged, and measures its peaks, loudness and loudness range while an editor is open.
class YLoudnessAnalyzerAudioEffectPlugin final : public YAudioEffectPlugin {
public:
    /// The meters' scales. The numbers are stored.
    enum Mode { kEBU9, kEBU18, kEBU27 };
    static constexpr double kLargestOffset = 40;

    /// Resetting any but the peaks needs the effect's lock.
    struct Meters {
        YTruePeakMeter peaks;
        YLoudnessMeter momentary{YLoudnessMeter::Mode::Momentary, false};
        YLoudnessMeter shortTerm{YLoudnessMeter::Mode::ShortTerm, false};
        YLoudnessMeter integrated{YLoudnessMeter::Mode::Integrated, false};
        YAudioLoudnessRangeComputer range;

        /// Integrated loudness and range go on from what they have measured.
        void Prepare(double sampleRate, int channelCount);
        void Reset();
        /// In LU; 0 until there is one.
        double GetLoudnessRange() const { return PowerToLUFS(range.GetHighPower()) - PowerToLUFS(range.GetLowPower()); }
    };

    YLoudnessAnalyzerAudioEffectPlugin() : YAudioEffectPlugin({}, {.panelFills = true}) {}

    void InitProcessing() override { meters.Prepare(); }
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
    void ProcessSilence(int count) override;
    void StoreCustom(YStoreContext& context) override;

    /// What the meters show for a power: LU above -23 LUFS, plus the offset.
    double ToShownLoudness(double power) const { return YLoudnessMeter::PowerToLU(power) + offset; }

    YEditorMeters<Meters> meters{*this};
    std::atomic<int> mode = kEBU18;
    std::atomic<double> offset = 0; ///< LU.
};
