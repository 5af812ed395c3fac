#pragma once

#include <cstddef>
#include <vector>

class YFont;
class YString;

/// The lines in which a multi-line edit shows its text.
class YEditLines {
public:
    /// Without the line feed or blank at which it was broken.
    struct Line {
        int start = 0, length = 0;

        int GetEnd() const { return start + length; }
        friend bool operator==(Line, Line) = default;
    };

    /// Breaks at line feeds and, with `wrap`, at the width. There is at least one line, unless there is no width.
    void Break(const YString& text, const YFont& font, int width, bool wrap);
    void Clear() { *this = {}; }

    int GetCount() const { return int(lines_.size()); }
    Line operator[](int index) const { return lines_[size_t(index)]; }
    /// In pixels.
    int GetWidest() const { return widest_; }
    /// The line on which a caret stands: between two, the upper one. -1 without lines.
    int Find(int caret) const;

private:
    void Wrap(const YString& text, Line paragraph, const YFont& font, int width);

    std::vector<Line> lines_;
    int widest_ = 0;
};
