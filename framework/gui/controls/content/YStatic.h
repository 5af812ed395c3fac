#pragma once

#include "gui/controls/content/YControlContent.h"

/// A label.
class YStatic : public YControlContent {
public:
    YStatic(YControl* parent, const YString& id = {}, YContent content = YString(), bool stretch = false);
};

/// A label that wraps its text and stretches both ways.
class YStaticMultiLine : public YStatic {
public:
    YStaticMultiLine(YControl* parent, const YString& id = {}, const YString& text = {},
                     YTextFlags flags = YTextFlags::Middle);
};
