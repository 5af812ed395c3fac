#pragma once

#include "gui/controls/content/YContent.h"

#include <functional>

class YXMLItem;

/// Fills the row that shows a preset in the preset window and the presets menu. False gives the preset no row.
/// Owners whose presets are pictures (a colour, an envelope) supply their own; the others show the name.
using YPresetRowContent = std::function<bool(const YXMLItem& preset, YContent& content)>;

/// The preset's name, or "Unnamed preset" for an empty one. False for a preset without a name, which only a picture
/// shows.
bool SetPresetCaption(const YXMLItem& preset, YContent& content);
