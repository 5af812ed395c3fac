/*
 * Computes the digest over 64-byte blocks that the base class collects. Write also counts the
 * bytes, Finish appends the padding and the count through the same Write, and WriteDigest then
 * gives out the four state words. Reset must come before another message, because the state
 * carries on from block to block.
 */
#include "base/streams/YMD5Stream.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int kMD5BlockSize = 64;

/// floor(2^32 |sin(i + 1)|)
constexpr uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

} // namespace

YMD5Stream::YMD5Stream() : YHashStream(kMD5BlockSize) {
    // The base constructor sets only the block size; the starting state comes from here.
    Reset();
}

void YMD5Stream::Reset() {
    YHashStream::Reset();
    state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    length_ = 0;
}

void YMD5Stream::Write(const void* data, int count) {
    YHashStream::Write(data, count);
    length_ += uint64_t(std::max(count, 0));
}

void YMD5Stream::Finish() {
    // Taken before the padding, because the writes below raise length_ too.
    const uint64_t bits = 8 * length_;
    Write("\x80", 1);
    // Leaves 8 bytes of the last block for the bit count. After a 3-byte message length_ is 4
    // here, so 52 zeros follow: 4 + 52 + 8 = 64. A 60-byte message takes 59 zeros and fills a
    // second block.
    WriteZeros(int((0 - length_ - sizeof bits) % kMD5BlockSize));
    WriteUInt32(uint32_t(bits));
    WriteUInt32(uint32_t(bits >> 32));
}

void YMD5Stream::WriteDigest(YStream& target) const {
    for (const uint32_t word : state_)
        target.WriteUInt32(word);
}

void YMD5Stream::TransformBlock(YByteSpan block) {
    uint32_t words[16] = {};
    for (size_t i = 0; i < kMD5BlockSize; ++i)
        words[i / 4] |= uint32_t(block[i]) << 8 * (i % 4);

    auto [a, b, c, d] = state_;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        uint32_t sum = a + kSines[step];
        switch (round) {
        case 0: sum += ((b & c) | (~b & d)) + words[step]; break;
        case 1: sum += ((d & b) | (~d & c)) + words[(5 * step + 1) % 16]; break;
        case 2: sum += (b ^ c ^ d) + words[(3 * step + 5) % 16]; break;
        default: sum += (c ^ (b | ~d)) + words[7 * step % 16]; break;
        }
        // The order matters: each value moves on before it is overwritten, and b still holds its
        // old value when the rotated sum is added.
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kRotations[round][step % 4]);
    }
    state_ = {state_[0] + a, state_[1] + b, state_[2] + c, state_[3] + d};
}
