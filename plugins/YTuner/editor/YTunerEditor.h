#pragma once

class YContainer;
class YEditorWindow;

/// Fills the editor window with the tuner's read-out, over its parameter.
void CreateYTunerEditor(YEditorWindow& window, YContainer& client);
