/*
 * Lays out text by reading one line at a time from a cell source. The constructor walks through
 * the whole text to find the line count and total size, then places the first line, which was read
 * before the walk and kept. Each later step reads the line that starts where the previous one
 * stopped consuming cells and puts it directly below. The measuring functions run the same layout
 * over a suitable rectangle and keep just its totals, so measured and painted text break alike.
 */
#include "gui/graphics/YTextIterator.h"

#include "gui/graphics/YFont.h"

namespace {

// Saturates instead of wrapping round, so that sums near the limits of `kUnbounded` or of very
// long texts stay ordered.
int ToInt(int64_t value) {
    return int(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

} // namespace

int YPlainTextSource::GetLength() const {
    return text_.GetLength();
}

YTextCell YPlainTextSource::GetCell(int index) const {
    YTextCell cell{text_[index], 0, font_.GetLineHeight(), font_.GetAscent()};
    if (cell.TakesRoom())
        cell.advance = font_.GetAdvance(cell.code);
    return cell;
}

// `ReadLine(0)` runs in the initialiser list and uses `source_`, `flags_` and `width_`, so these
// must stay declared before `line_`.
YTextIterator::YTextIterator(const YRect& rect, const YTextSource& source, YTextFlags flags)
    : source_(source), flags_(flags), left_(rect.left), width_(ToInt(int64_t{rect.right} - rect.left + 1)),
      line_(ReadLine(0)) {
    for (Line line = line_; line.consumed > 0; line = ReadLine(line.first + line.consumed)) {
        ++lineCount_;
        total_ = {std::max(total_.width, line.width), ToInt(int64_t{total_.height} + line.height)};
    }
    // Text taller than the rectangle leaves no spare height and starts at the top edge, whatever
    // its vertical placement.
    const int64_t spare = std::max<int64_t>(0, int64_t{rect.bottom} - rect.top + 1 - total_.height);
    PlaceLine(ToInt(rect.top + (HasFlag(flags, YTextFlags::Middle)   ? spare / 2
                                : HasFlag(flags, YTextFlags::Bottom) ? spare
                                                                     : 0)));
}

void YTextIterator::NextLine() {
    // Taken before `line_` is replaced, since it needs the height of the line being left.
    const int top = ToInt(int64_t{line_.origin.y} + line_.height);
    line_ = ReadLine(line_.first + line_.consumed);
    PlaceLine(top);
}

YTextIterator::Line YTextIterator::ReadLine(int first) const {
    const bool wraps = !HasFlag(flags_, YTextFlags::SingleLine);
    Line line{.first = first}, atLastBreak;
    // A line that consumed nothing ends the layout. Wrapped text without any width has no lines,
    // and `SingleLine` text has none after its first.
    if (wraps ? width_ <= 0 : first > 0)
        return line;

    for (int index = first, length = source_.GetLength(); index < length; ++index) {
        const YTextCell cell = source_.GetCell(index);
        Line longer = line;
        longer.height = std::max(line.height, cell.height);
        longer.ascent = std::max(line.ascent, cell.ascent);
        ++longer.consumed;
        if (cell.code == u'\n') {
            line = longer;
            break;
        }
        // Saved before the break is placed or measured, so a line cut here skips it. With cells 10
        // wide and a width of 35, "ab cd" overflows at `c`; the saved line places 2 cells,
        // consumes 3 and is 20 wide, and the next one starts at `c`.
        if (cell.IsBreak())
            atLastBreak = longer;
        ++longer.placed;
        longer.gaps += cell.IsGap();
        if (cell.TakesRoom())
            longer.width = ToInt(int64_t{line.width} + cell.advance);
        // A cell that is wider than the whole line still gets one to itself, so that the text goes on after it.
        if (wraps && longer.width > width_ && line.placed > 0)
            return atLastBreak.consumed > 0 ? atLastBreak : line;
        line = longer;
    }
    line.endsParagraph = true;
    return line;
}

void YTextIterator::PlaceLine(int top) {
    const int64_t spare = int64_t{width_} - line_.width;
    const YTextFlags horizontal = flags_ & YTextFlags::HorizontalMask;
    const int64_t indent = horizontal == YTextFlags::Center  ? (spare + 1) >> 1
                           : horizontal == YTextFlags::Right ? spare
                                                             : 0;
    line_.origin = {ToInt(left_ + indent), top};
    if (horizontal == YTextFlags::Justify && !line_.endsParagraph) {
        const int joints = line_.consumed - 1;
        // A spare of 17 over 5 joints gives 3 to each cell and leaves 2 for the gaps.
        line_.extraPerCell = joints > 0 ? ToInt(spare / joints) : 0;
        line_.extraForGaps = ToInt(joints > 0 ? spare % joints : spare);
    }
}

YSize GetTextSize(const YTextSource& source) {
    return YTextIterator(YTextIterator::kUnbounded, source, YTextFlags::Left).GetTotalSize();
}

YSize GetTextSize(const YFont& font, const YString& text) {
    return GetTextSize(YPlainTextSource(font, text));
}

int GetTextHeightForWidth(const YTextSource& source, int width, YTextFlags flags, int* usedWidth) {
    // The right edge is inclusive, hence the -1. A width of 0 or less becomes an empty column,
    // where wrapped text measures 0 by 0.
    const YRect column{0, 0, std::max(width, 0) - 1, YTextIterator::kUnbounded.bottom};
    const YSize size = YTextIterator(column, source, flags).GetTotalSize();
    if (usedWidth)
        *usedWidth = size.width;
    return size.height;
}

int GetTextWidthForHeight(const YTextSource& source, int height, YTextFlags flags) {
    int wideEnough = GetTextSize(source).width;
    if (HasFlag(flags, YTextFlags::SingleLine))
        return wideEnough;
    // Halves the range between the widest word and the unwrapped width. A width that fits is
    // lowered to what its lines really used, which shortens the search. If no tried width fits,
    // the unwrapped width is returned, even when that is too high as well.
    for (int tooNarrow = GetWidestWord(source); wideEnough - tooNarrow > 1;) {
        const int width = tooNarrow + (wideEnough - tooNarrow) / 2;
        int used = 0;
        if (GetTextHeightForWidth(source, width, YTextFlags::Left, &used) > height)
            tooNarrow = width;
        else
            wideEnough = std::min(used, width);
    }
    return wideEnough;
}

int GetMinimalTextWidth(const YTextSource& source, YTextFlags flags) {
    if (HasFlag(flags, YTextFlags::SingleLine))
        return YTextIterator(YTextIterator::kUnbounded, source, YTextFlags::SingleLine).GetTotalSize().width;
    return GetWidestWord(source);
}

int GetWidestWord(const YTextSource& source) {
    int widest = 0, word = 0;
    for (int index = 0, length = source.GetLength(); index < length; ++index) {
        const YTextCell cell = source.GetCell(index);
        // Objects are not breaks, so one that touches a word is measured together with it.
        word = cell.IsBreak() ? 0 : ToInt(int64_t{word} + cell.advance);
        widest = std::max(widest, word);
    }
    return widest;
}
