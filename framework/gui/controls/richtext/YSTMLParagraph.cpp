/*
 * Collects styled text and images into runs, then measures and paints them as one text. Each image
 * is represented in the text by one placeholder character, so indexes in the text and in the runs
 * stay in step. RunCursor offers this mixture to the shared line breaker, both for measuring and
 * for painting, so that equal widths break into equal lines. The appending methods keep the first
 * run at index 0 and leave no empty run but the last, which the cursor's search depends on.
 */
#include "gui/controls/richtext/YSTMLParagraph.h"

#include "gui/controls/richtext/YSTMLAttributes.h"
#include "gui/graphics/YFont.h"
#include "gui/graphics/YTextIterator.h"

#include <utility>

namespace {

const YFont& GetFont(const YSTMLContext& context, const YSTMLTextStyle& style) {
    return context.drawer.GetFont(style.font.value_or(context.font));
}

/// On an inverted ground the style's greys turn over; red, green and blue keep their meaning.
YColor GetColor(const YSTMLContext& context, const YSTMLTextStyle& style, bool inverted) {
    const YColor color = (style.color ? context.drawer.GetColor(*style.color) : context.color).WithOpacity(style.alpha);
    // An absent colour compares less than any colour, so text in the context's colour is inverted
    // too.
    return inverted && style.color < YStdColor::Red ? color.Inverted() : color;
}

} // namespace

/// Shows a paragraph to the line breaker, which mostly asks for one character after the other.
class YSTMLParagraph::RunCursor final : public YTextSource {
public:
    RunCursor(const YSTMLParagraph& paragraph, const YSTMLContext& context)
        : paragraph_(paragraph), context_(context) {}

    int GetLength() const override { return paragraph_.text_.GetLength(); }

    YTextCell GetCell(int index) const override {
        // Seek comes first in either case, because it also sets the font that is used below.
        if (const auto& object = Seek(index).object) {
            const YSize size = object->GetSize(context_);
            return {YTextCell::kObject, size.width, size.height, 0};
        }
        return YPlainTextSource(*font_, paragraph_.text_).GetCell(index);
    }

    // Walks from the run found last instead of searching from the start, so reading in order takes
    // at most a step or so per character. For "ab", an image and "c" the runs start at 0, 2 and 3,
    // and index 2 finds the image.
    const YSTMLRun& Seek(int index) const {
        const std::vector<YSTMLRun>& runs = paragraph_.runs_;
        const size_t previous = run_;
        // Ends at the first run at the latest, as that one starts at 0.
        while (index < runs[run_].start)
            --run_;
        while (run_ + 1 < runs.size() && index >= runs[run_ + 1].start)
            ++run_;
        // The second condition is for the first call, when the run may be right already but no
        // font has been fetched.
        if (run_ != previous || !font_)
            font_ = &GetFont(context_, runs[run_].style);
        return runs[run_];
    }

    /// Of the run that was sought last.
    const YFont& GetCurrentFont() const { return *font_; }

private:
    const YSTMLParagraph& paragraph_;
    const YSTMLContext& context_;
    mutable size_t run_ = 0;
    mutable const YFont* font_ = nullptr;
};

YSTMLParagraph::YSTMLParagraph(YTextFlags flags, const YSTMLTextStyle& style) : flags_(flags) {
    runs_.push_back({0, style, nullptr});
}

void YSTMLParagraph::Load(const YSTMLAttributes& attributes) {
    // Starts from the flag given to the constructor, so the attribute can switch a single line on
    // as well as off.
    bool singleLine = !CanWrap();
    attributes.Read(u"singleline"_y, singleLine);
    flags_ = singleLine ? flags_ | YTextFlags::SingleLine : flags_ & ~YTextFlags::SingleLine;
    LoadBackground(attributes);
}

void YSTMLParagraph::SetStyle(const YSTMLTextStyle& style) {
    // A last run without text is restyled, not followed by another. Several style tags in a row
    // thus leave one run and not a trail of empty ones.
    if (runs_.back().start < text_.GetLength())
        runs_.push_back({text_.GetLength(), style, nullptr});
    else
        runs_.back().style = style;
}

void YSTMLParagraph::AppendText(YString text) {
    // An image's placeholder counts as text here, so blanks that follow a leading image are kept.
    text_.Append(text_.IsEmpty() ? text.TrimLeft() : text);
}

void YSTMLParagraph::AppendObject(std::unique_ptr<YSTMLObject> object) {
    // A copy, because SetStyle may make the vector move its runs, and a reference to the last one
    // would then dangle.
    const YSTMLTextStyle style = runs_.back().style;
    SetStyle(style);
    runs_.back().object = std::move(object);
    text_.Append(YTextCell::kObject);
    // Opens a fresh run, so that later text does not end up in the run of the image.
    SetStyle(style);
}

YSize YSTMLParagraph::Measure(const YSTMLContext& context, int maximalWidth) {
    YSize size;
    size.height = GetTextHeightForWidth(RunCursor(*this, context), maximalWidth, flags_, &size.width);
    // A paragraph without any text still takes up one line, in the font of its first run.
    if (size.height == 0)
        size.height = GetFont(context, runs_.front().style).GetLineHeight();
    return size;
}

int YSTMLParagraph::GetMinimalWidth(const YSTMLContext& context) {
    return GetMinimalTextWidth(RunCursor(*this, context), flags_);
}

// One line in the tallest font among the runs; the images do not count.
int YSTMLParagraph::GetMinimalHeight(const YSTMLContext& context) {
    int height = 0;
    for (const YSTMLRun& run : runs_)
        height = std::max(height, GetFont(context, run.style).GetLineHeight());
    return height;
}

void YSTMLParagraph::Paint(const YSTMLContext& context, const YRect& rect, bool inverted) {
    YDrawer& drawer = context.drawer;
    const YRect clip = drawer.GetClipRect();
    if (rect.bottom < clip.top || rect.top > clip.bottom)
        return;
    inverted = PaintBackground(context, rect, inverted);

    const RunCursor cursor(*this, context);
    const YSTMLRun* colored = nullptr;
    YColor color;
    for (YTextIterator layout(rect, cursor, flags_); layout.HasLine(); layout.NextLine()) {
        const YTextIterator::Line& line = layout.GetLine();
        // Lines only go downwards, so no later one can be visible either. A line that starts
        // within the rectangle is painted whole.
        if (line.origin.y > std::min(rect.bottom, clip.bottom))
            break;
        // A line at 10 with height 16 covers rows 10 to 25, and is skipped if the clip starts at
        // 26.
        if (line.origin.y + line.height <= clip.top)
            continue;
        layout.ForEachCell([&](int index, const YTextCell& cell, int x) {
            const YSTMLRun& run = cursor.Seek(index);
            const YRect box = YRect::FromSize({x, line.origin.y}, {cell.advance, line.height});
            if (run.object)
                return run.object->Paint(context, box, inverted);
            // The colour is worked out once per run, not once per character.
            if (std::exchange(colored, &run) != &run)
                color = GetColor(context, run.style, inverted);
            // The box has the full height of the line, so neighbouring cells join into one band
            // even if their fonts differ.
            if (run.style.inverse)
                drawer.FillRectangle(box, color);

            const YGlyph& glyph = cursor.GetCurrentFont().GetGlyph(cell.code);
            // Puts all fonts on one baseline: with a line ascent of 20 and a cell ascent of 12,
            // the glyph moves down by 8.
            const YPoint origin = box.TopLeft() + YPoint{glyph.left, line.ascent - cell.ascent + glyph.top};
            drawer.BlendBlt(YRect::FromSize(origin, glyph.mask.GetSize()), glyph.mask, {},
                            run.style.inverse ? color.Inverted() : color);
        });
    }
}
