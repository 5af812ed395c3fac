#pragma once

#include "gui/controls/YControlIds.h"
#include "gui/graphics/YFont.h"
#include "gui/styles/YStyleSettings.h"
#include "gui/windowing/YCursor.h"

#include <optional>

class YStyleReader;

/// What every style has: colours, fonts, pictures and sizes. It keeps nothing of the container that it was read from.
struct YStyleDefinition {
    struct TypeTraits {
        YSize defaultSize, minimalSize;
        /// Whether content is painted in inverted colours; nothing leaves it to the parent.
        std::optional<bool> invert;
        uint8_t textShadowAlpha = 0;
    };

    /// Throws `YException` when something that is required is missing or damaged.
    static YStyleDefinition Read(YStyleReader& reader);

    TypeTraits& operator[](YControlType type) { return types[size_t(type)]; }
    const TypeTraits& operator[](YControlType type) const { return types[size_t(type)]; }
    /// Makes both sizes of the type at least this large.
    void RaiseSizes(YControlType type, YSize size);
    /// An opacity of 0..255 as it is in that state.
    int Fade(int alpha, YDrawState state) const;
    YColor Fade(YColor color, YDrawState state) const { return color.WithAlpha(Fade(color.Alpha(), state)); }

    YStyleSettings settings;
    YColor iconColor;
    std::array<TypeTraits, kControlTypeCount> types;
    std::array<int, kStdSizeCount> metrics{};
    std::array<YBitmap, kStdIconCount> icons;
    std::array<YBitmap, kStdBitmapCount> bitmaps;
    std::array<YFont, kStdFontCount> fonts;
    std::array<YCursor, size_t(YStdCursor::Hollow) + 1> cursors;
    std::array<YColor, kStdColorCount> colors;
    float disabledAlpha = 1, focusedAlpha = 1, highlightedAlpha = 1, clickedAlpha = 1;
};
