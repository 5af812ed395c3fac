#pragma once

#include "base/YException.h"
#include "gui/graphics/YDrawerToYBitmap.h"

#include <gtest/gtest.h>

#include <functional>

inline void PrintTo(YColor color, std::ostream* stream) {
    *stream << color.ToHexString().ToUTF8();
}

inline void PrintTo(const YRect& r, std::ostream* stream) {
    *stream << r.left << ',' << r.top << ".." << r.right << ',' << r.bottom;
}

/// The message of the `YException` that `action` throws; empty when it throws none.
inline std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const YException& failure) {
        return failure.what();
    }
    return {};
}

/// The box around all pixels that are not transparent black.
inline YRect InkOf(const YBitmap& bitmap) {
    YRect ink;
    for (int y = 0; y < bitmap.GetHeight(); ++y)
        for (int x = 0; x < bitmap.GetWidth(); ++x)
            if (bitmap.GetPixel({x, y}) != YColor())
                ink = YRect::Union(ink, {x, y, x, y});
    return ink;
}

using Levels = std::vector<std::vector<int>>;

/// One channel of every pixel, row by row.
inline Levels LevelsOf(const YBitmap& bitmap, int (YColor::*channel)() const = &YColor::Alpha) {
    Levels levels(size_t(bitmap.GetHeight()));
    for (int y = 0; y < bitmap.GetHeight(); ++y)
        for (int x = 0; x < bitmap.GetWidth(); ++x)
            levels[size_t(y)].push_back((bitmap.GetPixel({x, y}).*channel)());
    return levels;
}

/// A bitmap with the same level in all four channels of each pixel.
inline YBitmap BitmapOf(const Levels& levels) {
    YBitmap bitmap({int(levels[0].size()), int(levels.size())});
    auto pixel = bitmap.EditPixels().begin();
    for (const auto& row : levels)
        for (const int level : row)
            *pixel++ = YColor::FromRGB(level, level, level, level);
    return bitmap;
}

/// What `draw` makes of a transparent bitmap.
inline YBitmap Drawn(YSize size, const std::function<void(YDrawer&)>& draw) {
    YBitmap bitmap(size);
    YDrawerToYBitmap drawer(bitmap);
    draw(drawer);
    return bitmap;
}
