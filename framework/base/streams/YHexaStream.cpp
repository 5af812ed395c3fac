/*
 * Turns bytes into pairs of hexadecimal digits on the way to the inner stream and back, through a
 * local buffer, so nothing is held between calls.
 */
#include "base/streams/YHexaStream.h"

#include "base/text/YNumberText.h"

#include <algorithm>

namespace {
constexpr int kChunkSize = 128;
}

void YHexaStream::Write(const void* data, int count) {
    constexpr char digits[] = "0123456789ABCDEF";
    const auto* bytes = static_cast<const uint8_t*>(data);
    char text[2 * kChunkSize];
    while (count > 0) {
        const int chunk = std::min(count, kChunkSize);
        for (int i = 0; i < chunk; ++i, ++bytes) {
            text[2 * i] = digits[*bytes >> 4];
            text[2 * i + 1] = digits[*bytes & 15];
        }
        inner_.Write(text, 2 * chunk);
        count -= chunk;
    }
}

int YHexaStream::Read(void* buffer, int count) {
    auto* bytes = static_cast<uint8_t*>(buffer);
    uint8_t text[2 * kChunkSize];
    int total = 0;
    while (total < count) {
        const int chunk = std::min(count - total, kChunkSize);
        // Halving drops an odd digit: "4A7" yields one byte, 0x4A, though all three characters
        // have been consumed.
        const int received = inner_.Read(text, 2 * chunk) / 2;
        for (int i = 0; i < received; ++i)
            bytes[total++] = uint8_t(HexDigitValue(text[2 * i]) << 4 | HexDigitValue(text[2 * i + 1]));
        // Fewer pairs than asked for mean that the inner data has ended.
        if (received < chunk)
            break;
    }
    return total;
}
