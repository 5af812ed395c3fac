/*
 * Shows one wrapped text in a container that scrolls vertically. The base class lays it out, and
 * MeasureContainer tells it the height that the text takes at the view's width. On request, the
 * constructor also derives a minimum size from the window and the text.
 */
#include "gui/toolkit/scrolling/YViewer.h"

#include "gui/controls/YDrawerUsingStyle.h"
#include "gui/controls/layouts/YLayoutOccupyBorder.h"

#include <cmath>

namespace {

constexpr int kViewerMargin = 10, kMinimumTextWidth = 200;

YSize ToUnits(const YStyle& style, YSize pixels) {
    constexpr int kProbe = 1000;
    for (YAxis axis : kAxes)
        Along(pixels, axis) =
            int(std::ceil(double(Along(pixels, axis)) * kProbe / std::max(style.Scale(axis, kProbe), 1)));
    return pixels;
}

} // namespace

YViewer::YViewer(YControl* parent, const YString& id, YContent content, bool fitToWindow)
    : YScroller(parent, id, {.y = true}, YControlType::Panel),
      text_(GetContainer().Create<YStaticMultiLine>("static")) {
    AddLayout<YLayoutOccupyBorder>(kViewerMargin, kViewerMargin, kViewerMargin, kViewerMargin);
    text_.SetContent(std::move(content));
    text_.minimumClientSize.width = kMinimumTextWidth;
    text_.plastic = true;
    GetContainer().SetClientLayoutControl(&text_);
    if (fitToWindow)
        FitToWindow();
}

void YViewer::SetContent(YContent content) {
    text_.SetContent(std::move(content));
    // No event is posted here, so the container is measured once, below, with the bar already at
    // the top.
    GetScrollBar(YAxis::Y).MoveToMinimum();
    Actualise();
}

YSize YViewer::MeasureContainer(YSize view) const {
    return {view.width, text_.ComputePlasticExtent(YAxis::X, view.width)};
}

void YViewer::FitToWindow() {
    // A new window measures one unit each way, and may grow to that of its screen.
    const YSize own = GetRoot().GetSize();
    const bool hasSize = own.width > std::max(ScaleX(1), 1) && own.height > std::max(ScaleY(1), 1);
    const YSize window = hasSize ? own : GetWorkAreaOf(GetOwnerWindow()).Size();
    const YSize limit = Larger({window.width / 2, window.height / 2}, {1, 1});

    YMeasuringDrawer drawer(text_);
    const YContent content = text_.GetContent();
    YSize size = content->MeasureContent(drawer);
    if (size.width > limit.width)
        size = {limit.width, content->GetHeightForWidth(drawer, limit.width)};
    if (size.height <= limit.height) {
        // Keeps the area but takes the limit's proportions. With a limit of 400 by 300, a text of
        // 400 by 60 gets the width sqrt(24000 * 400 / 300), which is 178. The height is then
        // measured again, because the text wraps differently.
        const double area = double(size.width) * size.height;
        size.width = std::max(int(std::sqrt(area * limit.width / limit.height)), limit.width / 4);
        size.height = content->GetHeightForWidth(drawer, size.width);
    } else {
        size = limit;
    }
    minimumClientSize = text_.minimumClientSize = ToUnits(GetStyle(), size);
}
