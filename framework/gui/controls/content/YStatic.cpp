#include "gui/controls/content/YStatic.h"

YStatic::YStatic(YControl* parent, const YString& id, YContent content, bool stretch)
    : YControlContent(parent, id, std::move(content)) {
    SetControlType(YControlType::Static);
    tabStop = false;
    cursorFromParent = true;
    if (!stretch)
        layoutRatio.x = 0;
    SetSizeByStyle();
}

YStaticMultiLine::YStaticMultiLine(YControl* parent, const YString& id, const YString& text, YTextFlags flags)
    : YStatic(parent, id, YContent(text, flags & ~YTextFlags::SingleLine), true) {}
