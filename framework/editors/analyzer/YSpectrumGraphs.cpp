/*
 * Draws an analyzer's spectra in a graph editor, as curves with optional fill, colour strip and
 * peak labels, and as a scrolling sonogram. A curve's Update copies points from the display and
 * turns them into heights, which Draw samples once per pixel column; Update must therefore follow
 * each new computation of the display. The sonogram keeps its rows as heights in a ring beside a
 * picture of the same size, so that a new zoom or colour map can repaint the history. Its ring has
 * no size until the first Draw, and TakeRows drops the rows that arrive before then.
 */
#include "editors/analyzer/YSpectrumGraphs.h"

#include "base/text/YNumberText.h"
#include "dsp/spectrum/YSpectrumColors.h"
#include "dsp/spectrum/YSpectrumDisplay.h"
#include "dsp/spectrum/YSpectrumPostProcessor.h"
#include "editors/analyzer/YAnalyzerSettingsCopy.h"
#include "editors/graphs/YGraphEditor.h"
#include "gui/graphics/YClipGuard.h"
#include "gui/graphics/YTextIterator.h"
#include "values/YReadOuts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kMostPeakLabels = 4;
/// Above the peak, unscaled.
constexpr int kLabelLift = 20;
constexpr int kStripHeight = 10;

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2, so rounding does not change
// direction at zero.
int Nearest(double value) {
    return int(std::floor(value + 0.5));
}

// How many curve points share one pixel column: 1024 points, half of them visible over 256 pixels,
// give 2. The width is at least 1, so an empty area does not divide by zero.
double PointsPerPixel(const YGraphEditor& editor, int points) {
    const int width = std::max(1, editor.GetGraphArea().right - editor.GetGraphArea().left);
    return points * editor.GetVisibleX().Width() / width;
}

/// Of display point `index` of `count`, spread evenly in log frequency over three decades.
double PointFrequency(double index, int count) {
    // The added half takes the middle of a point's cell. Halfway through the points this gives 20
    // * sqrt(1000), about 632 Hz.
    return 20 * std::pow(1000.0, (index + 0.5) / count);
}

YColor MapColor(const std::array<std::uint32_t, 5>& colors, double height) {
    return YColor(YSpectrumColors::LookUpColorMap(colors, std::clamp(height, 0.0, 1.0)));
}

} // namespace

YSpectrumCurveGraph::YSpectrumCurveGraph(const YSpectrumDisplay& display, const YAnalyzerSettingsCopy& settings,
                                         std::optional<YSpectrumCombiner::Kind> kind, int input)
    : display_(display), settings_(settings), kind_(kind), input_(input) {
    flags.Clear(YGraphFlag::Interactive);
}

void YSpectrumCurveGraph::Update() {
    // Without a kind the graph shows the comparison, and the input plays no part.
    const std::span<const float> curve = kind_ ? display_.GetCurve(*kind_, input_) : display_.GetComparison();
    heights_.assign(curve.begin(), curve.end());
    // Converts the copy in place. The display keeps its own values, which DrawPeaks reads for
    // finding peaks.
    if (!heights_.empty())
        ToDisplayPositions(heights_, settings_.settings.resolutionDecibels);
}

float YSpectrumCurveGraph::GetHeightAt(double x, double pointsPerPixel) const {
    if (heights_.size() < 2)
        return 0;
    // Between the resolution's floor and full scale, so that no power of it is taken below 0.
    return std::clamp(LookUpCurve(heights_, x, pointsPerPixel), 0.0f, 1.0f);
}

void YSpectrumCurveGraph::Draw(YGraphEditor& editor, YDrawer& drawer) {
    const YRect& area = editor.GetGraphArea();
    if (heights_.size() < 2 || area.IsEmpty())
        return;
    const YClipGuard clip(drawer, area);
    // Read after the clip is set, so that a partial repaint computes just the columns it needs.
    const YRect bounds = drawer.GetClipRect();
    if (bounds.IsEmpty())
        return;
    const double pointsPerPixel = PointsPerPixel(editor, int(heights_.size()));
    if (strip)
        DrawStrip(editor, drawer, area, pointsPerPixel);

    const YColor line = GetColor(editor, drawer);
    // The product is formed before the shift, so an opaque line gives fillFactor itself and an
    // alpha of 127 gives half of it.
    const YColor fillColor = line.WithAlpha(fillFactor * (line.Alpha() + 1) >> 8);
    const int baseline = Nearest(editor.ToPixelY(0));
    // One entry per column with both edges included: bounds from 10 to 14 need 5. FillBelow uses
    // the same indexing from bounds.left.
    rows_.resize(size_t(bounds.right - bounds.left + 1));
    for (int x = bounds.left; x <= bounds.right; ++x)
        rows_[size_t(x - bounds.left)] = editor.ToPixelY(GetHeightAt(editor.PixelToX(x), pointsPerPixel));
    // The fill goes under the line, and both go over the strip drawn earlier.
    if (fill)
        FillBelow(drawer, bounds, baseline, fillColor);
    drawer.MoveToF({double(bounds.left), rows_.front()});
    for (int x = bounds.left + 1; x <= bounds.right; ++x)
        drawer.LineToF({double(x), rows_[size_t(x - bounds.left)]}, line);
    if (peaks)
        DrawPeaks(editor, drawer, line);
}

void YSpectrumCurveGraph::FillBelow(YDrawer& drawer, const YRect& bounds, int baseline, YColor color) {
    // The columns from the curve down to the baseline, filled row by row in spans as long as the curve allows: the same
    // pixels, in far fewer and longer fills, which blend four pixels at a time.
    constexpr int kUnfilled = std::numeric_limits<int>::max();
    fillTops_.resize(rows_.size());
    int top = baseline;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int row = Nearest(rows_[i]);
        // A curve at or below the baseline has nothing to fill; its huge marker exceeds every row,
        // so the loop below skips that column. Other tops are cut to the visible part.
        fillTops_[i] = row < baseline ? std::max(row, bounds.top) : kUnfilled;
        top = std::min(top, fillTops_[i]);
    }
    const int count = int(fillTops_.size());
    // With tops 5, 3, 4 and baseline 6, row 3 fills column 1, row 4 columns 1 to 2, and rows 5 and
    // 6 all three. Each pixel is filled once, which matters because a translucent colour would
    // show overlaps.
    for (int y = top; y <= std::min(baseline, bounds.bottom); ++y)
        for (int i = 0; i < count; ++i) {
            if (fillTops_[size_t(i)] > y)
                continue;
            const int first = i;
            while (i + 1 < count && fillTops_[size_t(i + 1)] <= y)
                ++i;
            drawer.FillRectangle({bounds.left + first, y, bounds.left + i, y}, color);
        }
}

void YSpectrumCurveGraph::DrawStrip(YGraphEditor& editor, YDrawer& drawer, const YRect& area, double pointsPerPixel) {
    const int height = editor.ScaleY(kStripHeight);
    // Small strips stack upwards from the bottom edge. At a height of 10, index 0 covers the
    // lowest ten rows and index 1 the ten above them.
    const int bottom = fullStrip ? area.bottom : area.bottom - height * stripIndex;
    const int top = fullStrip ? area.top : bottom - height + 1;
    // A full strip gets half the opacity, so that what lies behind it still shows: full opacity
    // gives 127 instead of 255.
    const int alpha = std::clamp(int(opacity * 255), 0, 255) / (fullStrip ? 2 : 1);
    const auto& colors = settings_.settings.sonogramColors;
    for (int x = area.left; x <= area.right; ++x) {
        const YColor color = MapColor(colors, GetHeightAt(editor.PixelToX(x), pointsPerPixel));
        drawer.VerticalLine(x, top, bottom, color.WithAlpha((color.Alpha() + 1) * alpha >> 8));
    }
}

void YSpectrumCurveGraph::DrawPeaks(YGraphEditor& editor, YDrawer& drawer, YColor color) {
    const std::span<const float> curve = kind_ ? display_.GetCurve(*kind_, input_) : display_.GetComparison();
    // The indices found in the display's curve are also used on heights_, so both must have the
    // same length. Each peak needs a neighbour on either side.
    const std::vector<int> found = FindCurvePeaks(curve, kMostPeakLabels);
    const int count = int(curve.size());
    const YFont& font = drawer.GetFont(YStdFont::Small);
    const YRect& area = editor.GetGraphArea();
    struct Label {
        YPointF at;
        YRect box;
        YString text;
        int rank;
    };
    // Placed from the strongest down, so that a weaker label that would cover a stronger one is left out.
    std::vector<Label> labels;
    for (int rank = 0; rank < int(found.size()); ++rank) {
        const int i = found[size_t(rank)];
        // Towards the louder neighbour, by how near it comes to the peak.
        const float below = curve[size_t(i - 1)], above = curve[size_t(i + 1)], peak = curve[size_t(i)];
        const double toward = above > below ? 1 : -1, neighbour = std::max(below, above);
        // Moves the peak by at most half a point: with a peak of 1.0 and neighbours 0.5 and 0.8
        // above it, the shift is +0.4. A neighbour as high as the peak puts it midway between the
        // two.
        const double shift = peak > 0 ? 0.5 * neighbour / peak * toward : 0;
        const double frequency = PointFrequency(i + shift, count);
        const YPointF at{editor.ToPixelX((i + shift + 0.5) / count),
                         editor.ToPixelY(std::clamp(double(heights_[size_t(i)]), 0.0, 1.0))};
        if (!area.Contains(YPoint{Nearest(at.x), Nearest(at.y)}))
            continue;
        YString text = FormatFrequency(frequency) + u" "_y + FormatNoteName(frequency);
        const YSize extent = GetTextSize(font, text);
        const YSize size{extent.width + editor.ScaleX(6), extent.height + editor.ScaleY(4)};
        YRect box = YRect::FromSize(
            {Nearest(at.x) - size.width / 2, Nearest(at.y) - editor.ScaleY(kLabelLift) - size.height}, size);
        // Pushes the box back inside the left, right and top edges. The inner max keeps the
        // clamp's limits in order when the label is wider than the area, which then starts at the
        // left edge.
        box = box.Moved({std::clamp(box.left, area.left, std::max(area.left, area.right - size.width)) - box.left,
                         std::max(area.top, box.top) - box.top});
        // Compared with accepted labels alone, so one that was left out does not block a weaker
        // one.
        if (std::ranges::none_of(labels, [&](const Label& other) { return other.box.Intersects(box); }))
            labels.push_back({at, box, std::move(text), rank});
    }
    // Painted from the weakest up, so that the strongest ends on top. With an opaque colour, rank
    // 0 has alpha 255 and rank 3 has 162.
    for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
        const int alpha = (255 - 31 * label->rank) * (color.Alpha() + 1) >> 8;
        drawer.FillCircle({Nearest(label->at.x), Nearest(label->at.y)}, editor.ScaleX(2), color.WithAlpha(alpha));
        drawer.MoveToF(label->at);
        drawer.LineToF({label->at.x, double(label->box.bottom)}, color.WithAlpha(alpha / 2));
        DrawValueLabel(drawer, label->text, YColor(0xFFFFFFFF).WithAlpha(alpha), color.WithAlpha(alpha), font,
                       label->box);
    }
}

YSonogramGraph::YSonogramGraph(YSpectrumDisplay& display, const YAnalyzerSettingsCopy& settings)
    : display_(display), settings_(settings) {
    flags.Clear(YGraphFlag::Interactive);
}

void YSonogramGraph::Clear() {
    for (std::vector<float>& row : heights_)
        std::ranges::fill(row, 0.0f);
    if (!picture_.IsEmpty())
        picture_.Fill({});
    next_ = rowsTaken_ = 0;
}

void YSonogramGraph::Resize(const Look& look) {
    const bool sized = look.width != look_.width || look.height != look_.height;
    look_ = look;
    // A new size discards the history, as the ring has one row per pixel line. Any other change
    // keeps the heights and just renders them again.
    if (sized) {
        heights_.assign(size_t(look.height), {});
        picture_.Create({look.width, look.height});
        next_ = 0;
    }
    for (int row = 0; row < int(heights_.size()); ++row)
        RenderRow(row);
}

void YSonogramGraph::TakeRows() {
    settings_.GetAnalyzer().GetSonogram().TakePending([this](std::span<const float> spectrum) {
        ++rowsTaken_;
        if (heights_.empty())
            return;
        std::vector<float>& row = heights_[size_t(next_)];
        // The span is copied first because the display finishes the row in place. The heights are
        // kept for later rendering by Resize.
        row.assign(spectrum.begin(), spectrum.end());
        display_.FinishSonogramRow(row);
        RenderRow(next_);
        // next_ is where the following row goes and, once the ring is full, also the oldest row.
        next_ = (next_ + 1) % int(heights_.size());
    });
}

void YSonogramGraph::RenderRow(int row) {
    YColor* pixels = picture_.EditRow(row);
    const std::vector<float>& heights = heights_[size_t(row)];
    // A row not yet filled since the last resize gets the empty colour instead of the map's lowest
    // one.
    if (heights.size() < 2) {
        std::fill_n(pixels, look_.width, YColor());
        return;
    }
    const double pointsPerPixel = heights.size() * (look_.end - look_.start) / std::max(1, look_.width);
    for (int x = 0; x < look_.width; ++x) {
        // Samples at pixel centres: for a range from 0.25 to 0.75 over 100 pixels, the first lies
        // at 0.2525.
        const double position = look_.start + (x + 0.5) / look_.width * (look_.end - look_.start);
        const float height = std::clamp(LookUpCurve(heights, position, pointsPerPixel), 0.0f, 1.0f);
        pixels[x] = MapColor(look_.colors, ApplySonogramContrast(height, look_.contrast));
    }
}

void YSonogramGraph::Draw(YGraphEditor& editor, YDrawer& drawer) {
    const YRect& area = editor.GetGraphArea();
    if (area.IsEmpty())
        return;
    // The area's edges are inclusive, hence the added 1.
    const Look look{.width = area.right - area.left + 1,
                    .height = area.bottom - area.top + 1,
                    .start = editor.GetVisibleX().start,
                    .end = editor.GetVisibleX().end,
                    .colors = settings_.settings.sonogramColors};
    if (look != look_)
        Resize(look);
    // Opacity is applied while copying, so changing it does not need the rows rendered again.
    const int opacityByte = std::clamp(int(opacity * settings_.settings.sonogramAlpha * 255), 0, 255);
    // The oldest row is the ring's next one; it goes at the top, so that the picture scrolls upwards.
    const int older = look.height - next_;
    // With 100 rows and next_ at 30, rows 30 to 99 fill the top 70 lines and rows 0 to 29 the
    // rest, leaving the newest at the bottom. When next_ is 0, one copy covers everything.
    drawer.BitBlt({area.left, area.top, area.right, area.top + older - 1}, picture_, {0, next_}, opacityByte);
    if (next_ > 0)
        drawer.BitBlt({area.left, area.top + older, area.right, area.bottom}, picture_, {0, 0}, opacityByte);
}
