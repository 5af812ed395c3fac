/*
 * Supplies the defaults and helpers that concrete streams build on. The basic operations throw
 * until a stream overrides them, while text, integers, hexadecimal digits and whole copies are
 * made from Read and Write. The default Seek works by reading and discarding. These helpers take a
 * Read that returns less than asked for as the end of the data, so an override must not return
 * short for another reason.
 */
#include "base/streams/YStream.h"

#include "base/YException.h"
#include "base/streams/YHexaStream.h"
#include "base/streams/YMemoryStream.h"
#include "base/text/YEncoding.h"
#include "base/text/YFormatter.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

constexpr int kBlockSize = 4096;

YString DecodeASCII(YByteSpan bytes) {
    return YEncoding::GetCodec({}).Decode(bytes);
}

} // namespace

YStream* YStream::GetSubstream() {
    ThrowNotImplemented("return substream");
}

void YStream::Write(const void*, int) {
    ThrowNotImplemented("write to stream");
}

int YStream::Read(void*, int) {
    ThrowNotImplemented("read from stream");
}

int64_t YStream::GetPosition() {
    ThrowNotImplemented("get stream position");
}

void YStream::Flush() {
    ThrowNotImplemented("flush stream");
}

bool YStream::IsEnd() {
    ThrowNotImplemented("end of stream test");
}

void YStream::Truncate() {
    ThrowNotImplemented("truncate stream");
}

int64_t YStream::GetSize() {
    ThrowNotImplemented("stream size detection");
}

void YStream::WriteZeros(int count) {
    constexpr int zeroCount = 1024;
    const uint8_t zeros[zeroCount] = {};
    // A count of 2500 goes out as 1024, 1024 and 452.
    for (; count > 0; count -= zeroCount)
        Write(zeros, std::min(count, zeroCount));
}

YLineStatus YStream::ReadTextLine(char* buffer, int size) {
    return ReadLineBytes(buffer, size, true);
}

YLineStatus YStream::ReadLineBytes(char* buffer, int size, bool zeroEndsLine) {
    // Stands unless the loop breaks: the buffer filled up before a line end was seen.
    YLineStatus status = YLineStatus::BufferFull;
    int length = 0;
    // One place is kept for the terminator. With size 5, "abcd\n" stores four characters and
    // returns BufferFull; the next call meets only the line feed and returns Complete with an
    // empty text.
    while (length < size - 1) {
        char c = 0;
        if (Read(&c, 1) < 1) {
            status = length > 0 ? YLineStatus::Complete : YLineStatus::End;
            break;
        }
        if (c == '\n' || (c == '\0' && zeroEndsLine)) {
            status = YLineStatus::Complete;
            break;
        }
        if (c != '\r')
            buffer[length++] = c;
    }
    if (size > 0)
        buffer[length] = '\0';
    return status;
}

void YStream::WriteText(const YString& text) {
    const std::string bytes = text.ToUTF8();
    Write(bytes.data(), int(bytes.size()));
}

void YStream::WriteTextLine(const YString& text) {
    WriteText(text);
    Write("\n", 1);
}

int64_t YStream::GetSeekTarget(int64_t offset, YSeekOrigin origin) {
    // Offsets may come from a file; nothing is this large, and the sums below cannot overflow.
    offset = std::clamp(offset, INT64_MIN / 2, INT64_MAX / 2);
    switch (origin) {
    case YSeekOrigin::Start: return offset;
    case YSeekOrigin::Current: return GetPosition() + offset;
    case YSeekOrigin::End: return GetSize() + offset;
    }
    throw YException("Invalid seek origin.", YErrorCode::BadArgument);
}

void YStream::Seek(int64_t offset, YSeekOrigin origin) {
    int64_t distance = offset;
    // A relative distance needs no GetPosition, so a stream without one can still skip forwards.
    if (origin != YSeekOrigin::Current) {
        distance = GetSeekTarget(offset, origin);
        distance -= GetPosition();
    }
    if (distance < 0)
        ThrowNotImplemented("backward seek in a stream");
    uint8_t discarded[1024];
    while (distance > 0) {
        const int count = int(std::min<int64_t>(distance, sizeof discarded));
        // Seeking past the end stops there without an error.
        if (Read(discarded, count) < count)
            return;
        distance -= count;
    }
}

void YStream::WriteBytes(YByteSpan bytes) {
    while (!bytes.empty()) {
        const size_t count = std::min<size_t>(bytes.size(), INT_MAX);
        Write(bytes.data(), int(count));
        bytes = bytes.subspan(count);
    }
}

void YStream::ThrowDataMissing() {
    throw YException(TranslateString("Could not read required data from stream."), YErrorCode::StreamIO);
}

void YStream::ReadRequired(void* buffer, int count) {
    if (Read(buffer, count) != count)
        ThrowDataMissing();
}

YBytes YStream::ReadBytes(size_t count) {
    constexpr size_t step = 1 << 16;
    YBytes bytes;
    // A count of 150000 is read as 65536, 65536 and 18928 bytes, and a count far beyond the data
    // throws at the first step that falls short.
    while (bytes.size() < count) {
        const size_t done = bytes.size(), next = std::min(count - done, step);
        bytes.resize(done + next);
        ReadRequired(bytes.data() + done, int(next));
    }
    return bytes;
}

YBytes YStream::ReadToEnd() {
    YMemoryStream memory;
    CopyTo(memory);
    return memory.TakeBuffer();
}

void YStream::CopyTo(YStream& target) {
    uint8_t block[kBlockSize];
    // A short block ends the loop. When the data fills its blocks exactly, a further read returns
    // nothing and ends it: 8192 bytes take three reads.
    for (int count = kBlockSize; count == kBlockSize;) {
        count = Read(block, kBlockSize);
        if (count > 0)
            target.Write(block, count);
    }
}

uint32_t YStream::ReadUInt32() {
    uint8_t b[4];
    ReadRequired(b, sizeof b);
    // The cast keeps the top byte from being shifted into the sign bit of an int. The bytes 78 56
    // 34 12 give 0x12345678.
    return b[0] | b[1] << 8 | b[2] << 16 | uint32_t(b[3]) << 24;
}

void YStream::WriteUInt32(uint32_t value) {
    const uint8_t bytes[] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
    WriteBytes(bytes);
}

void YStream::WriteCountedText(const YString& text) {
    const std::string bytes = text.ToUTF8();
    // The limit counts bytes, not characters, and is the most that the header can hold. A text of
    // 300 bytes gets the header 2C 01.
    const int count = int(std::min<size_t>(bytes.size(), UINT16_MAX));
    const uint8_t header[] = {uint8_t(count), uint8_t(count >> 8)};
    WriteBytes(header);
    Write(bytes.data(), count);
}

YString YStream::ToHexString(bool fromStart) {
    if (fromStart)
        Seek(0);
    YMemoryStream digits;
    YHexaStream encoder(digits);
    CopyTo(encoder);
    // GetBuffer returns the digits from the start, though writing has left the position at their
    // end.
    return DecodeASCII(digits.GetBuffer());
}

void YStream::WriteHexString(const YString& digits) {
    // Any other character becomes one that is no digit either.
    YBytes characters(size_t(digits.GetLength()));
    // A plain cast would keep only the low byte and turn U+0141 into 0x41, the digit A.
    std::ranges::transform(digits.View(), characters.begin(), [](char16_t c) { return uint8_t(c < 0x80 ? c : '?'); });
    YMemoryStream source(std::move(characters));
    YHexaStream(source).CopyTo(*this);
}

YString YStream::ToText(bool fromStart) {
    if (fromStart)
        Seek(0);
    YBytes bytes = ReadToEnd();
    // Must come before control characters are removed, or texts separated by zero bytes would run
    // together.
    std::ranges::replace(bytes, uint8_t(0), uint8_t('\n'));
    return DecodeASCII(bytes).RemoveControlCharacters();
}

bool YStream::TryReadLine(YString& line) {
    line.Clear();
    char buffer[256];
    YLineStatus status = YLineStatus::BufferFull;
    while (status == YLineStatus::BufferFull) {
        status = ReadTextLine(buffer, sizeof buffer);
        line += DecodeASCII({reinterpret_cast<const uint8_t*>(buffer), std::strlen(buffer)});
    }
    // Data that ends after exactly 255 characters gives BufferFull, then End; the text already
    // gathered still makes it a line.
    return status != YLineStatus::End || !line.IsEmpty();
}

YString YStream::ReadLine() {
    YString line;
    if (!TryReadLine(line))
        throw YException(TranslateString("Could not load a line from stream."), YErrorCode::StreamIO);
    return line;
}
