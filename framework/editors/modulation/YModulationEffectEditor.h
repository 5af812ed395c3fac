#pragma once

#include "gui/toolkit/values/YValueRow.h"

#include <functional>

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

class YSignalGenerator;
class YSignalGeneratorEditor;
class YControl;
class YString;

/// An editor of an effect's generator, the waveform of its oscillator or LFO, with value controls of the editor's
/// mode. After each edit it calls `changed`, which tells the effect; when a loaded state has replaced the settings it
/// shows the generator anew. `wide` lays its controls out in two rows instead of four, where two editors share the
/// height. The generator must outlive the editor window.
YSignalGeneratorEditor& CreateShapeEditor(YEditorWindow& window, YControl& parent, const YString& id,
                                          YSignalGenerator& generator, const YString& help,
                                          std::function<void()> changed, bool wide = false);
