#pragma once

#include "gui/controls/content/YContent.h"

/// The small pictures of the on-screen keyboard and its button.
enum class YKeyGlyph { Keyboard, Enter, Backspace };

/// In the style's text colour.
YContentData::TintedMask MakeKeyGlyph(YKeyGlyph glyph);
