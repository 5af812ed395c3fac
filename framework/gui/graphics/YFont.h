#pragma once

#include "base/text/YString.h"
#include "gui/graphics/YAlphaMask.h"

#include <memory>
#include <span>

/// Names a font face.
struct YFontDescriptor {
    YString path; ///< Empty for a face that lies in memory.
    YString name; ///< The family, followed by the style unless that is regular, bold or italic.
    bool bold = false;
    bool italic = false;
};

/// A rendered character. Distances are in pixels.
struct YGlyph {
    int advanceX = 0, advanceY = 0;
    int left = 0;    ///< From the pen to the mask's first column.
    int top = 0;     ///< From the top of the line to the mask's first row.
    YAlphaMask mask; ///< Empty for a glyph without pixels.
};

/// A font face at one size, with a cache of its glyphs. Open it, then give it a size; until then all text measures 0.
/// One thread at a time may use a font, even to measure; different fonts share nothing.
class YFont {
public:
    /// The family that is embedded, and so looks the same on every system.
    static constexpr const char* kBuiltInFamily = "Inter";

    /// A number of characters from the start of a text, and their width.
    struct Extent {
        int count = 0;
        int width = 0;

        friend bool operator==(Extent, Extent) = default;
    };

    YFont();
    /// The built-in family at a height in pixels.
    explicit YFont(double height, bool bold = false, bool italic = false);
    YFont(YFont&&) noexcept;
    YFont& operator=(YFont&&) noexcept;
    ~YFont();

    // These throw `YException` when there is no such font or it cannot be read, and leave the font closed.
    void OpenFile(const YFontDescriptor& descriptor);
    /// Keeps a copy of the data.
    void OpenMemory(std::span<const uint8_t> data);
    /// With `anyStyle`, a style that the family lacks is made from one that it has. `kBuiltInFamily` is always found.
    void OpenSystemFont(const YString& name, bool bold, bool italic, bool anyStyle = true);

    void OpenBuiltIn(bool bold = false, bool italic = false);
    /// The system's font of that name, or the built-in family where it is missing.
    void OpenSystemFontOrBuiltIn(const YString& name, bool bold, bool italic);
    void Close();
    bool IsOpen() const;

    /// Points at 72 dpi, or whole pixels when negative. A width of 0 is the height. Throws `YException` when refused.
    void SetSize(double height, double width = 0);
    /// Widens or slants the glyphs to stand in for a style that the face does not have.
    void SetSyntheticStyle(bool bold, bool italic);
    /// Pixels added after every glyph.
    void SetLetterSpacing(int pixels) { letterSpacing_ = pixels; }

    const YFontDescriptor& GetDescriptor() const { return descriptor_; }
    int GetAscent() const { return ascent_; }
    int GetDescent() const { return descent_; }
    int GetLineHeight() const { return lineHeight_; }
    int GetLetterSpacing() const { return letterSpacing_; }

    /// Rendered on first use, and valid until the face, size or style changes. A character that the face lacks is
    /// empty.
    const YGlyph& GetGlyph(char16_t code) const;
    /// How far the pen moves over a character, letter spacing included.
    int GetAdvance(char16_t code) const { return GetGlyph(code).advanceX + letterSpacing_; }
    void ClearGlyphCache();

    /// The sum of the advances; line breaks mean nothing here.
    int GetTextWidth(const YString& text) const;
    /// The characters of the first line that lie wholly left of `x`.
    Extent GetCharacterAtPosition(const YString& text, int x) const;
    /// The first line of a text wrapped at `width`. The count includes the break character; the width does not.
    Extent BreakLine(const YString& text, int width) const;

    /// Looks in the system's font folders, which are scanned on first use. Throws `YException` when there is no match.
    static YFontDescriptor FindSystemFont(const YString& name, bool bold, bool italic, bool anyStyle);
    static void ReScanSystemFonts();

private:
    struct Engine;
    template <class Source>
    void Open(Source source);

    std::unique_ptr<Engine> engine_;
    YFontDescriptor descriptor_;
    int ascent_ = 0, descent_ = 0, lineHeight_ = 0, letterSpacing_ = 0;
};
