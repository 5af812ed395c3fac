#pragma once

class YContainer;
class YEditorWindow;

/// The equalizer's graph with its bands, analyzer and toolbar, its table of bands, and the parameter panel.
void CreateYEqualizerEditor(YEditorWindow& window, YContainer& client);
