/*
 * Builds the labels of graph axes and works out which of them fit beside a graph. The subclasses
 * turn their units into labels at normalised positions, added in ascending order, because `Render`
 * takes the first and last entries as the possible end labels. `Render` maps the positions through
 * the visible range, places end labels before the rest and writes pixels and rectangles back into
 * the labels, to which the result holds pointers. `Draw` renders the whole range and paints it, so
 * it overwrites what an earlier result points at. Rebuilding deletes the labels and leaves such a
 * result dangling.
 */
#include "editors/graphs/YAxisRenderer.h"

#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "gui/graphics/YFont.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Near 1 this amounts to exact equality, since neighbouring doubles there are about 1e-16 apart.
// Builders must therefore produce exactly 0 or 1 for an end label.
constexpr double kEndTolerance = 1e-50;

bool IsAt(double value, double target) {
    return std::abs(value - target) <= kEndTolerance;
}

/// Halves go up.
int RoundHalfUp(double value) {
    // -2.5 gives -2 here, where `std::round` would give -3.
    return int(std::floor(value + 0.5));
}

/// Text labels are measured with the font alone: a content's borders would only widen the gaps.
int MeasureExtent(YDrawer& drawer, const YContentData& content, YAxisOrientation orientation) {
    // `Draw` uses the same test to choose its text path, so change both together or the measured
    // and painted sizes will differ.
    if (content.image.index() == 0 && content.text) {
        const YFont& font = drawer.GetFont(content.font);
        return orientation == YAxisOrientation::Horizontal ? font.GetTextWidth(*content.text) : font.GetLineHeight();
    }
    const YSize size = content.MeasureContent(drawer);
    return orientation == YAxisOrientation::Horizontal ? size.width : size.height;
}

} // namespace

YContent YAxisRendererList::MakeLabelContent(const YString& text) {
    YContent content(text, kLabelText);
    YContentData& data = content.Edit();
    data.font = YStdFont::Small;
    data.SetBorders(0, 0);
    return content;
}

YAxisLabel& YAxisRendererList::AddLabel(double position, YContent content) {
    // Labels are held by pointer, so the returned reference survives later growth of the list.
    return *labels_.emplace_back(std::make_unique<YAxisLabel>(position, std::move(content)));
}

// Works in one dimension first: `left` and `right` of a label's rectangle are distances along the
// axis, whatever its orientation. Only the pass after placement turns them into real rectangles.
void YAxisRendererList::Render(YDrawer& drawer, const YRect& strip, YAxisOrientation orientation,
                               YAxisRenderResult& result, const YAxisSettings& settings, double visibleStart,
                               double visibleEnd) {
    if (labels_.empty())
        return;
    const bool horizontal = orientation == YAxisOrientation::Horizontal;
    const bool zoomed = !IsAt(visibleStart, 0) || !IsAt(visibleEnd, 1);
    const double offset = zoomed ? -visibleStart : 0;
    // A view of 0.25..0.75 gives offset -0.25 and scale 2, so a label at 0.625 lands at 0.75 of
    // the strip. An empty or reversed view keeps scale 1 and avoids dividing by zero.
    const double scale = zoomed && visibleEnd > visibleStart ? 1 / (visibleEnd - visibleStart) : 1;

    // Vertical positions count upwards from 0 and are mirrored at the end.
    const int base = horizontal ? strip.left : 0;
    const int spanEnd = horizontal ? strip.right : strip.bottom - strip.top;
    const auto toPixel = [&](double position) { return base + (position + offset) * scale * (spanEnd - base); };
    for (const auto& label : labels_) {
        label->visiblePosition = (label->position + offset) * scale;
        label->pixel = base + label->visiblePosition * (spanEnd - base);
        label->extent = MeasureExtent(drawer, *label->content, orientation);
    }

    result.labels.clear();
    result.gridFromLabels = gridFromLabels_;
    hidden_.clear();
    // Every label stays inside the strip, also when the view is zoomed and an end label lies beyond it.
    int lower = base, upper = spanEnd;
    // Captures the bounds by reference: every label placed below narrows them, and the next test
    // sees the new room.
    const auto fits = [&](int left, int right) { return left >= lower && right <= upper; };

    size_t first = 0, last = labels_.size();
    YAxisLabel* firstLabel = nullptr;
    if (YAxisLabel& top = *labels_.back(); IsAt(top.position, 1)) {
        // Taken out of the centred pass whether or not it fits.
        --last;
        // Pixels are inclusive: at pixel 200 with extent 30 the label covers 171..200. With a gap
        // of 10, `upper` becomes 160, which leaves exactly the ten pixels 161..170 free.
        const int right = int(top.pixel), left = right - top.extent + 1;
        if (fits(left, right)) {
            top.rect = {left, 0, right, 0};
            result.labels.push_back(&top);
            upper = left - settings.minimalGap - 1;
        }
    }
    if (YAxisLabel& bottom = *labels_.front(); labels_.size() >= 2 && IsAt(bottom.position, 0)) {
        ++first;
        const int left = int(bottom.pixel), right = left + bottom.extent - 1;
        if (fits(left, right)) {
            bottom.rect = {left, 0, right, 0};
            // Held back until the others are placed, because the list is being filled from the top
            // down.
            firstLabel = &bottom;
            lower = right + 1 + settings.minimalGap;
        }
    }
    // Runs from `last - 1` down to `first`; testing before the decrement keeps the unsigned index
    // from wrapping at 0.
    for (size_t index = last; index-- > first;) {
        YAxisLabel& label = *labels_[index];
        const int left = int(label.pixel) - label.extent / 2, right = left + label.extent - 1;
        if (fits(left, right)) {
            label.rect = {left, 0, right, 0};
            result.labels.push_back(&label);
            // As labels come in descending order, moving `upper` is enough to keep the gap to the
            // one just placed.
            upper = left - settings.minimalGap - 1;
        } else if (gridFromLabels_ && (!zoomed || (label.visiblePosition >= 0 && label.visiblePosition < 1))) {
            hidden_.push_back(label.position);
        }
    }
    if (firstLabel)
        result.labels.push_back(firstLabel);
    // Collected from the top of the range down, the labels now stand in ascending order of
    // position.
    std::ranges::reverse(result.labels);

    for (YAxisLabel* label : result.labels) {
        YRect& rect = label->rect;
        if (horizontal) {
            rect.top = strip.top;
            rect.bottom = strip.bottom;
        } else {
            label->pixel = strip.bottom - label->pixel;
            // Mirroring swaps the ends, so `right` becomes the top. In a strip from 100 to 300, a
            // label at 90..109 along the axis ends up at 191..210.
            rect = {strip.left, strip.bottom - rect.right, strip.right, strip.bottom - rect.left};
        }
    }

    // Without the flag `result.grid` keeps its old contents, so a reader has to check
    // `result.gridFromLabels` first.
    if (!gridFromLabels_)
        return;
    result.grid.clear();
    const auto addGridLine = [&](double position) {
        const double pixel = toPixel(position);
        result.grid.push_back({horizontal ? pixel : strip.bottom - pixel, position});
    };
    // Hidden labels take precedence: sub-positions become lines only when no label had to be
    // hidden, so a crowded axis does not get both.
    if (!hidden_.empty()) {
        for (double position : hidden_)
            addGridLine(position);
    } else {
        for (const YAxisLabel* label : result.labels)
            for (double position : label->subPositions)
                addGridLine(position);
    }
}

void YAxisRenderer::Draw(YDrawer& drawer, const YRect& rect, YAxisOrientation orientation,
                         const YAxisSettings& settings) {
    YAxisRenderResult result;
    Render(drawer, rect, orientation, result, settings, 0, 1);
    const YColor shape = drawer.GetColor(YStdColor::Shape);
    // Half the strength of the shape colour, rounded up: 255 gives 128.
    const YColor tick = shape.WithAlpha((shape.Alpha() + 1) / 2);
    const bool horizontal = orientation == YAxisOrientation::Horizontal;
    for (const YAxisLabel* label : result.labels) {
        const int pixel = int(label->pixel);
        YTextFlags flags = kLabelText;
        if (horizontal) {
            if (settings.ticks) {
                // The bottom row belongs to the rectangle: with bottom 50 and length 2 the tick
                // covers rows 49 and 50.
                const int y = settings.otherSide ? rect.top : rect.bottom - settings.tickLength + 1;
                drawer.FillRectangle({pixel, y, pixel, y + settings.tickLength - 1}, tick);
            }
        } else {
            if (settings.ticks) {
                const int x = settings.otherSide ? rect.left : rect.right - settings.tickLength + 1;
                drawer.FillRectangle({x, pixel, x + settings.tickLength - 1, pixel}, tick);
            }
            if (!settings.otherSide)
                flags = flags | YTextFlags::Right;
        }
        YRect textRect = label->rect;
        // Leaves one free pixel between text and tick: with right edge 40 and length 2, the tick
        // covers 39..40 and the text ends at 37. The room is kept even when ticks are off.
        if (!horizontal && !settings.otherSide)
            textRect.right -= settings.tickLength + 1;
        else if (!horizontal)
            textRect.left += settings.tickLength + 1;
        const YContentData& content = *label->content;
        if (content.image.index() == 0 && content.text)
            drawer.AlignedTextOut(drawer.GetFont(content.font), textRect, *content.text, flags,
                                  drawer.GetColor(YStdColor::Text));
        else
            content.Paint(drawer, textRect);
    }
}

void YAxisRendererPercents::BuildLabels(int minimum, int maximum, int step) {
    DeleteLabels();
    step = std::max(step, 1);
    // The 64-bit counter cannot overflow when `maximum` is near the top of the int range. From 0
    // to 100 in steps of 30 the last label is 90% at 0.9; equal ends give a single label at 0.
    for (int64_t value = minimum; maximum >= minimum && value <= maximum; value += step)
        AddLabel(maximum > minimum ? double(value - minimum) / (maximum - minimum) : 0,
                 YString::FromInteger(value) + u"%");
}

void YAxisRendererIntegers::BuildLabels(int minimum, int maximum, int step) {
    DeleteLabels();
    step = std::max(step, 1);
    for (int64_t value = minimum; maximum >= minimum && value <= maximum; value += step)
        AddLabel(maximum > minimum ? double(value - minimum) / (maximum - minimum) : 0, YString::FromInteger(value));
}

void YAxisRendererVolumedBValues::BuildLabels(double minimum, double maximum, int step, bool withUnit) {
    DeleteLabels();
    step = std::max(step, 1);
    // Written as a negation so that a NaN limit also builds nothing.
    if (!(maximum >= minimum))
        return;
    int low = RoundHalfUp(minimum);
    const int high = RoundHalfUp(maximum);
    // Integer division truncates towards zero, which moves the start up onto the grid through 0:
    // -50 with step 12 becomes -48, and the labels run -48, -36, -24, -12, 0.
    if (low < 0 && high >= 0)
        low = step * (low / step);
    for (int64_t value = low; value <= high; value += step) {
        // `high` is rounded, so with a maximum of 5.6 the label 6 would land beyond 1; pinning it
        // makes it an end label. It also avoids 0/0 when both limits are equal.
        const double position = value == high || maximum == minimum ? 1 : (value - minimum) / (maximum - minimum);
        AddLabel(position, withUnit ? Format("{0} dB", value) : YString::FromInteger(value));
    }
}

YAxisRendererVolumedB::YAxisRendererVolumedB(int maximum) {
    SetGridFromLabels(true);
    AddLabel(0, TranslateString("silence"));
    const double top = std::pow(10.0, maximum / 20.0);
    // With maximum 0, -6 dB is amplitude 0.501 and sits at 0.708, while -120 dB sits at 0.001. The
    // top label reaches exactly 1 when `maximum` lies on this 6 dB grid.
    for (int value = -120; value <= maximum; value += 6)
        AddLabel(std::sqrt(std::pow(10.0, value / 20.0) / top), Format("{0} dB", value));
}

void YAxisRendererVolumedBLinear::BuildLabels(double maximum) {
    DeleteLabels();
    SetGridFromLabels(true);
    if (!(maximum > 0))
        return;
    // Below -24 dB the lines would crowd the bottom few pixels of the axis.
    constexpr int kLevels[] = {-24, -18, -12, -9, -6, -4, -3, -2, -1, 0, 3, 6, 9, 12, 18, 24};
    AddLabel(0, TranslateString("silence"));
    const double top = 20 * std::log10(maximum);
    // The tolerance keeps a level that equals the maximum but for rounding in the logarithm, and
    // the cap then holds it at 1. A maximum of 2 is about 6.02 dB, so 6 dB is the last label, at
    // about 0.998.
    for (int level : kLevels)
        if (level <= top + 1e-9)
            AddLabel(std::min(std::pow(10.0, level / 20.0) / maximum, 1.0), Format("{0} dB", level));
}

YAxisRendererFrequencyLog::YAxisRendererFrequencyLog(double logMinimum, double logMaximum) {
    SetGridFromLabels(true);
    constexpr double kFrequencies[] = {20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000};
    constexpr const char* kTexts[] = {"20", "50", "100", "200", "500", "1k", "2k", "5k", "10k", "20k"};
    // The number of equal parts between a frequency and the next: 20 to 50 in 3 gives lines at 30
    // and 40, 50 to 100 in 5 gives 60 to 90, and 1 gives none. There is one entry fewer than there
    // are frequencies.
    constexpr int kSteps[] = {3, 5, 1, 3, 5, 1, 3, 5, 1};
    const double range = logMaximum - logMinimum;
    if (!(range > 0))
        return;
    // Between logarithms 2 and 4, 1000 Hz lies at (3 - 2) / 2 = 0.5.
    const auto normalise = [&](double hertz) { return (std::log10(hertz) - logMinimum) / range; };
    for (size_t index = 0; index < std::size(kFrequencies); ++index) {
        const double frequency = kFrequencies[index], logarithm = std::log10(frequency);
        if (logarithm < logMinimum - 1e-20 || logarithm > logMaximum + 1e-20)
            continue;
        YAxisLabel& label = AddLabel(normalise(frequency), YString(kTexts[index]));
        // The last frequency has no successor, and the lookups below would run past both tables.
        if (index + 1 == std::size(kFrequencies))
            continue;
        const double next = kFrequencies[index + 1], steps = kSteps[index];
        for (int inner = 1; inner < kSteps[index]; ++inner)
            label.subPositions.push_back(normalise(frequency + inner * (next - frequency) / steps));
    }
}
