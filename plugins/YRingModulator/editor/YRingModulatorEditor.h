#pragma once

class YContainer;
class YEditorWindow;

/// The parameters, with an Enable button in each oscillator's caption, and the two oscillators' shapes below them.
void CreateYRingModulatorEditor(YEditorWindow& window, YContainer& client);
