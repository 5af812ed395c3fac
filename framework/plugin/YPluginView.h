#pragma once

/// What an open editor hears from the adapter. All of it arrives on the GUI thread, from the adapter's
/// `ProcessUpdate`, with no lock held.
class YPluginView {
public:
    /// The record of the effect at this index has changed; -1 is all of them, with their enabled states.
    virtual void RefreshParameter(int recordIndex) = 0;
    /// A state, a preset or random settings have replaced everything, the multiparameters' links included.
    virtual void ActualiseAfterLoading() = 0;
    /// The format has changed.
    virtual void InitProcessingGUI() = 0;
    /// The latest message, for MIDI learning: a channel from 1 to 16, and a `YMIDISource` or a note.
    virtual void OnMIDIActivity(int /*channel*/, int /*source*/) {}
    virtual void OnNoteActivity(int /*channel*/, int /*note*/) {}

protected:
    ~YPluginView() = default;
};
