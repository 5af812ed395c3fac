/*
 * Opens a font with FreeType from a file stream or from memory, describes it, sizes it and renders
 * single glyphs into masks. The constructors differ in how they supply the bytes and then meet in
 * one opening step. Size and distortion are state of the open face and affect the glyphs rendered
 * afterwards, so they have to be set first. Rendering goes through the face's single glyph slot,
 * whose contents are copied out before the next glyph replaces them.
 */
#include "gui/graphics/fonts/YFontFace.h"

#include "base/YException.h"
#include "base/streams/YStdFileStream.h"
#include "gui/graphics/YFileContents.h"

#include <cmath>

namespace {

/// FreeType's sizes and distances are in 64ths of a pixel.
constexpr int kSubpixels = 64;
/// Bounds the memory that one glyph can take.
constexpr double kMaxSize = 2048;

/// A count of 0 asks only to seek, and then 0 means success.
unsigned long ReadFontFile(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    if (count == 0)
        return offset > stream->size;
    return GuardEntry("YFontFace::ReadFontFile", [&] {
        auto& file = *static_cast<YStdFileStream*>(stream->descriptor.pointer);
        file.Seek(int64_t(offset));
        // FreeType treats a count smaller than the requested one as a failed read.
        return static_cast<unsigned long>(file.Read(buffer, int(count)));
    });
}

} // namespace

YFontFace::YFontFace(const YString& path) : file_(std::make_unique<YStdFileStream>(path)) {
    fileAccess_.size = static_cast<unsigned long>(file_->GetSize());
    // FreeType keeps using this record and the stream behind it after opening, which is why both
    // are members and the face cannot be copied.
    fileAccess_.descriptor.pointer = file_.get();
    fileAccess_.read = ReadFontFile;
    Open({.flags = FT_OPEN_STREAM, .stream = &fileAccess_});
}

YFontFace::YFontFace(std::span<const uint8_t> data) {
    OpenMemory(data);
}

YFontFace::YFontFace(std::vector<uint8_t> data) : data_(std::move(data)) {
    // Must be the member: the parameter of nearly the same name has been moved from.
    OpenMemory(data_);
}

YFontFace::~YFontFace() {
    // Also closes the face. It runs before the members are destroyed, so the stream or data is
    // still there while FreeType lets go of it.
    FT_Done_FreeType(library_);
}

void YFontFace::OpenMemory(std::span<const uint8_t> data) {
    Open({.flags = FT_OPEN_MEMORY, .memory_base = data.data(), .memory_size = FT_Long(data.size())});
}

void YFontFace::Open(const FT_Open_Args& source) {
    if (FT_Init_FreeType(&library_))
        throw std::bad_alloc();
    if (const FT_Error error = FT_Open_Face(library_, &source, 0, &face_)) {
        // A constructor that throws never reaches the destructor, so the library has to be
        // released here.
        FT_Done_FreeType(library_);
        YFileContents::ThrowInvalid(error == FT_Err_Unknown_File_Format ? "Unknown font file format."
                                                                        : "Invalid font file format.");
    }
}

YFontDescriptor YFontFace::Describe() const {
    YFontDescriptor descriptor{.path = file_ ? file_->GetFileName() : YString(),
                               .name = face_->family_name,
                               .bold = (face_->style_flags & FT_STYLE_FLAG_BOLD) != 0,
                               .italic = (face_->style_flags & FT_STYLE_FLAG_ITALIC) != 0};
    const YString style = face_->style_name;
    const auto isStyle = [&](const char* name) { return style.EqualsNoCase(name); };
    // Other styles become part of the name: family "Foo" with style "Light" is listed as "Foo
    // Light", while "Foo" with "Bold" stays "Foo" and is told apart by its flag.
    if (std::ranges::none_of(std::initializer_list<const char*>{"", "regular", "italic", "bold"}, isStyle))
        descriptor.name += " " + style;
    return descriptor;
}

std::optional<YFontFace::Metrics> YFontFace::SetSize(double height, double width) {
    // Written as a negated test so that NaN, for which each comparison is false, is refused too.
    if (!(std::abs(height) <= kMaxSize && std::abs(width) <= kMaxSize))
        return {};
    // Sizes that are not negative may be fractional: 12.5 becomes 800 subpixels, and a resolution
    // of 0 means 72 dpi, where a point is a pixel. If either is negative, both are taken as whole
    // pixels without their sign.
    const FT_Error error =
        height >= 0 && width >= 0
            ? FT_Set_Char_Size(face_, FT_F26Dot6(width * kSubpixels), FT_F26Dot6(height * kSubpixels), 0, 0)
            : FT_Set_Pixel_Sizes(face_, FT_UInt(std::abs(width)), FT_UInt(std::abs(height)));
    const FT_Size_Metrics& size = face_->size->metrics;
    if (error || size.height <= 0)
        return {};
    // FreeType gives the descender as a negative distance below the baseline; the sign is turned
    // so that `descent` is positive.
    return Metrics{int(size.ascender / kSubpixels), -int(size.descender / kSubpixels), int(size.height / kSubpixels)};
}

void YFontFace::SetDistortion(bool widen, bool slant) {
    constexpr FT_Fixed kOne = 0x10000, kQuarter = kOne / 4;
    // In 16.16 fixed point, `xx` of 1.25 widens by a quarter, and `xy` of 0.25 moves a point 8
    // pixels above the baseline 2 to the right.
    FT_Matrix matrix{.xx = widen ? kOne + kQuarter : kOne, .xy = slant ? kQuarter : 0, .yx = 0, .yy = kOne};
    FT_Set_Transform(face_, &matrix, nullptr);
}

YGlyph YFontFace::RenderGlyph(char16_t code, int ascent) {
    // Few faces have a tab, and one without width would join the words around it.
    const FT_UInt index = FT_Get_Char_Index(face_, code == u'\t' ? u' ' : code);
    // Index 0 is the face's "missing glyph" picture; an empty glyph is returned instead of it.
    if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_NO_BITMAP))
        return {};
    const FT_GlyphSlot slot = face_->glyph;
    // `bitmap_top` counts upwards from the baseline, while `top` counts down from the top of the
    // line: with an ascent of 12 and a `bitmap_top` of 9 the image starts in row 3.
    YGlyph glyph{.advanceX = int(slot->advance.x / kSubpixels),
                 .advanceY = int(slot->advance.y / kSubpixels),
                 .left = slot->bitmap_left,
                 .top = ascent - slot->bitmap_top};

    // A face that has only bitmaps gives them in its own format, whatever is asked for.
    const FT_Bitmap& image = slot->bitmap;
    const bool oneBit = image.pixel_mode == FT_PIXEL_MODE_MONO;
    // An image in another pixel format is left out, but the advances are kept, so the text keeps
    // its spacing.
    if (!oneBit && image.pixel_mode != FT_PIXEL_MODE_GRAY)
        return glyph;
    glyph.mask.SetSize({int(image.width), int(image.rows)});
    for (int y = 0; y < glyph.mask.GetHeight(); ++y) {
        // Rows are `pitch` bytes apart, which can be more than the pixels fill. In one-bit rows
        // the leftmost pixel is the highest bit: x = 10 is in byte 1, shifted right by 5.
        const uint8_t* row = image.buffer + y * image.pitch;
        for (int x = 0; x < glyph.mask.GetWidth(); ++x)
            glyph.mask.SetValue(x, y, oneBit ? uint8_t((row[x / 8] >> (7 - x % 8) & 1) * 255) : row[x]);
    }
    glyph.mask.BuildSpanList();
    return glyph;
}
