#pragma once

class YContainer;
class YEditorWindow;

/// Fills the editor window with the spectrum and its toolbar, the peak and loudness meters at its right, and the
/// parameters under them.
void CreateYAnalyzerEditor(YEditorWindow& window, YContainer& client);

class YAnalyzerAudioEffectPlugin;
class YAnalyzerView;

/// All but the parameters, for a container of any window, which keeps the view.
YAnalyzerView& BuildYAnalyzerEditor(YContainer& client, YAnalyzerAudioEffectPlugin& effect);
