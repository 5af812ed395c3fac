#pragma once

#include "gui/graphics/YGeometry.h"
#include "gui/graphics/YTextFlags.h"

class YFont;
class YString;

/// What layout needs to know of one character, or of one object that stands in the text.
struct YTextCell {
    /// The code of a cell that is not a character: it is never a break, and always takes room.
    static constexpr char16_t kObject = 0xFFFC;

    char16_t code = kObject;
    int advance = 0;
    int height = 0;
    int ascent = 0;

    /// A line may end after it.
    bool IsBreak() const { return code <= u' '; }
    /// It widens when a line is justified.
    bool IsGap() const { return code == u' ' || code == u'\t'; }
    /// False for the control characters other than tab.
    bool TakesRoom() const { return code >= u' ' || code == u'\t'; }
};

/// A text to lay out. Rich text implements it to mix fonts and objects.
class YTextSource {
public:
    virtual ~YTextSource() = default;
    virtual int GetLength() const = 0;
    virtual YTextCell GetCell(int index) const = 0;
};

/// A text in one font. Refers to both.
class YPlainTextSource final : public YTextSource {
public:
    YPlainTextSource(const YFont& font, const YString& text) : font_(font), text_(text) {}
    int GetLength() const override;
    YTextCell GetCell(int index) const override;

private:
    const YFont& font_;
    const YString& text_;
};

/// Breaks a text into lines and places them in a rectangle, without allocating. Refers to its source.
///
///     for (YTextIterator layout(rect, source, flags); layout.HasLine(); layout.NextLine())
///         layout.ForEachCell([&](int index, const YTextCell& cell, int x) { ... });
class YTextIterator {
public:
    struct Line {
        int first = 0;              ///< The index of its first cell.
        int placed = 0;             ///< How many cells it shows.
        int consumed = 0;           ///< `placed`, and the break character at which it was cut. 0 past the last line.
        int gaps = 0;               ///< The spaces and tabs among the placed cells.
        bool endsParagraph = false; ///< It ended at a newline or at the end of the text.
        int width = 0, height = 0, ascent = -1;
        YPoint origin;        ///< Its top left.
        int extraPerCell = 0; ///< Added after every cell of a justified line.
        int extraForGaps = 0; ///< Shared out among its gaps.
    };

    /// A rectangle in which lines break only at newlines.
    static constexpr YRect kUnbounded{0, 0, INT_MAX - 2, INT_MAX - 2};

    /// Measures the whole text and places the first line.
    YTextIterator(const YRect& rect, const YTextSource& source, YTextFlags flags);

    int GetLineCount() const { return lineCount_; }
    /// The widest line, and the height of all lines.
    YSize GetTotalSize() const { return total_; }

    bool HasLine() const { return line_.consumed > 0; }
    const Line& GetLine() const { return line_; }
    void NextLine();

    /// Calls `visit(index, cell, x)` for each cell of the current line that takes room; `x` is the cell's left edge.
    template <class Visitor>
    void ForEachCell(Visitor visit) const {
        int64_t x = line_.origin.x;
        int gaps = line_.gaps, spare = line_.extraForGaps;
        for (int index = line_.first; index < line_.first + line_.placed && x <= INT_MAX; ++index) {
            const YTextCell cell = source_.GetCell(index);
            if (!cell.TakesRoom())
                continue;
            visit(index, cell, int(x));
            const int share = cell.IsGap() && gaps > 0 ? spare / gaps-- : 0;
            spare -= share;
            x += int64_t{cell.advance} + line_.extraPerCell + share;
        }
    }

private:
    Line ReadLine(int first) const;
    void PlaceLine(int top);

    const YTextSource& source_;
    YTextFlags flags_;
    int left_, width_;
    int lineCount_ = 0;
    YSize total_;
    Line line_;
};

/// The widest line and the total height, with lines broken only at newlines.
YSize GetTextSize(const YTextSource& source);
YSize GetTextSize(const YFont& font, const YString& text);
/// The height of the text wrapped at `width`; `usedWidth` receives its widest line.
int GetTextHeightForWidth(const YTextSource& source, int width, YTextFlags flags, int* usedWidth = nullptr);
/// The narrowest width found at which the wrapped text is no higher than `height`.
int GetTextWidthForHeight(const YTextSource& source, int height, YTextFlags flags);
/// The widest word, or with `SingleLine` the first line.
int GetMinimalTextWidth(const YTextSource& source, YTextFlags flags);
int GetWidestWord(const YTextSource& source);
