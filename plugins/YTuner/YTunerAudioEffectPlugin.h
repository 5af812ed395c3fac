#pragma once

#include "dsp/pitch/YPitchDetectorFFT.h"
#include "plugin/effect/YAudioEffectPlugin.h"

#include <optional>

/// A chromatic tuner: passes its audio on unchanged, and follows the pitch of the first channel.
class YTunerAudioEffectPlugin final : public YAudioEffectPlugin {
public:
    enum { kBase };

    struct Reading {
        /// Of the nearest note, without its octave.
        YString noteName;
        int cents;
        double frequency; ///< Hz.
    };

    YTunerAudioEffectPlugin();

    void InitProcessing() override { detector_.SetSampleRate(SampleRate()); }
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;

    // For the editor's thread alone.

    /// The last pitch that was found, or nothing before the first. A new note that is in tune joins the history.
    std::optional<Reading> TakeReading();
    /// The names of the last 20 such notes, oldest first. It outlasts the editor.
    const std::vector<YString>& GetNoteHistory() const { return history_; }

private:
    void Remember(const Reading& reading);

    YPitchDetectorFFT detector_;
    std::vector<YString> history_;
};
