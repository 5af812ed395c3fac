/*
 * Reads and writes PNG images through libpng, with a stream as source or target. A codec object
 * owns libpng's state, and libpng calls that may fail run inside its guarded steps, where an error
 * becomes an exception. Reading takes the header, checks the size, then chooses between an indexed
 * bitmap, for palettes and opaque grey, and a four-byte color bitmap. Writing sets header and
 * palette, then sends the rows and the closing chunk. Objects that own memory are created between
 * the guarded steps, not within them.
 */
#include "gui/graphics/images/YPNGFile.h"

#include "base/YException.h"
#include "base/streams/YStream.h"
#include "base/text/YTranslation.h"
#include "gui/graphics/YFileContents.h"

#include <png.h>

#include <bit>

static_assert(std::endian::native == std::endian::little, "libpng fills pixels as the bytes blue, green, red, alpha");

namespace {

[[noreturn]] void Fail(const char* message) {
    throw YException(TranslateString(message));
}

/// Owns libpng's state for one file, and turns its long jumps into exceptions.
class Codec {
public:
    enum class Mode { Read, Write };

    Codec(YStream& stream, Mode mode) : stream_(stream), mode_(mode) {
        const auto create = mode == Mode::Read ? png_create_read_struct : png_create_write_struct;
        png = create(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
        if (!png)
            Fail("Could not initialize libpng.");
        info = png_create_info_struct(png);
        if (!info) {
            // The destructor does not run when the constructor throws, so the read or write
            // structure is released by hand.
            Destroy();
            Fail("Could not initialize libpng info structure.");
        }
        if (mode == Mode::Read)
            png_set_read_fn(png, this, OnRead);
        else
            png_set_write_fn(png, this, OnWrite, OnFlush);
    }
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;
    ~Codec() { Destroy(); }

    /// Calls into libpng. An error jumps out of `steps`, which must therefore hold nothing with a destructor.
    template <class Steps>
    void Run(Steps steps) {
        if (TryRun(png, steps))
            return;
        // The stream's own exception tells more than the general message, so it goes first.
        if (streamFailure_)
            std::rethrow_exception(streamFailure_);
        Fail("Error loading a PNG file.");
    }

    png_structp png = nullptr;
    png_infop info = nullptr;

private:
    template <class Steps>
    static bool TryRun(png_structp png, Steps& steps) {
        // Returns 0 when the jump point is set and 1 when `png_longjmp` comes back to it. The jump
        // is valid only while this function is still active, so each `Run` sets a new one.
        if (setjmp(png_jmpbuf(png)))
            return false;
        steps();
        return true;
    }

    void Destroy() {
        // Copes with `info` still being null, as it is when creating it failed.
        if (mode_ == Mode::Read)
            png_destroy_read_struct(&png, &info, nullptr);
        else
            png_destroy_write_struct(&png, &info);
    }

    /// The stream's exceptions must not pass through libpng; they are kept until it has returned.
    template <class Action>
    static void UseStream(png_structp png, Action action) {
        Codec& codec = *static_cast<Codec*>(png_get_io_ptr(png));
        try {
            action(codec.stream_);
            return;
        } catch (...) {
            codec.streamFailure_ = std::current_exception();
        }
        // Raised after the handler has ended: a jump out of the `catch` block would skip the
        // release of the caught exception.
        png_error(png, "stream error");
    }

    static void OnRead(png_structp png, png_bytep data, size_t size) {
        int count = 0;
        UseStream(png, [&](YStream& stream) { count = stream.Read(data, int(size)); });
        // libpng expects exactly `size` bytes, so a truncated file ends here instead of being
        // decoded from a partly filled buffer.
        if (size_t(count) != size)
            png_error(png, "read error");
    }
    static void OnWrite(png_structp png, png_bytep data, size_t size) {
        UseStream(png, [&](YStream& stream) { stream.Write(data, int(size)); });
    }
    static void OnFlush(png_structp png) {
        UseStream(png, [](YStream& stream) { stream.Flush(); });
    }
    // libpng's own handlers would write to the host's console.
    static void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void OnWarning(png_structp, png_const_charp) {}

    YStream& stream_;
    Mode mode_;
    std::exception_ptr streamFailure_;
};

/// Reads all passes of the image, with the conversions that have been set, into rows of `rowBytes`.
void ReadRows(Codec& codec, void* pixels, size_t rowBytes, int height) {
    codec.Run([&] {
        // Must come before `png_read_update_info`, which fixes the conversions and the row length
        // that is compared below.
        const int passes = png_set_interlace_handling(codec.png);
        png_read_update_info(codec.png, codec.info);
        // The caller sized its buffer by `rowBytes`; a longer row would be written past its end.
        if (png_get_rowbytes(codec.png, codec.info) != rowBytes)
            png_error(codec.png, "unexpected row length");
        // An interlaced image takes 7 passes over the same rows, each adding pixels to what the
        // earlier ones left; other images take 1.
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < height; ++y)
                png_read_row(codec.png, static_cast<png_bytep>(pixels) + size_t(y) * rowBytes, nullptr);
    });
}

// Maps each index to the grey of the same level, so that grey samples can serve as indices
// unchanged.
YBitmap::Palette MakeGreyPalette() {
    YBitmap::Palette palette;
    for (int level = 0; level < int(palette.size()); ++level)
        palette[size_t(level)] = YColor::FromRGB(level, level, level);
    return palette;
}

YBitmap::Palette GetPalette(const Codec& codec) {
    png_colorp colors = nullptr;
    png_bytep alphas = nullptr;
    int colorCount = 0, alphaCount = 0;
    YBitmap::Palette palette;
    if (!png_get_PLTE(codec.png, codec.info, &colors, &colorCount) || colorCount > int(palette.size()))
        Fail("Error loading PNG palette.");
    // `alphaCount` stays 0 when the file has no transparency chunk. The chunk may also be shorter
    // than the palette, and the remaining colors are opaque.
    png_get_tRNS(codec.png, codec.info, &alphas, &alphaCount, nullptr);
    // Indices beyond the file's colors show as black.
    palette.fill(YColors::Black);
    for (int i = 0; i < colorCount; ++i)
        palette[size_t(i)] =
            YColor::FromRGB(colors[i].red, colors[i].green, colors[i].blue, i < alphaCount ? alphas[i] : 255);
    return palette;
}

void SetPalette(const Codec& codec, std::span<const YColor> palette) {
    png_color colors[PNG_MAX_PALETTE_LENGTH];
    png_byte alphas[PNG_MAX_PALETTE_LENGTH];
    for (size_t i = 0; i < palette.size(); ++i) {
        colors[i] = {png_byte(palette[i].Red()), png_byte(palette[i].Green()), png_byte(palette[i].Blue())};
        alphas[i] = png_byte(palette[i].Alpha());
    }
    png_set_PLTE(codec.png, codec.info, colors, int(palette.size()));
    // The transparency chunk is left out when each color is opaque.
    if (std::ranges::any_of(palette, [](YColor color) { return color.Alpha() != 255; }))
        png_set_tRNS(codec.png, codec.info, alphas, int(palette.size()), nullptr);
}

} // namespace

bool YPNGFile::HasSignature(std::span<const uint8_t> data) {
    constexpr size_t kLength = 8;
    // The length is tested first because `png_sig_cmp` reads all 8 bytes.
    return data.size() >= kLength && png_sig_cmp(data.data(), 0, kLength) == 0;
}

YBitmap YPNGFile::Read(YStream& stream) {
    Codec codec(stream, Codec::Mode::Read);
    const png_structp png = codec.png;
    codec.Run([&] {
        // Text and profile chunks are of no use here, and can inflate to any size.
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_read_info(png, codec.info);
        png_set_scale_16(png); // Rounds, where stripping the low byte would truncate.
    });
    const YSize size{int(png_get_image_width(png, codec.info)), int(png_get_image_height(png, codec.info))};
    // Comes before the pixel buffers are allocated, since the size is whatever the file's header
    // claims.
    YFileContents::CheckImageSize(size);

    const int type = png_get_color_type(png, codec.info);
    // Grey with a transparent level is excluded, because the grey palette has no place for it; the
    // color branch turns that level into alpha.
    const bool opaqueGrey = type == PNG_COLOR_TYPE_GRAY && !png_get_valid(png, codec.info, PNG_INFO_tRNS);
    YBitmap bitmap;
    if (opaqueGrey || type == PNG_COLOR_TYPE_PALETTE) {
        const YBitmap::Palette palette = opaqueGrey ? MakeGreyPalette() : GetPalette(codec);
        // Both give one byte per pixel but differ in value: a 2-bit sample of 2 is scaled to 170
        // as grey, and stays 2 as an index into the palette.
        codec.Run([&] { opaqueGrey ? png_set_expand_gray_1_2_4_to_8(png) : png_set_packing(png); });
        std::vector<uint8_t> indices(size_t(size.width * size.height));
        ReadRows(codec, indices.data(), size_t(size.width), size.height);
        bitmap.CreateIndexed(size, palette, std::move(indices));
    } else {
        codec.Run([&] {
            // Together these turn the remaining formats into blue, green, red, alpha. Expanding
            // makes alpha from a transparency chunk, and the filler adds an opaque 0xFF where the
            // image has no alpha.
            png_set_expand(png);
            png_set_gray_to_rgb(png);
            png_set_bgr(png);
            png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        });
        bitmap.Create(size);
        ReadRows(codec, bitmap.EditPixels().data(), size_t(size.width) * sizeof(YColor), size.height);
    }
    return bitmap;
}

void YPNGFile::Write(YStream& stream, const YBitmap& bitmap) {
    // Tested before the codec exists, so nothing has been written to the stream when this throws.
    if (bitmap.IsEmpty())
        Fail("Empty image cannot be saved to PNG.");
    Codec codec(stream, Codec::Mode::Write);
    codec.Run([&] {
        constexpr int kBestCompression = 9, kBitsPerSample = 8;
        const png_structp png = codec.png;
        const bool indexed = bitmap.IsIndexed();
        png_set_compression_level(png, kBestCompression);
        png_set_IHDR(png, codec.info, png_uint_32(bitmap.GetWidth()), png_uint_32(bitmap.GetHeight()), kBitsPerSample,
                     indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // The palette has to be set before `png_write_info`, which writes the chunks that precede
        // the pixels. Color rows are passed as they lie in memory, and libpng swaps blue and red.
        if (indexed)
            SetPalette(codec, bitmap.GetPalette());
        else
            png_set_bgr(png);
        png_write_info(png, codec.info);
        for (int y = 0; y < bitmap.GetHeight(); ++y)
            png_write_row(png, indexed ? &bitmap.GetIndices()[size_t(y * bitmap.GetWidth())]
                                       : reinterpret_cast<png_const_bytep>(bitmap.GetRow(y)));
        // Writes the closing chunk, without which the file would be incomplete.
        png_write_end(png, codec.info);
    });
}
