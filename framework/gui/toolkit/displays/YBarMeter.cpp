#include "gui/toolkit/displays/YBarMeter.h"

#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/graphics/YClipGuard.h"
#include "gui/graphics/YColorShades.h"
#include "gui/toolkit/buttons/YButton.h"

#include <cmath>

YBarMeter::YBarMeter(YControl* parent, const YString& id, TextPlace text, YStdFont textFont, YSize textSize)
    : YControl(parent, id) {
    SetControlType(YControlType::NoBackground);
    tabStop = false;
    if (text == TextPlace::None)
        return;

    const bool right = text == TextPlace::Right;
    textButton_ =
        &AddLayout<YLayoutSide>(right ? YLayoutSide::Side::Right : YLayoutSide::Side::Bottom).Create<YButton>("text");
    textButton_->SetButtonLook(false);
    textButton_->SetSizeByStyle();
    textButton_->SetFont(textFont);
    textButton_->minimumClientSize = right ? YSize{textSize.width, 0} : YSize{0, textSize.height};
    textButton_->clickEvent.Add(this, [this] { clickEvent.Post({this}); });
}

void YBarMeter::PaintContent(YDrawer& drawer) {
    constexpr int kTrackOpacity = 32;
    const YClipGuard clip(drawer, GetInclusiveClientRect());
    DrawSegments(drawer, minimum, maximum, drawer.GetColor(YStdColor::Shape).WithOpacity(kTrackOpacity));
    for (const Range& range : ranges_)
        if (range.enabled)
            DrawRange(drawer, range);
}

void YBarMeter::DrawRange(YDrawer& drawer, const Range& range) const {
    const double from = range.from.Get(), to = range.to.Get();
    for (size_t index = 0; index < range.zones.size(); ++index) {
        const Range::Zone& zone = range.zones[index];
        if (index > 0 && to <= zone.start)
            return;
        const double start = index > 0 ? std::max(from, zone.start) : from;
        const double end = index + 1 < range.zones.size() ? std::min(to, range.zones[index + 1].start) : to;
        DrawSegments(drawer, start, end, zone.color.Resolve(drawer));
    }
}

void YBarMeter::DrawSegments(YDrawer& drawer, double from, double to, YColor color) const {
    // Written so that a NaN, also that of an empty scale, draws nothing.
    const double low = (from - minimum) / (maximum - minimum), high = (to - minimum) / (maximum - minimum);
    const YRect& rect = GetInclusiveClientRect();
    if (!(from <= to && low <= 1 && high > kCoordinateTolerance) || rect.IsEmpty())
        return;

    constexpr int kShadeDepth = 64;
    const YColor shade = Shaded(color, kShadeDepth);
    const bool horizontal = rect.Width() > rect.Height();
    const int pitch = std::max(segmentSize, 2), count = ((horizontal ? rect.Width() : rect.Height()) - 1) / pitch;
    const auto toIndex = [count](double fraction) { return int(std::lround(std::clamp(fraction, 0.0, 1.0) * count)); };

    for (int index = toIndex(low), last = toIndex(high); index <= last; ++index) {
        const int x = rect.left + index * pitch, y = rect.bottom - index * pitch;
        const YRect segment = horizontal ? YRect{x, rect.top, x + pitch - 2, rect.bottom}
                                         : YRect{rect.left, y - pitch + 2, rect.right, y};
        if (pitch == 2) {
            drawer.FillRectangle(segment, color);
        } else if (pitch == 4 && !horizontal) {
            for (int row = 0; row < 3; ++row)
                drawer.HorizontalLine(rect.left, y - row, rect.right, row == 1 ? color : shade);
        } else {
            drawer.FillRectangleGradient(segment, color, shade,
                                         horizontal ? YGradientDirection::Across : YGradientDirection::Down);
        }
    }
}
