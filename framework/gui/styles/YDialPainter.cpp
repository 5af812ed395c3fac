/*
 * Paints a dial for one value, which the constructor turns into an angle. PaintRotator and
 * PaintKnob differ in how they place the dial; both draw its image first, then the arc cut off at
 * the angle, and the selector last, so that it lies on top.
 */
#include "gui/styles/YDialPainter.h"

#include <cmath>
#include <numbers>

using std::numbers::pi;

// Angles start straight down and grow clockwise. With a base angle of pi/4, the value 0 gives
// pi/4, 0.5 gives pi, which is straight up, and 1 gives 7 * pi/4.
YDialPainter::YDialPainter(const YTexturedLooks::Dial& look, YDrawer& drawer, double value)
    : look_(look), drawer_(drawer), angle_(look.baseAngle + 2 * (pi - look.baseAngle) * value) {}

void YDialPainter::PaintRotator(YSize size) const {
    const YPoint center{size.width / 2, (size.height - look_.valueButton.GetNormal().look.size.height) / 2};
    const YSize dialSize = ScaleToFit(look_.image.GetFirstImageSize(), size);
    const YRect dial = YRect::FromSize(center - YPoint{dialSize.width / 2, dialSize.height / 2}, dialSize);
    look_.image.Draw(drawer_, dial);
    PaintArc(dial);
    PaintSelector(center, dialSize);
}

void YDialPainter::PaintKnob(YSize size) const {
    const YSize dial{look_.image.GetFirstImageSize().width, size.height};
    look_.image.Draw(drawer_, YRect::FromSize(dial));
    PaintArc(YRect::FromSize(dial));
    look_.valueButton.Draw(drawer_, YRect::FromSize(size));
    PaintSelector({dial.width / 2, dial.height / 2}, dial);
}

void YDialPainter::PaintArc(const YRect& dial) const {
    const YDrawState drawState = drawer_.GetDrawState();
    const YStateImage& state = look_.arc.GetState(drawState);
    const YImageLayer* layer = state.FindLayer(dial);
    if (!layer)
        return;

    // The arc is cut in a copy, because the look's own bitmap must stay whole for other values.
    YStateImage shown{state.look, {*layer}};
    YBitmap& bitmap = shown.layers.front().bitmap;
    for (int y = 0; y < bitmap.GetHeight(); ++y) {
        YColor* row = bitmap.EditRow(y);
        for (int x = 0; x < bitmap.GetWidth(); ++x) {
            if (row[x].Alpha() == 0)
                continue;
            // Measured from the centre of the pixel to the centre of the bitmap.
            const double across = x + 0.5 - bitmap.GetWidth() / 2.0, down = y + 0.5 - bitmap.GetHeight() / 2.0;
            // How far along its circle the pixel lies before the arc's end, which smooths that edge.
            const double distance = (angle_ - (std::atan2(across, -down) + pi)) * std::hypot(across, down);
            // The distance is in pixels, so the edge fades over one pixel: at the very end of the
            // arc, 0 + 0.5 gives 127 of 255.
            row[x] = row[x].WithOpacity(int(255 * std::clamp(distance + 0.5, 0.0, 1.0)));
        }
    }
    shown.Draw(drawer_, dial, look_.arc.GetOpacity(drawState));
}

void YDialPainter::PaintSelector(YPoint center, YSize dial) const {
    // For a diameter of 60, a ratio of 0.5 and the angle pi, the vertical offset is -30 * 0.5 =
    // -15, which puts the selector above the centre.
    const auto offset = [&](int diameter, double direction) {
        return int(std::trunc(diameter / 2 * direction) * look_.selectorRatio);
    };
    const YSize size = look_.selector.GetFirstImageSize();
    const YPoint middle = center + YPoint{offset(dial.width, -std::sin(angle_)), offset(dial.height, std::cos(angle_))};
    look_.selector.Draw(drawer_, YRect::FromSize(middle - YPoint{size.width / 2, size.height / 2}, size));
}
