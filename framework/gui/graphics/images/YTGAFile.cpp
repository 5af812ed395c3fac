/*
 * Decodes TGA images from a stream into bitmaps. Read parses the fixed 18-byte header, checks it,
 * then consumes the colour map, if there is one, and the pixel data in stream order. ReadPixelData
 * returns raw bytes whether the pixels were packed or plain, and DecodePixels turns those, or the
 * map's entries, into colours. Indexed images keep the pixel bytes as indices instead. Rows are
 * turned over at the end if the file stores the bottom one first.
 */
#include "gui/graphics/images/YTGAFile.h"

#include "base/streams/YStream.h"
#include "gui/graphics/YFileContents.h"

namespace {

struct Header {
    bool colorMapped, runLengthEncoded, topRowFirst;
    int mapLength, mapEntryBits, pixelBits;
    YSize size;
};

/// Also skips the image's identification, which follows the header.
Header ReadHeader(YStream& stream) {
    constexpr int kRunLengthBit = 0x08, kTopRowFirstBit = 0x20;
    uint8_t bytes[18];
    if (stream.Read(bytes, sizeof bytes) != sizeof bytes)
        YFileContents::ThrowInvalid("No TGA header present.");
    stream.ReadBytes(bytes[0]);
    // Little-endian and signed: a stored 0x8000 or more comes out negative.
    const auto word = [&](int offset) { return int16_t(bytes[offset] | bytes[offset + 1] << 8); };
    return {.colorMapped = bytes[1] != 0,
            .runLengthEncoded = (bytes[2] & kRunLengthBit) != 0,
            .topRowFirst = (bytes[17] & kTopRowFirstBit) != 0,
            .mapLength = word(5),
            .mapEntryBits = bytes[7],
            .pixelBits = bytes[16],
            .size = {word(12), word(14)}};
}

void Require(bool headerIsSound) {
    if (!headerIsSound)
        YFileContents::ThrowInvalid("Invalid TGA header.");
}

/// The bytes of all pixels. Memory grows only as data arrive; what a packet holds beyond the last pixel is dropped.
YBytes ReadPixelData(YStream& stream, const Header& header, size_t pixelBytes) {
    // The product is taken in int, so the size must have gone through CheckImageSize first.
    const size_t total = size_t(header.size.width * header.size.height) * pixelBytes;
    if (!header.runLengthEncoded)
        return stream.ReadBytes(total);

    constexpr int kRepeatBit = 0x80;
    YBytes data;
    while (data.size() < total) {
        uint8_t packet;
        stream.ReadRequired(&packet, 1);
        const size_t start = data.size();
        // With 3-byte pixels, 0x83 means a run of four: length is 12, of which 3 bytes are stored
        // and 9 repeated. Both total and start are multiples of pixelBytes, so the cut never
        // splits a pixel.
        const size_t length = std::min((size_t(packet & ~kRepeatBit) + 1) * pixelBytes, total - start);
        const size_t stored = packet & kRepeatBit ? pixelBytes : length;
        data.resize(start + length);
        stream.ReadRequired(&data[start], int(stored));
        // Must run forwards, since each copied pixel is the source of the next.
        for (size_t i = start + stored; i < data.size(); ++i)
            data[i] = data[i - pixelBytes];
    }
    return data;
}

YColor DecodePixel(const uint8_t* bytes, size_t count) {
    switch (count) {
    case 1: return YColor::FromRGB(bytes[0], bytes[0], bytes[0]);
    case 2: {
        // Each field becomes the top bits of its channel, the one bit of alpha too.
        const int word = bytes[0] | bytes[1] << 8;
        // Pure red, 0x7C00, gives 31 << 3 = 248. Bits of higher fields land above the low eight,
        // which are all that counts here.
        return YColor::FromRGB(word >> 10 << 3, word >> 5 << 3, word << 3, word >> 15 << 7);
    }
    default: return YColor::FromRGB(bytes[2], bytes[1], bytes[0], count == 4 ? bytes[3] : 255);
    }
}

void DecodePixels(const YBytes& data, size_t pixelBytes, std::span<YColor> pixels) {
    for (size_t i = 0; i < data.size() / pixelBytes; ++i)
        pixels[i] = DecodePixel(&data[i * pixelBytes], pixelBytes);
}

} // namespace

YBitmap YTGAFile::Read(YStream& stream) {
    const Header header = ReadHeader(stream);
    YBitmap::Palette palette;
    // A negative length becomes a huge size_t and fails here too.
    if (header.colorMapped)
        Require(size_t(header.mapLength) <= palette.size() && (header.mapEntryBits == 24 || header.mapEntryBits == 32));
    YBitmap bitmap;
    if (header.size.IsEmpty())
        return bitmap;
    YFileContents::CheckImageSize(header.size);

    if (header.colorMapped) {
        const auto entryBytes = size_t(header.mapEntryBits / 8);
        // Indices beyond the end of a short map show black.
        palette.fill(YColors::Black);
        DecodePixels(stream.ReadBytes(size_t(header.mapLength) * entryBytes), entryBytes, palette);
        bitmap.CreateIndexed(header.size, palette, ReadPixelData(stream, header, 1));
    } else {
        Require(header.pixelBits % 8 == 0 && header.pixelBits >= 8 && header.pixelBits <= 32);
        const auto pixelBytes = size_t(header.pixelBits / 8);
        const YBytes data = ReadPixelData(stream, header, pixelBytes);
        bitmap.Create(header.size);
        DecodePixels(data, pixelBytes, bitmap.EditPixels());
    }
    if (!header.topRowFirst)
        bitmap.FlipVertically();
    return bitmap;
}
