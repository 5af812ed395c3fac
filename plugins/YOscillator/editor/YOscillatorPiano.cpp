#include "plugins/YOscillator/editor/YOscillatorPiano.h"

#include "plugins/YOscillator/YOscillatorAudioEffectPlugin.h"

YOscillatorPiano::YOscillatorPiano(YControl* parent, YOscillatorAudioEffectPlugin& effect)
    : YPiano(parent, "piano"), effect_(effect), note_(effect.GetNoteIndex()), played_(note_) {
    SetValueReference(&note_);
    changeEvent.Add(this, &YOscillatorPiano::OnNoteChosen);
    SetScrollPosition(kStartScrollPosition);
    StartTimer(kRefreshMilliseconds);
}

void YOscillatorPiano::OnNoteChosen() {
    effect_.SetNoteIndex(played_ = note_);
    effect_.NotifyChangedAndUpdate();
}

void YOscillatorPiano::OnTimer() {
    // Only a change on the effect's side counts: a click whose event is still on its way has set the piano's note
    // but not yet the effect's.
    if (const int played = effect_.GetNoteIndex(); played != played_) {
        note_ = played_ = played;
        Invalidate();
    }
}
