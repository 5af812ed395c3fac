#pragma once

#include "base/text/YString.h"
#include "gui/controls/richtext/YSTMLObject.h"

#include <optional>

/// The look that the open tags give to text. An absent font or colour is the context's.
struct YSTMLTextStyle {
    std::optional<YStdFont> font;
    std::optional<YStdColor> color;
    uint8_t alpha = 255;
    bool inverse = false; ///< Cut out of a box of its own colour.
};

/// A stretch of a paragraph in one style, or one image that counts as a character.
struct YSTMLRun {
    int start = 0; ///< Its index in the paragraph's text.
    YSTMLTextStyle style;
    std::unique_ptr<YSTMLObject> object;
};

/// Runs of text and images, broken into lines by the same rules as plain text.
class YSTMLParagraph final : public YSTMLItem {
public:
    /// `flags` are the alignment, and whether it is a single line.
    YSTMLParagraph(YTextFlags flags, const YSTMLTextStyle& style);
    void Load(const YSTMLAttributes& attributes);

    /// Applies to what is appended from now on.
    void SetStyle(const YSTMLTextStyle& style);
    /// Blanks at the start of the paragraph are dropped.
    void AppendText(YString text);
    void AppendObject(std::unique_ptr<YSTMLObject> object);

    YSize Measure(const YSTMLContext& context, int maximalWidth) override;
    int GetMinimalWidth(const YSTMLContext& context) override;
    int GetMinimalHeight(const YSTMLContext& context) override;
    void Paint(const YSTMLContext& context, const YRect& rect, bool inverted) override;
    bool CanWrap() const override { return !HasFlag(flags_, YTextFlags::SingleLine); }

private:
    class RunCursor;

    int ComputeHeight(const YSTMLContext& context, int width, int) override { return Measure(context, width).height; }

    YTextFlags flags_;
    YString text_;
    std::vector<YSTMLRun> runs_; ///< At least one; only the last may be empty.
};
