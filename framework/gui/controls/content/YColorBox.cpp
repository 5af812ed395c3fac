/*
 * Paints a filled rectangle, with round corners if a radius is set, and then the static's content
 * over it.
 */
#include "gui/controls/content/YColorBox.h"

YColorBox::YColorBox(YControl* parent, const YString& id, YContent content, bool stretch)
    : YStatic(parent, id, std::move(content), stretch) {
    SetControlType(YControlType::NoBackground);
    SetSizeByStyle();
}

YSize YColorBox::GetContentSize() const {
    // Empty content still asks for one pixel each way, rather than the size `YStatic` would give.
    return GetContent()->IsEmpty() ? YSize{1, 1} : YStatic::GetContentSize();
}

void YColorBox::PaintContent(YDrawer& drawer) {
    // A swatch shows its colour as it is, on whatever background.
    contentInverted = false;
    const YColor base = ownColor.Alpha() != 0 ? ownColor : drawer.GetColor(color);
    // Fades twice: by the box's own opacity, then by the drawer's state.
    const YColor fill = base.WithOpacity(opacity).WithOpacity(drawer.GetStateAlpha());
    const YRect rect = GetInclusiveClientRect().Inset(inset, inset);
    if (cornerRadius == 0)
        drawer.FillRectangle(rect, fill);
    else
        drawer.FillRoundRectangle(rect, cornerRadius, fill);
    YStatic::PaintContent(drawer);
}
