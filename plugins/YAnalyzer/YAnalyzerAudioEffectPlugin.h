#pragma once

#include "dsp/dynamics/YMeterBallistics.h"
#include "dsp/loudness/YLoudnessMeter.h"
#include "dsp/spectrum/YSpectralAnalyzerAdvanced.h"
#include "plugin/effect/YEditorMeters.h"

/// Passes its audio on unchanged, and measures its spectrum, peak and loudness while an editor is open.
class YAnalyzerAudioEffectPlugin final : public YAudioEffectPlugin {
public:
    enum { kBasicSettings, kAverage, kSmoothness };
    static constexpr int kPointCount = 4096;

    /// Resetting `loudness` needs the effect's lock.
    struct Meters {
        YMeterBallistics peak;
        YLoudnessMeter loudness;

        void Prepare(double sampleRate, int channelCount);
    };

    YAnalyzerAudioEffectPlugin();

    intptr_t Dispatch(int32_t code, const YPluginCallData& data) override;
    void InitProcessing() override;
    void Update() override;
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
    void ProcessSilence(int count) override;
    void StoreCustom(YStoreContext& context) override { analyzer_.StoreSettings(context); }
    void SettingsLoaded() override { RestartAnalyzer(); }

    /// For the editor. Opening also restarts the analyzer, which runs while a YSpectrumDisplay of it exists.
    Meters& OpenMeters();
    void CloseMeters() { meters_.Close(); }
    YSpectralAnalyzerAdvanced& Analyzer() { return analyzer_; }

private:
    void RestartAnalyzer();

    YSpectralAnalyzerAdvanced analyzer_{kPointCount};
    YEditorMeters<Meters> meters_{*this};
    /// A new averaging length needs memory, so it waits for the editor's next refresh.
    std::atomic<bool> restartPending_ = false;
};
