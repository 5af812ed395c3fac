#pragma once

class YContainer;
class YEditorWindow;

/// Fills the editor window with the loudness analyzer's meters.
void CreateYLoudnessAnalyzerEditor(YEditorWindow& window, YContainer& client);
