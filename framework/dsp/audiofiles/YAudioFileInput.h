#pragma once

#include "base/streams/YStream.h"
#include "dsp/audiofiles/YAudioData.h"

#include <string>

/// Throws the YException of a damaged or unsupported audio file.
[[noreturn]] void ThrowInvalidAudioFile(const char* problem);

/// Reads the fields of an audio file, and never past its end. Where an operation takes a `problem`, that is what the
/// exception says if the file ends too soon; without one the stream words it.
class YAudioFileInput {
public:
    enum class ByteOrder { Little, Big };

    YAudioFileInput(YStream& stream, ByteOrder order);

    int64_t GetRemaining() const { return size_ - stream_.GetPosition(); }
    void Require(int64_t count, const char* problem) const;
    /// Stops at the end of the file.
    void Skip(int64_t count);
    /// RIFF and IFF chunks are padded to an even length.
    void SkipChunk(uint32_t length, uint32_t alreadyRead = 0) { Skip(int64_t{length} + length % 2 - alreadyRead); }

    /// An unsigned number of 1 to 4 bytes.
    uint32_t ReadNumber(int size, const char* problem = nullptr);
    std::string ReadTag(const char* problem = nullptr);
    /// Up to `count` bytes, which stay unread.
    std::string Peek(int count);
    /// Checks the format and the length before it allocates.
    YAudioData ReadInterleaved(int64_t byteCount, int channels, double rate, YAudioData::Encoding encoding,
                               const char* problem);

private:
    YStream& stream_;
    ByteOrder order_;
    int64_t size_;
};
