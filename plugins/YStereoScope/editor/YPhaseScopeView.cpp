/*
 * Draws either the live density grid with its fitted ellipse or a stored recording as a dot
 * picture. For the live view, the timer calls Update, which copies the grid, fits the ellipse and
 * asks for a repaint; PaintContent then works from that copy alone, without touching the grid's
 * lock. Once a recording is set, Update does nothing and painting stretches a picture rendered
 * once. The two buttons act the other way, from the view to the grid.
 */
#include "plugins/YStereoScope/editor/YPhaseScopeView.h"

#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/graphics/YClipGuard.h"
#include "gui/graphics/YDrawer.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/graphics/YFont.h"
#include "gui/toolkit/values/YValueButton.h"
#include "values/YValueUnits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Grid = YPhaseScopeGrid;
constexpr int kEllipsePoints = 100, kGuideOpacity = 70, kMarkRadius = 3;

} // namespace

YPhaseScopeView::YPhaseScopeView(YControl* parent, const YString& id, YPhaseScopeGrid& grid)
    : YControl(parent, id), grid_(grid), attack_(grid.attack), release_(grid.release),
      cells_(Grid::kSize * Grid::kSize) {
    SetControlType(YControlType::Panel);
    tabStop = false;
    layoutRatio = {0, 0};
    SetHelp(u"<name>Phase scope</name> shows current phase distribution. Ideal recording is represented by not too "
            u"thick but not too thin vertical ellipse."_y);

    auto& row = AddLayout<YLayoutTop>();
    // The button edits a plain double that belongs to the view, and the change event then copies
    // it to the grid's relaxed value, which the audio thread reads. Both references must last as
    // long as the button: one is to a member of the view, the other to a member of the grid.
    const auto addSetting = [&](const char* id, const char* name, double& number, YRelaxed<double>& target,
                                const char* help) {
        auto& button = row.Create<YValueButton>(id, std::make_unique<YValuePercents>(&number, 0.0, 1.0));
        button.SetHelp(help);
        button.changeEvent.Add(this, [&number, &target] { target = number; });
        AddLabeledControl(name, button);
    };
    addSetting("Attack", "Attack", attack_, grid.attack,
               "<name>Attack</name> sets how many hits a point of the picture takes to light up fully: few at 0%, "
               "many at 100%.");
    addSetting("Release", "Release", release_, grid.release,
               "<name>Release</name> sets how slowly the picture fades: at 100% it never does.");
}

void YPhaseScopeView::Initialize() {
    YControl::Initialize();
    // The check keeps a repeated call from starting the timer again.
    if (!IsTimerRunning())
        StartTimer(kRefreshMilliseconds);
}

YSize YPhaseScopeView::GetContentSize() const {
    return {ScaleX(Grid::kSize), ScaleY(Grid::kSize)};
}

// The largest centred square. A client area of 300 by 257 gives a side of 257 that starts 21
// pixels from the left.
YRect YPhaseScopeView::GetPictureRect() const {
    const YRect client = GetClientRect();
    const int side = std::min(client.Width(), client.Height());
    return YRect::FromSize({client.left + (client.Width() - side) / 2, client.top + (client.Height() - side) / 2},
                           {side, side});
}

// Freeing the rendered picture is what makes the next paint draw the new recording, because
// PaintRecording renders only when it is empty.
void YPhaseScopeView::SetRecording(std::optional<Recording> recording) {
    recording_ = recording;
    recordingPicture_.Free();
    Invalidate();
}

bool YPhaseScopeView::RenderRecording(YBitmap& picture, const Recording& recording, YColor color) {
    const int count = int(std::min(recording.left.size(), recording.right.size()));
    if (count == 0) {
        picture.Free();
        return false;
    }
    picture = YBitmap({Grid::kSize, Grid::kSize});
    const int width = picture.GetWidth(), height = picture.GetHeight();
    const double cx = (width - 1) / 2, cy = (height - 1) / 2;
    const int rx = width / 2 - 1, ry = height / 2 - 1;
    // Clamping `last` to no less than `first` keeps at least one frame, so the division below
    // cannot be by zero. On the 257-pixel picture, up to 8096 frames get the full dot opacity of
    // 255, and 100000 frames get 20.
    const int first = std::clamp(recording.first, 0, count - 1), last = std::clamp(recording.last, first, count - 1);
    // The fewer the frames, the brighter each dot, so that a short recording reads as well as a long one.
    const int dotAlpha = std::clamp(int(int64_t{rx} * ry * 128 / (last - first + 1)), 1, 255);
    const YRect clip = picture.GetClipRect();

    constexpr int kChunk = 10240;
    double angles = 0;
    int angleCount = 0;
    for (int start = first; start <= last; start += kChunk) {
        const int end = std::min(start + kChunk - 1, last);
        float peak = 0;
        for (int i = start; i <= end; ++i)
            peak = std::max({peak, std::abs(recording.left[size_t(i)]), std::abs(recording.right[size_t(i)])});
        // Each stretch fills the square, and a quiet one is drawn fainter.
        const double gain = peak > 1e-10 ? std::min(1.0 / peak, 1e10) : 1;
        // The square root softens the difference in level: a stretch with a peak of 0.25 is
        // magnified 4 times and drawn at half brightness. The lower limit of 2 on the opacity
        // keeps the quietest stretches from vanishing.
        const double brightness = peak > 1e-10 ? std::min(std::sqrt(double(peak)), 1.0) : 0.1;
        const int alpha = int(std::clamp(brightness * dotAlpha, 2.0, 255.0));
        for (int i = start; i <= end; ++i) {
            const double left = recording.left[size_t(i)], right = recording.right[size_t(i)];
            // Rows count downwards, so the negated sum puts positive mono above the centre. A left
            // sample of 1 with a silent right one gives x and y of -0.5, on the diagonal towards
            // the top left.
            const double x = gain * (right - left) * 0.5, y = -gain * (left + right) * 0.5;
            const YPoint dot{int(cx + x * rx), int(cy + y * ry)};
            if (!clip.Contains(dot))
                continue;
            YColor& pixel = picture.EditRow(dot.y)[dot.x];
            // Zero opacity marks a pixel without a dot yet. Later hits blend the colour and add
            // their opacity, so at an alpha of 20 the 13th hit reaches the limit of 255.
            if (pixel.Alpha() == 0) {
                pixel = color.WithAlpha(alpha);
            } else {
                const auto mix = [alpha](int old, int added) { return (old * (255 - alpha) + added * alpha) / 256; };
                pixel = YColor::FromRGB(mix(pixel.Red(), color.Red()), mix(pixel.Green(), color.Green()),
                                        mix(pixel.Blue(), color.Blue()), std::min(pixel.Alpha() + alpha, 255));
            }
            // Dots next to the centre have no meaningful direction. Those with a negative angle
            // are left out because opposite ends of one line would cancel: mono lies at pi/2 below
            // the centre and -pi/2 above it, and their mean of 0 would be a level line.
            if (recording.meanDirection && std::hypot(x, y) > 0.001) {
                if (const double angle = std::atan2(y, x); angle >= 0) {
                    angles += angle;
                    ++angleCount;
                }
            }
        }
    }
    // The mean is drawn through the centre to both sides, which makes up for having counted only
    // one half of the dots.
    if (angleCount > 0) {
        const double angle = angles / angleCount, cosine = std::cos(angle), sine = std::sin(angle);
        YDrawerToYBitmap drawer(picture);
        drawer.MoveToF({float(cx - rx * cosine), float(cy - ry * sine)});
        drawer.LineToF({float(cx + rx * cosine), float(cy + ry * sine)}, color.WithOpacity(64), YColorOp::Overlay);
    }
    return true;
}

void YPhaseScopeView::Update() {
    // A recording stands still.
    if (recording_)
        return;
    grid_.CopyCells(incoming_);
    // A picture that stands still, as in silence or with the release at 100%, costs no repaint.
    if (incoming_ == cells_)
        return;
    // Swapping keeps both buffers at full size, so the next copy needs no allocation. The ellipse
    // is fitted again at once to stay in step with the cells.
    std::swap(incoming_, cells_);
    ellipse_ = Grid::FitEllipse(cells_);
    InvalidateRect(GetPictureRect());
}

void YPhaseScopeView::PaintContent(YDrawer& drawer) {
    const YRect rect = GetPictureRect();
    if (rect.IsEmpty())
        return;
    const YColor ink = drawer.GetColor(YStdColor::Text), guide = ink.WithOpacity(kGuideOpacity);
    PaintGuides(drawer, rect, guide);
    if (recording_) {
        PaintRecording(drawer, rect);
        return;
    }

    // Densities are the ink's opacity. Each pixel takes its cell, so the picture needs no stretching.
    const int side = rect.Width();
    // Created again only when the size changes; the loops below overwrite every pixel, so nothing
    // of the last picture remains.
    if (picture_.GetWidth() != side)
        picture_.Create({side, side});
    cellOfPixel_.resize(size_t(side));
    // One table serves rows and columns, as both the grid and the picture are square. At 400
    // pixels, pixel 399 maps to 399 * 257 / 400 = 256, the last cell.
    for (int x = 0; x < side; ++x)
        cellOfPixel_[size_t(x)] = x * Grid::kSize / side;
    for (int y = 0; y < side; ++y) {
        const float* row = &cells_[size_t(cellOfPixel_[size_t(y)] * Grid::kSize)];
        YColor* pixels = picture_.EditRow(y);
        for (int x = 0; x < side; ++x)
            pixels[x] = ink.WithAlpha(int(std::clamp(row[cellOfPixel_[size_t(x)]], 0.0f, 1.0f) * 255));
    }
    drawer.BitBlt(rect, picture_, {});
    PaintEllipse(drawer, rect);
}

void YPhaseScopeView::PaintRecording(YDrawer& drawer, const YRect& rect) {
    // Drawn once for each recording, and then only stretched.
    if (recordingPicture_.IsEmpty() &&
        !RenderRecording(recordingPicture_, *recording_, drawer.GetColor(YStdColor::Shape)))
        return;
    // The rendered picture has the grid's fixed size, so resizing the view changes only the
    // stretch.
    drawer.StretchBlt(rect, recordingPicture_, recordingPicture_.GetRect());
}

void YPhaseScopeView::PaintGuides(YDrawer& drawer, const YRect& rect, YColor color) const {
    // The diagonals run from one sixth to five sixths of the square, which leaves the corners free
    // for the letters. A signal on one side alone falls along the diagonal towards its letter, and
    // mono along the middle line.
    const int dx = rect.Width() / 6, dy = rect.Height() / 6, middle = (rect.left + rect.right) / 2;
    drawer.Rectangle(rect, color);
    drawer.MoveTo({rect.left + dx, rect.top + dy});
    drawer.LineTo({rect.right - dx, rect.bottom - dy}, color);
    drawer.MoveTo({rect.left + dx, rect.bottom - dy});
    drawer.LineTo({rect.right - dx, rect.top + dy}, color);
    drawer.MoveTo({middle, rect.top});
    drawer.LineTo({middle, rect.bottom}, color);
    const YFont& font = drawer.GetFont(YStdFont::Large2);
    drawer.AlignedTextOut(font, {rect.left, rect.top, rect.left + dx, rect.top + dy}, u"L"_y,
                          YTextFlags::Center | YTextFlags::Middle | YTextFlags::SingleLine, color.WithAlpha(160));
    drawer.AlignedTextOut(font, {rect.right - dx, rect.top, rect.right, rect.top + dy}, u"R"_y,
                          YTextFlags::Center | YTextFlags::Middle | YTextFlags::SingleLine, color.WithAlpha(160));
}

void YPhaseScopeView::PaintEllipse(YDrawer& drawer, const YRect& rect) const {
    if (!ellipse_)
        return;
    const double scale = rect.Width() / double(Grid::kSize);
    const auto toPixel = [&](double x, double y) {
        // Half a cell is added to aim at a cell's middle. At 514 pixels the scale is 2, so the
        // centre cell 128 lands at 257, the middle of the picture.
        return YPointF{float(rect.left + (x + 0.5) * scale), float(rect.top + (y + 0.5) * scale)};
    };
    const auto& [cx, cy, angle, main, cross] = *ellipse_;
    const double cosine = std::cos(angle), sine = std::sin(angle);
    // The extra point repeats the first one at a full turn, which closes the outline.
    std::array<YPointF, kEllipsePoints + 1> outline;
    for (int i = 0; i <= kEllipsePoints; ++i) {
        const double phi = 2 * std::numbers::pi * i / kEllipsePoints;
        // A point of the upright ellipse, turned by the angle and moved to the centre. No sign is
        // flipped, because the angle already runs from the right towards the bottom, as pixel rows
        // do.
        outline[i] = toPixel(cx + main * std::cos(phi) * cosine - cross * std::sin(phi) * sine,
                             cy + main * std::cos(phi) * sine + cross * std::sin(phi) * cosine);
    }
    const YColor red = drawer.GetColor(YStdColor::Red);
    drawer.PolyLineF(outline, red);

    // The main axis, marked at the ellipse and reaching to the picture's edges.
    const YClipGuard clip(drawer, rect);
    // Ten radii each way overshoot on purpose, and the clip above cuts the line at the picture's
    // border.
    drawer.MoveToF(toPixel(cx + 10 * main * cosine, cy + 10 * main * sine));
    drawer.LineToF(toPixel(cx - 10 * main * cosine, cy - 10 * main * sine), red.WithOpacity(128));
    // One dot at each end of the main axis, where it meets the outline.
    for (const int side : {1, -1}) {
        const YPointF end = toPixel(cx + side * main * cosine, cy + side * main * sine);
        drawer.FillCircle({int(end.x), int(end.y)}, ScaleX(kMarkRadius), drawer.GetColor(YStdColor::Text));
    }
}
