#pragma once

#include "editors/presets/YPresetRows.h"

class YCaptionButton;
class YControl;
class YPresetManager;

struct YPresetBarOptions {
    /// The presets button with its text, and the previous and next buttons; otherwise the presets icon alone.
    bool full = true;
    /// The presets button shows the presets menu rather than the preset window.
    bool menuMode = false;
    /// How presets are shown; their names by default.
    YPresetRowContent rows{};
};

/// Appends the presets bar to the caption buttons of `parent`: "presetbutton", and with `full` also "presetprevious"
/// and "presetnext". Its last button ends a group. The buttons belong to `parent`; the manager must outlive them.
///
///     CreateRandomButton(editor, generator.GetPresets());
///     CreatePresetBar(editor, generator.GetPresets());
///
/// The presets button opens the preset window, or with Ctrl held loads a random preset; in menu mode it shows the
/// presets menu, whose "Edit" opens the window. Previous and next step through all presets of the document, folders
/// included, wrapping round. Answers the presets button, whose help text a caller may replace.
YCaptionButton& CreatePresetBar(YControl& parent, YPresetManager& manager, YPresetBarOptions options = {});

/// Appends "Random", which mixes new settings from the presets (those of the folder "Randomizer" when there is one),
/// and ends a group. Call it before `CreatePresetBar`, so that it stands in front of the bar.
YCaptionButton& CreateRandomButton(YControl& parent, YPresetManager& manager);

// What the buttons do, for callers that offer the same elsewhere (a menu item, a shortcut). `control` is the one that
// asked, over which a window opens.

/// Ctrl loads a random preset instead.
void OnPresetsButtonClick(YPresetManager& manager, YControl& control, const YPresetRowContent& rows = {});
/// Shows the presets menu, and the preset window when the user asks for it there.
void OnPresetsButtonMenu(YPresetManager& manager, YControl& control, const YPresetRowContent& rows = {});
