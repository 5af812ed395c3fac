#pragma once

#include "base/text/YString.h"
#include "gui/graphics/YDrawer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <variant>

class YSTMLContainer;

/// Rich text, such as "<center><b>Gain</b><p>in <cred>dB</cred>": paragraphs, tables, images and bars.
/// The drawer supplies the style's fonts, colours, sizes and icons. For the GUI thread. A copy is independent.
class YSTML {
public:
    /// What <img number=…> or <img id=…> shows. A bitmap of one's own must outlive the document.
    using Image = std::variant<const YBitmap*, YStdIcon, YStdBitmap>;

    YSTML();
    /// With `singleLine`, paragraphs do not wrap unless they say so.
    explicit YSTML(const YString& text, bool singleLine = false);

    /// Replaces the text, and keeps the images. Unknown and unbalanced tags are ignored; malformed mark-up ends the
    /// text.
    void SetText(const YString& text, bool singleLine = false);

    /// The key is the image's number, or the up to four characters of its id with the first in the lowest byte.
    void SetImage(uint32_t key, Image image);
    const YBitmap* LookupImage(uint32_t key, YDrawer& drawer) const;

    /// A colour whose alpha is 0 stands for the style's text colour.
    void Draw(YDrawer& drawer, const YRect& rect, bool inverted = false, YStdFont font = YStdFont::Normal,
              YColor color = YColor(0)) const;

    /// The width really used, and the height needed, when at most `maximalWidth` wide.
    YSize MeasureText(YDrawer& drawer, int maximalWidth, YStdFont font = YStdFont::Normal) const;
    /// The narrowest width at which the text is no higher than `maximalHeight`.
    int ComputeWidthForHeight(YDrawer& drawer, int maximalHeight, YStdFont font = YStdFont::Normal) const;
    int ComputeMinimalWidth(YDrawer& drawer, YStdFont font = YStdFont::Normal) const;
    int ComputeMinimalHeight(YDrawer& drawer, YStdFont font = YStdFont::Normal) const;
    /// Whether the height depends on the width.
    bool CanWrap() const;

private:
    /// Copies share it: it changes only in its layout, which every Draw makes anew.
    std::shared_ptr<YSTMLContainer> root_;
    std::map<uint32_t, Image> images_;
};
