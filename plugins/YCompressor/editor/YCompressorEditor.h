#pragma once

class YContainer;
class YEditorWindow;

/// The parameters; the transfer curve with the detectors' levels, on which the user may draw a curve of his own; the
/// side-chain's filters; and meters of the output and of the gain reduction.
void CreateYCompressorEditor(YEditorWindow& window, YContainer& client);
