#pragma once

#include "gui/graphics/YDrawer.h"

/// One of the style's colours, or a colour of its own.
struct YColorChoice {
    YColorChoice(YStdColor styleColor = YStdColor::Shape) : standard(styleColor) {}
    YColorChoice(YColor color) : own(color) {}

    YColor Resolve(const YDrawer& drawer) const { return own.Alpha() != 0 ? own : drawer.GetColor(standard); }

    YStdColor standard = YStdColor::Shape;
    /// Replaces `standard` unless it is fully transparent.
    YColor own;
};
