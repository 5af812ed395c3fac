#pragma once

#include "gui/graphics/YColor.h"

#include <array>

class YString;
class YXMLItem;

/// What the user may change in any style. Both a settings item and the root of a definition hold it as attributes.
struct YStyleSettings {
    static constexpr int kMainColorCount = 4;
    static constexpr double kMinimalResize = 0.8, kMaximalResize = 2;

    static YString GetMainColorAttribute(int index);
    /// Missing colours are white. Factors are clamped, and 1 where they are missing or make no sense.
    static YStyleSettings Read(const YXMLItem& item);
    void WriteMainColors(YXMLItem& item) const;
    void WriteResizeFactors(YXMLItem& item) const;

    /// The backgrounds of controls, of titles and of editors, and the highlight. Alpha is how strongly each tints.
    std::array<YColor, kMainColorCount> mainColors{};
    double resizeX = 1, resizeY = 1;
};
