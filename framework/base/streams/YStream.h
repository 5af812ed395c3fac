#pragma once

#include "base/text/YString.h"

#include <cstdint>
#include <span>
#include <vector>

using YBytes = std::vector<uint8_t>;
using YByteSpan = std::span<const uint8_t>;

enum class YSeekOrigin { Start, Current, End };

enum class YLineStatus {
    Complete,   ///< A line end was met, or the data ended after at least one character.
    BufferFull, ///< The rest of the line, or only its line end, is still unread.
    End,        ///< The data ended before any character.
};

/// A stream of bytes, used by one thread at a time. A stream overrides what it can do; any other operation throws a
/// "not implemented" `YException`. A filter never owns the stream that it wraps.
class YStream {
public:
    YStream() = default;
    YStream(const YStream&) = delete;
    YStream& operator=(const YStream&) = delete;
    virtual ~YStream() = default;

    /// The stream that this one filters.
    virtual YStream* GetSubstream();
    virtual void Write(const void* data, int count);
    virtual void WriteZeros(int count);
    /// Returns the number of bytes read; fewer than `count` means the end of the data and is no error.
    virtual int Read(void* buffer, int count);
    /// Stores at most `size - 1` bytes and a terminator. Carriage returns are dropped.
    virtual YLineStatus ReadTextLine(char* buffer, int size);
    /// Writes UTF-8 without a terminator.
    virtual void WriteText(const YString& text);
    virtual void WriteTextLine(const YString& text);
    /// Unless overridden, moves forwards only, by reading.
    virtual void Seek(int64_t offset, YSeekOrigin origin = YSeekOrigin::Start);
    virtual int64_t GetPosition();
    virtual void Flush();
    virtual bool IsEnd();
    /// Cuts the data at the current position.
    virtual void Truncate();
    virtual int64_t GetSize();
    virtual bool IsOpen() const { return true; }

    void WriteBytes(YByteSpan bytes);
    /// Throws unless all `count` bytes arrive.
    void ReadRequired(void* buffer, int count);
    /// As `ReadRequired`, for a count that comes from outside: memory grows only as the bytes really arrive.
    YBytes ReadBytes(size_t count);
    YBytes ReadToEnd();
    /// Copies the rest of this stream.
    void CopyTo(YStream& target);

    /// Little-endian.
    uint32_t ReadUInt32();
    void WriteUInt32(uint32_t value);
    /// Writes a little-endian 16-bit byte count, then that much of the text's UTF-8 form.
    void WriteCountedText(const YString& text);

    /// The rest of the stream as upper-case hexadecimal digits.
    YString ToHexString(bool fromStart);
    /// An unpaired last digit is ignored.
    void WriteHexString(const YString& digits);
    /// The rest of the stream as ASCII text: zero bytes become line feeds, and other control characters but tabs go.
    YString ToText(bool fromStart);
    /// Reads a line of ASCII text; false at the end of the data. For other text use a `YTextReader`.
    bool TryReadLine(YString& line);
    /// Throws at the end of the data.
    YString ReadLine();

protected:
    [[noreturn]] static void ThrowDataMissing();
    YLineStatus ReadLineBytes(char* buffer, int size, bool zeroEndsLine);
    /// The position that a seek asks for.
    int64_t GetSeekTarget(int64_t offset, YSeekOrigin origin);
};
