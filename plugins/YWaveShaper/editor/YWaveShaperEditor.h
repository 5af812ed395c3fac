#pragma once

class YContainer;
class YEditorWindow;

/// The parameters, and below them the transfer curve that shapes every sample.
void CreateYWaveShaperEditor(YEditorWindow& window, YContainer& client);
