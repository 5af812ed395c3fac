#pragma once

#include "plugin/effect/YAudioEffectPlugin.h"

/// Passes its audio on unchanged, and keeps a note with the project.
class YNotepadAudioEffectPlugin final : public YAudioEffectPlugin {
public:
    /// The font's index is a YStdFont.
    enum { kFont };

    YNotepadAudioEffectPlugin();

    void Process(const YTransport&, const float* const* inputs, float* const* outputs, int count) override {
        CopyInputToOutput(inputs, outputs, count);
    }
    void StoreCustom(YStoreContext& context) override;

    /// For any thread. An editor sets the note after every edit, so that a host may save at any time, and looks at
    /// it with every refresh, as a host may have loaded another.
    YString GetNote() const;
    void SetNote(const YString& note);

private:
    /// Not the effect's lock, so that typing never meets the audio thread.
    mutable YLock noteLock_;
    YString note_;
};
