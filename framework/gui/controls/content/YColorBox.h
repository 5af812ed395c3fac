#pragma once

#include "gui/controls/content/YStatic.h"

/// A patch of colour, with content on top. Invalidate it after changing a member.
class YColorBox : public YStatic {
public:
    YColorBox(YControl* parent, const YString& id = {}, YContent content = YString(), bool stretch = true);

    YStdColor color = YStdColor::Shape;
    /// Replaces `color` unless it is fully transparent.
    YColor ownColor;
    int opacity = 255;
    int cornerRadius = 0;
    int inset = 0;

    YSize GetContentSize() const override;
    void PaintContent(YDrawer& drawer) override;
};
