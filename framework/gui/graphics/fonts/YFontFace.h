#pragma once

#include "gui/graphics/YFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

class YStdFileStream;

/// An open FreeType face. Each has a FreeType library of its own, so that faces share no state between threads and none
/// is left to shut down when the module unloads. The constructors throw `YException` for what is not a font.
class YFontFace {
public:
    /// Reads the file as it needs it, through our own stream: FreeType cannot open every Unicode path.
    explicit YFontFace(const YString& path);
    /// Reads the data in place: they must outlive the face.
    explicit YFontFace(std::span<const uint8_t> data);
    explicit YFontFace(std::vector<uint8_t> data);
    YFontFace(const YFontFace&) = delete;
    YFontFace& operator=(const YFontFace&) = delete;
    ~YFontFace();

    YFontDescriptor Describe() const;

    struct Metrics {
        int ascent, descent, height;
    };
    /// As `YFont::SetSize`; empty when the size is refused.
    std::optional<Metrics> SetSize(double height, double width);
    void SetDistortion(bool widen, bool slant);
    /// `ascent` is the distance from the top of the line to the baseline.
    YGlyph RenderGlyph(char16_t code, int ascent);

private:
    void Open(const FT_Open_Args& source);
    void OpenMemory(std::span<const uint8_t> data);

    std::vector<uint8_t> data_;
    std::unique_ptr<YStdFileStream> file_;
    FT_StreamRec fileAccess_{};
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};
