/*
 * Splits a text into lines at its feeds and, when wrapping, at a pixel width, storing only
 * positions, and finds the line of a caret by binary search over their ascending ends.
 */
#include "gui/toolkit/edits/YEditLines.h"

#include "base/text/YCharacter.h"
#include "base/text/YString.h"
#include "gui/graphics/YFont.h"

#include <algorithm>

void YEditLines::Break(const YString& text, const YFont& font, int width, bool wrap) {
    Clear();
    // Reaching the length itself gives a last, empty line to an empty text and after a final feed.
    for (int start = 0; width > 0 && start <= text.GetLength();) {
        const int feed = text.Find(u'\n', start);
        const Line paragraph{start, (feed < 0 ? text.GetLength() : feed) - start};
        if (wrap)
            Wrap(text, paragraph, font, width);
        else
            lines_.push_back(paragraph);
        start = paragraph.GetEnd() + 1;
    }
    if (!wrap)
        for (const Line& line : lines_)
            widest_ = std::max(widest_, font.GetTextWidth(text.Mid(line.start, line.length)));
}

void YEditLines::Wrap(const YString& text, Line paragraph, const YFont& font, int width) {
    for (int start = paragraph.start;;) {
        // No more characters than pixels fit, which keeps a huge paragraph from being copied for each of its lines.
        const int rest = paragraph.GetEnd() - start;
        // At least one character is taken, or a width too small for a letter would loop forever.
        const int count = std::max(font.BreakLine(text.Mid(start, std::min(rest, width + 1)), width).count, 1);
        if (count >= rest)
            return lines_.push_back({start, rest});
        // The blank is left out of the line but still skipped: "aa aaaa" broken after 3 gives a
        // length of 2 and goes on at 3.
        lines_.push_back({start, YCharacter::IsBlank(text[start + count - 1]) ? count - 1 : count});
        start += count;
    }
}

int YEditLines::Find(int caret) const {
    const auto line = std::ranges::lower_bound(lines_, caret, {}, &Line::GetEnd);
    return std::min(int(line - lines_.begin()), GetCount() - 1);
}
