#pragma once

class YContainer;
class YEditorWindow;

/// The parameters with the LFO's buttons, and the LFO's shape below them.
void CreateYTremoloEditor(YEditorWindow& window, YContainer& client);
