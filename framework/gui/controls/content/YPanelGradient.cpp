#include "gui/controls/content/YPanelGradient.h"

namespace {

YColor Resolve(const YPanelGradient::Shade& shade, const YDrawer& drawer) {
    if (shade.ownColor.Alpha() != 0)
        return shade.ownColor;
    const YColor color = drawer.GetColor(shade.color);
    const auto scaled = [&](int channel) { return int(std::clamp(float(channel) * shade.brightness, 0.0f, 255.0f)); };
    return YColor::FromRGB(scaled(color.Red()), scaled(color.Green()), scaled(color.Blue()), color.Alpha());
}

} // namespace

YPanelGradient::YPanelGradient(YControl* parent, const YString& id, YContent content)
    : YStatic(parent, id, std::move(content), true) {
    SetControlType(YControlType::NoBackground);
}

void YPanelGradient::PaintContent(YDrawer& drawer) {
    // Each line takes its row or column from what follows.
    YRect rest = GetClientArea();
    if (leftEdge)
        drawer.VerticalLine(rest.left++, rest.top, rest.bottom, Resolve(*leftEdge, drawer));
    if (topEdge)
        drawer.HorizontalLine(rest.left, rest.top++, rest.right, Resolve(*topEdge, drawer));
    if (rightEdge)
        drawer.VerticalLine(rest.right--, rest.top, rest.bottom, Resolve(*rightEdge, drawer));
    if (bottomEdge)
        drawer.HorizontalLine(rest.left, rest.bottom--, rest.right, Resolve(*bottomEdge, drawer));
    drawer.FillRectangleGradient(rest, Resolve(first, drawer).WithAlpha(255), Resolve(second, drawer).WithAlpha(255),
                                 YGradientDirection::Down);
    YStatic::PaintContent(drawer);
}

bool YPanelGradient::HandleMouseEvent(const YSystemEvent& event) {
    if (event.kind != YSystemEvent::LeftDown)
        return YStatic::HandleMouseEvent(event);
    OnClick();
    return false;
}

YControl::Cursor YPanelGradient::GetCursor(YPoint pointInControl) const {
    return cursorFromParent ? YStatic::GetCursor(pointInControl) : YStdCursor::Link;
}

YPanelGradientBlack::YPanelGradientBlack(YControl* parent, const YString& id, YContent content, bool bordered)
    : YPanelGradient(parent, id, std::move(content)) {
    first.ownColor = YColor(0xFF404040);
    second.ownColor = YColors::Black;
    YContentData& data = GetContentHandle().Edit();
    data.textColor = YColors::White;
    if (bordered)
        data.SetBorders(8, 8);
}
