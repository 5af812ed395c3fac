/*
 * Decodes mutated PNG data and, when it is accepted, saves the bitmap and loads it again. Any
 * pixel that differs after this round trip aborts; a refusal by exception is a normal result.
 */
#include "base/YException.h"
#include "base/streams/YMemoryStream.h"
#include "gui/graphics/YBitmap.h"

#include <zlib.h>

#include <cstdlib>

namespace {

/// Without this, hardly a mutation would get past its chunk's checksum.
void MendChecksums(YBytes& file) {
    constexpr size_t kSignature = 8, kFraming = 12;
    for (size_t chunk = kSignature; chunk + kFraming <= file.size();) {
        size_t length = 0;
        for (size_t i = 0; i < 4; ++i)
            length = length << 8 | file[chunk + i];
        // The loop condition keeps this subtraction from wrapping around, and a chunk longer than
        // the rest of the file ends the mending.
        if (length > file.size() - chunk - kFraming)
            return;
        const uLong checksum = crc32(0, &file[chunk + 4], uInt(length + 4));
        chunk += kFraming + length;
        // The chunk offset is already at the next chunk, so the lowest checksum byte lands just
        // before it, in big-endian order.
        for (size_t i = 0; i < 4; ++i)
            file[chunk - 1 - i] = uint8_t(checksum >> 8 * i);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    YBytes file(data, data + size);
    MendChecksums(file);
    YMemoryStream stream(std::move(file));
    YBitmap bitmap, copy;
    try {
        bitmap.LoadPNG(stream);
    } catch (const YException&) {
        return 0;
    }
    YMemoryStream saved;
    bitmap.SavePNG(saved);
    copy.LoadFromMemory(saved.GetBuffer());
    if (!std::ranges::equal(bitmap.GetPixels(), copy.GetPixels()))
        std::abort();
    return 0;
}
