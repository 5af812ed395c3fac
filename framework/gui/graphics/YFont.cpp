/*
 * Opens a font face from a file, memory or the embedded family, and measures text with its glyphs.
 * Each way of opening ends in Open, which replaces the engine and descriptor; SetSize must follow
 * before glyphs can be rendered. Measuring and line breaking go through GetGlyph, which fills a
 * cache in the engine even on a const font. A change of size or synthetic style empties that
 * cache.
 */
#include "gui/graphics/YFont.h"

#include "base/YException.h"
#include "base/text/YFormatter.h"
#include "gui/graphics/YTextIterator.h"
#include "gui/graphics/fonts/YBuiltInFont.h"
#include "gui/graphics/fonts/YFontFace.h"
#include "gui/graphics/fonts/YSystemFonts.h"

#include <unordered_map>

struct YFont::Engine {
    template <class Source>
    explicit Engine(Source source) : face(std::move(source)) {}

    YFontFace face;
    std::unordered_map<char16_t, YGlyph> glyphs;
    // Set once a size has been accepted; a newly opened face starts without one, so GetGlyph
    // returns an empty glyph until then.
    bool sized = false;
};

// Defined here because destroying or moving the engine pointer needs the complete Engine type,
// which the header only declares.
YFont::YFont() = default;
YFont::YFont(YFont&&) noexcept = default;
YFont& YFont::operator=(YFont&&) noexcept = default;
YFont::~YFont() = default;

YFont::YFont(double height, bool bold, bool italic) {
    OpenBuiltIn(bold, italic);
    SetSize(height);
}

// The source is taken by value, so it survives Close even when it was copied from this font's own
// descriptor.
template <class Source>
void YFont::Open(Source source) {
    Close();
    engine_ = std::make_unique<Engine>(std::move(source));
    descriptor_ = engine_->face.Describe();
}

void YFont::OpenFile(const YFontDescriptor& descriptor) {
    Open(descriptor.path);
}

void YFont::OpenMemory(std::span<const uint8_t> data) {
    Open(std::vector<uint8_t>(data.begin(), data.end()));
}

void YFont::OpenSystemFont(const YString& name, bool bold, bool italic, bool anyStyle) {
    if (name.EqualsNoCase(kBuiltInFamily))
        return OpenBuiltIn(bold, italic);
    const YString wanted = name; // It may be this font's own, which closing clears.
    // Closed before the search, so that a font that is not found leaves this one closed rather
    // than still showing the old face.
    Close();
    OpenFile(FindSystemFont(wanted, bold, italic, anyStyle));
    SetSyntheticStyle(bold, italic);
}

void YFont::OpenBuiltIn(bool bold, bool italic) {
    Open(YBuiltInFont::GetFile(bold));
    // Replaces what the face reported. Italic stays false here because the file is chosen by
    // weight alone, so the next call slants the glyphs but never widens them.
    descriptor_ = {.name = kBuiltInFamily, .bold = bold};
    SetSyntheticStyle(bold, italic);
}

void YFont::OpenSystemFontOrBuiltIn(const YString& name, bool bold, bool italic) {
    try {
        OpenSystemFont(name, bold, italic);
    } catch (const YException&) {
        OpenBuiltIn(bold, italic);
    }
}

// Letter spacing is kept, while the size is lost with the engine and must be set again after
// reopening.
void YFont::Close() {
    engine_.reset();
    descriptor_ = {};
    ascent_ = descent_ = lineHeight_ = 0;
}

bool YFont::IsOpen() const {
    return engine_ != nullptr;
}

void YFont::SetSize(double height, double width) {
    // Cached glyphs were rendered for the old size and placed by the old ascent.
    ClearGlyphCache();
    const auto metrics = engine_ ? engine_->face.SetSize(height, width) : std::nullopt;
    if (!metrics)
        throw YException(TranslateString("Unable to accept required font size."));
    engine_->sized = true;
    ascent_ = metrics->ascent;
    descent_ = metrics->descent;
    // A face may report a height smaller than its parts: 14 with an ascent of 12 and a descent of
    // 4 becomes 16, so that lines do not overlap.
    lineHeight_ = std::max(metrics->height, ascent_ + descent_);
}

void YFont::SetSyntheticStyle(bool bold, bool italic) {
    // Only a style that the face lacks is imitated: bold and italic asked of a bold face gives a
    // slant without widening.
    const bool widen = bold && !descriptor_.bold, slant = italic && !descriptor_.italic;
    if (!engine_ || !(widen || slant))
        return;
    ClearGlyphCache();
    engine_->face.SetDistortion(widen, slant);
    descriptor_.bold |= widen;
    descriptor_.italic |= slant;
}

const YGlyph& YFont::GetGlyph(char16_t code) const {
    static const YGlyph none;
    if (!engine_ || !engine_->sized)
        return none;
    auto glyph = engine_->glyphs.find(code);
    // References into an unordered_map survive later insertions, so a returned glyph stays valid
    // until the cache is cleared.
    if (glyph == engine_->glyphs.end())
        glyph = engine_->glyphs.emplace(code, engine_->face.RenderGlyph(code, ascent_)).first;
    return glyph->second;
}

void YFont::ClearGlyphCache() {
    if (engine_)
        engine_->glyphs.clear();
}

int YFont::GetTextWidth(const YString& text) const {
    // Summed in 64 bits and capped at INT_MAX, so a very long text cannot wrap to a negative
    // width.
    int64_t width = 0;
    for (const char16_t code : text)
        width += GetAdvance(code);
    return int(std::min<int64_t>(width, INT_MAX));
}

YFont::Extent YFont::GetCharacterAtPosition(const YString& text, int x) const {
    const YPlainTextSource source(*this, text);
    Extent extent;
    for (; extent.count < text.GetLength(); ++extent.count) {
        const YTextCell cell = source.GetCell(extent.count);
        // A character that ends exactly at x still fits. With advances of 10 and x at 25 the
        // result is 2 characters and a width of 20.
        if (cell.code == u'\n' || (cell.TakesRoom() && int64_t{extent.width} + cell.advance > x))
            break;
        extent.width += cell.advance;
    }
    return extent;
}

YFont::Extent YFont::BreakLine(const YString& text, int width) const {
    const Extent fitting = GetCharacterAtPosition(text, width);
    if (fitting.count == text.GetLength())
        return fitting;
    // Back from the first character that is left over, which may itself be the break.
    const YPlainTextSource source(*this, text);
    // With "ab cd", advances of 10 and a width of 35, three characters fit in 30. The walk starts
    // at "c", whose advance was never counted, then takes the space off; if that is a break, the
    // result is 3 characters and a width of 20.
    for (int index = fitting.count, before = fitting.width; index >= 0; --index) {
        const YTextCell cell = source.GetCell(index);
        if (index < fitting.count)
            before -= cell.advance;
        if (cell.IsBreak())
            return {index + 1, before};
    }
    // Without a break the line is cut inside the word. The count is 0 when even the first
    // character is too wide, so a caller that loops must handle that.
    return fitting;
}

YFontDescriptor YFont::FindSystemFont(const YString& name, bool bold, bool italic, bool anyStyle) {
    const std::vector<YFontDescriptor> family = YSystemFonts::FindFamily(name);
    if (family.empty())
        throw YException(FormatTranslated("Font {0} was not found in the system.", name));
    for (const YFontDescriptor& face : family)
        if (face.bold == bold && face.italic == italic)
            return face;
    if (!anyStyle)
        throw YException(FormatTranslated("Font {0} was not found in the system with correct styles.", name));
    // No face has the exact style, so the first stands in, and OpenSystemFont adds what it lacks.
    return family.front();
}

void YFont::ReScanSystemFonts() {
    YSystemFonts::Scan();
}
