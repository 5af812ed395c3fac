#pragma once

#include "gui/toolkit/displays/YPiano.h"

class YOscillatorAudioEffectPlugin;

/// The piano of the oscillator's editor. A click retunes the oscillator and tells the host that its settings changed;
/// a note that the host plays shows on its timer. Neither scrolls it.
class YOscillatorPiano final : public YPiano {
public:
    /// Where an editor opens, whatever the note: the octave labelled 0 and the next.
    static constexpr int kStartScrollPosition = 200;
    static constexpr int kRefreshMilliseconds = 50;

    /// The effect must outlive the piano.
    YOscillatorPiano(YControl* parent, YOscillatorAudioEffectPlugin& effect);

    void OnTimer() override;

private:
    void OnNoteChosen();

    YOscillatorAudioEffectPlugin& effect_;
    /// The piano's note; the effect's is an atomic, which it cannot bind to.
    int note_;
    /// The effect's note when the piano last looked.
    int played_;
};
