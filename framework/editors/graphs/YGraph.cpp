/*
 * Supplies the defaults that a graph inherits, which draw nothing, take no mouse events and store
 * nothing, and the helpers for colours and value labels. A graph can also be painted through an
 * overlay control that forwards to its `Draw`. On destruction the graph tells its editors to
 * forget it.
 */
#include "editors/graphs/YGraph.h"

#include "editors/graphs/YGraphEditor.h"
#include "gui/graphics/YFont.h"

#include <algorithm>

YGraph::YOverlayPainter::YOverlayPainter(YControl* parent, YGraph* graph, YGraphEditor* editor)
    : YControl(parent), graph_(graph), editor_(editor), invalidator_(this) {
    SetControlType(YControlType::NoBackground);
    overlay = true;
    tabStop = false;
    inputEnabled = false;
    enableSaveState = false;
}

void YGraph::YOverlayPainter::PaintContent(YDrawer& drawer) {
    // The graph draws in the editor's coordinates.
    YDrawer shifted(drawer, -GetPositionInParent());
    graph_->Draw(*editor_, shifted);
}

YGraph::~YGraph() {
    // Loops over a copy, so that an editor may take itself off `editors_` during the call.
    for (YGraphEditor* editor : std::vector(editors_))
        editor->ForgetGraph(*this);
}

YColor YGraph::GetColor(const YGraphEditor& /*editor*/, YDrawer& drawer) const {
    // An alpha of 0 means that no own colour is set, and the style's colour is used.
    const YColor base = color.Alpha() != 0 ? color : drawer.GetColor(colorIndex);
    const int alpha = std::clamp(int(opacity * float(base.Alpha())), 0, 255);
    // At least 1, so the result is not mistaken for an unset colour, even at opacity 0.
    return base.WithAlpha(std::max(alpha, 1));
}

void YGraph::GetRanges(double& minimumX, double& maximumX, double& minimumY, double& maximumY) const {
    minimumX = minimumY = 0;
    maximumX = maximumY = 1;
}

void YGraph::Draw(YGraphEditor& /*editor*/, YDrawer& /*drawer*/) {}

bool YGraph::HandleMouse(YGraphEditor& /*editor*/, const YSystemEvent& /*event*/) {
    return false;
}

std::optional<YControl::Cursor> YGraph::GetCursor(const YGraphEditor& /*editor*/, YPoint /*point*/) const {
    return {};
}

void YGraph::AppendHelp(YXMLItem& /*collector*/) const {}

void YGraph::Attach(YGraphEditor& /*editor*/) {}

bool YGraph::Store(YXMLItem& /*item*/) const {
    return false;
}

void YGraph::Load(const YXMLItem& /*item*/) {}

// Centres the box vertically on the mouse and puts it to the right. If it would reach the right
// edge, it flips to the left: with that edge at 200, mouse at 180, width 50 and distance 10, it
// moves from 190..239 to 121..170.
YRect YGraph::ComputeLabelRect(YPoint mouse, YSize size, const YRect& area, int distance) {
    YRect box;
    box.top = std::max(mouse.y - size.height / 2, area.top + 1);
    box.bottom = box.top + size.height - 1;
    if (box.bottom >= area.bottom) {
        box.bottom = area.bottom - 1;
        // A box taller than the area is cut to fit, so the result can be lower than `size`.
        box.top = std::max(box.bottom - size.height + 1, area.top + 1);
    }
    const int left = std::max(mouse.x, area.left);
    box.left = left + distance;
    box.right = box.left + size.width - 1;
    if (box.right >= area.right) {
        box.right = std::min(mouse.x, area.right) - distance;
        box.left = box.right - size.width + 1;
    }
    return box;
}

void YGraph::DrawValueLabel(YDrawer& drawer, const YString& text, YColor textColor, YColor frameColor,
                            const YFont& font, const YRect& box) {
    if (textColor.Alpha() == 0) {
        const YColor shape = drawer.GetColor(YStdColor::Shape);
        textColor = shape.Inverted();
    }
    drawer.Rectangle(box, frameColor);
    drawer.FillRectangle(box.Inset(1, 1), frameColor.WithOpacity(100));
    // The frame and a one-pixel margin take two pixels on each side, so the box must be four
    // pixels larger than the text both ways.
    drawer.AlignedTextOut(font, box.Inset(2, 2), text, YTextFlags::Left | YTextFlags::Top, textColor);
}
