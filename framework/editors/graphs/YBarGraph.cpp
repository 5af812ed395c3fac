/*
 * Draws an array of values as bars and turns mouse strokes into edits of that array. Drawing and
 * editing both start from `GetScale`, so bars that are too narrow to draw cannot be edited either,
 * and both apply the same zoom and scroll. Values are read and written through the `Data` base,
 * while `stroke_` carries the last edit from one mouse event to the next.
 */
#include "editors/graphs/YBarGraph.h"

#include "editors/graphs/YGraphEditor.h"
#include "gui/graphics/YClipGuard.h"

namespace {

// Neighbouring bars alternate in strength.
constexpr int kEvenBarOpacity = 100, kOddBarOpacity = 80;

} // namespace

// Divides the area by the visible share of each axis to get the pixel size of the whole, unzoomed
// axis. A 400-pixel area showing half the axis gives 800, so 256 bars are 3.1 pixels wide;
// unzoomed they would be 1.6 and the result is empty.
template <class Data>
std::optional<typename YBarGraph<Data>::Scale> YBarGraph<Data>::GetScale(const YGraphEditor& editor) const {
    const int count = this->GetCount();
    const YRect& area = editor.GetGraphArea();
    if (count < 1 || area.IsEmpty() || !(maximum > minimum))
        return {};
    const Scale scale{area.Width() / editor.GetVisibleX().Width(), area.Height() / editor.GetVisibleY().Width()};
    if (scale.across / count < 2)
        return {};
    return scale;
}

template <class Data>
void YBarGraph<Data>::Draw(YGraphEditor& editor, YDrawer& drawer) {
    const std::optional<Scale> scale = GetScale(editor);
    if (!scale)
        return;
    const int count = this->GetCount();
    const YRect& area = editor.GetGraphArea();
    const double startX = editor.GetVisibleX().start * scale->across;
    const double startY = editor.GetVisibleY().start * scale->down;
    const double perValue = scale->down / (maximum - minimum);
    const int baseLine = area.bottom - int(perValue * (base - minimum) - startY);

    // Bars cut by the left or right edge keep their full width, so the clip is what holds them
    // inside the area.
    const YClipGuard clip(drawer, area);
    const YColor color = GetColor(editor, drawer);
    const YColor even = color.WithOpacity(kEvenBarOpacity), odd = color.WithOpacity(kOddBarOpacity);
    for (int index = 0; index < count; ++index) {
        const int left = area.left + int(index * scale->across / count - startX);
        // Uses the same expression as the next bar's left edge, so rounding leaves no gap or
        // overlap: three bars over 100 pixels cover 0..32, 33..65 and 66..99.
        const int right = area.left + int((index + 1) * scale->across / count - startX) - 1;
        if (right < area.left || left > area.right)
            continue;
        const int top = area.bottom - int((this->GetValue(index) - minimum) * perValue - startY);
        // A value below the base puts `top` under the base line, hence the ordering by min and
        // max.
        const YRect bar{left, std::clamp(std::min(top, baseLine), area.top, area.bottom), right,
                        std::clamp(std::max(top, baseLine), area.top, area.bottom)};
        drawer.FillRectangle(bar, index % 2 == 0 ? even : odd);
        if (IsInteractive())
            drawer.Rectangle(bar, color);
    }
}

template <class Data>
bool YBarGraph<Data>::HandleMouse(YGraphEditor& editor, const YSystemEvent& event) {
    const bool left = event.kind == YSystemEvent::Kind::LeftDown ||
                      (event.kind == YSystemEvent::Kind::MouseMove && (event.buttons & YButtons::Left) != 0);
    // With both buttons held during a move, the left one wins.
    const bool right =
        !left && (event.kind == YSystemEvent::Kind::RightDown ||
                  (event.kind == YSystemEvent::Kind::MouseMove && (event.buttons & YButtons::Right) != 0));
    if (!left && !right)
        return false;
    // Presses and drags that begin elsewhere in the window are not ours.
    if (event.kind == YSystemEvent::Kind::MouseMove && !editor.IsButtonHeld(YButtons::Left | YButtons::Right))
        return false;
    const std::optional<Scale> scale = GetScale(editor);
    if (!scale)
        return false;

    const int count = this->GetCount();
    const YRect& area = editor.GetGraphArea();
    const YPoint mouse = editor.ToLocal(event);
    const double barWidth = scale->across / count;
    // Position in bars, including what is scrolled off: with 8 bars over 800 pixels and a view
    // from 0.25, a mouse 50 pixels into the area gives (50 + 200) / 100 = 2.5, which is bar 2.
    const double position = (mouse.x - area.left + editor.GetVisibleX().start * scale->across) / barWidth;
    // The row's value by the same mapping as the drawing, so that a zoomed view edits what it shows.
    const double height = area.bottom - mouse.y + editor.GetVisibleY().start * scale->down;
    const double value =
        right ? base : std::clamp(minimum + height * (maximum - minimum) / scale->down, minimum, maximum);
    const bool dragged = event.kind == YSystemEvent::Kind::MouseMove && stroke_.bar >= 0;
    // Tested before the conversion, because `int` would turn -0.4 into bar 0.
    if (position >= 0 && position < count) {
        const int index = int(position);
        // The bars between the last edit and this one take values on the line between them.
        const int from = dragged ? stroke_.bar : index, step = index >= from ? 1 : -1;
        for (int bar = from;; bar += step) {
            // From bar 2 at 0.2 to bar 6 at 1.0, bars 3 to 6 get 0.4, 0.6, 0.8 and 1.0.
            const double share = index != from ? double(bar - from) / (index - from) : 1;
            if (bar != from || !dragged) {
                Data::SetStep(editor, bar, dragged ? stroke_.value + share * (value - stroke_.value) : value);
                // Posted after the value is stored, so a handler can read the new one.
                itemEvent.Post({&editor, bar});
            }
            if (bar == index)
                break;
        }
        stroke_ = {index, value};
        editor.Invalidate();
    } else {
        // Leaving the bars ends the stroke, so coming back does not draw a line from the old bar.
        stroke_.bar = -1;
    }
    return true;
}

// The member definitions live in this source file, so another `Data` type needs an instantiation
// here and its extern declaration in the header.
template class YBarGraph<YBarGraphArrayWithCountBase<float, 256>>;
template class YBarGraph<YStepSequencerGraphBase>;
