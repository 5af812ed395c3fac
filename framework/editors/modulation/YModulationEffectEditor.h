#pragma once

#include "gui/toolkit/values/YValueRow.h"

class YContainer;
class YEditorWindow;
class YModulationPluginBase;
class YPluginParameters;
enum class YEditorMode;

/// The kind of value control that goes with the editor's mode.
YValueControlKind GetValueControlKind(YEditorMode mode);

/// Adds "MIDI reset" and "Set Rate" to the caption of the synchronisation's group in the panel, when it shows one.
/// "MIDI reset" opens the settings of the LFO's reset by notes in a window of their own, which goes with the panel.
void AddModulationButtons(YPluginParameters& panel, YModulationPluginBase& effect, YValueControlKind kind);

/// The whole editor of an effect that one LFO drives: its parameters, their buttons, and the LFO's shape below them.
void CreateModulationEffectEditor(YEditorWindow& window, YContainer& client);
