#pragma once

class YContainer;
class YEditorWindow;

/// Fills the editor window with the scale panel and the tuning indicator, over the parameters.
void CreateYAutoPitchEditor(YEditorWindow& window, YContainer& client);
