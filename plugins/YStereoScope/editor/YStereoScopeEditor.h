#pragma once

class YContainer;
class YEditorWindow;

/// Fills the editor window with the phase scope, the meters and the parameters.
void CreateYStereoScopeEditor(YEditorWindow& window, YContainer& client);
