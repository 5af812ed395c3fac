#pragma once

class YContainer;
class YEditorWindow;

/// The parameters, with a button that keeps the synchronised delay, and the shifting oscillator's shape below them.
void CreateYFreqShifterEditor(YEditorWindow& window, YContainer& client);
