#pragma once

class YContainer;
class YEditorWindow;

/// The parameters, the waveform, and a piano on which the user chooses the note that the oscillator plays.
void CreateYOscillatorEditor(YEditorWindow& window, YContainer& client);
