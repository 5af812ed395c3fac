#pragma once

#include "gui/controls/content/YContent.h"

class YControl;

/// The small pictures of the on-screen keyboard and its button.
enum class YKeyGlyph { Keyboard, Enter, Backspace };

/// In the text colour and at the scale of the control's style.
YContentData::TintedMask MakeKeyGlyph(YKeyGlyph glyph, const YControl& control);
