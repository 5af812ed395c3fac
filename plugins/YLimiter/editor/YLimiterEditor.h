#pragma once

class YContainer;
class YEditorWindow;

/// The parameters, and beside them the curve of the present mode and threshold, with a marker at the input's level.
void CreateYLimiterEditor(YEditorWindow& window, YContainer& client);
