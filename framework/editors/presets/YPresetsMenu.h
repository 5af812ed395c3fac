#pragma once

#include "editors/presets/YPresetRows.h"

class YControl;
class YPresetManager;

/// The quick choice of a preset: the presets at the root of the manager's document, then "Add", "Edit" and "Close".
/// A row loads its preset, and "Add" asks for a name and appends the present settings at the root. Answers true when
/// the caller should open the preset window: "Edit" was chosen, or the document could not be read.
bool ShowPresetsMenu(YPresetManager& manager, YControl& control, const YString& editHelp, const YString& closeHelp,
                     const YPresetRowContent& rows = {});

/// Asks for the name of a new preset over `parent`, which may be null.
std::optional<YString> AskPresetName(YControl* parent, const YString& proposal);
