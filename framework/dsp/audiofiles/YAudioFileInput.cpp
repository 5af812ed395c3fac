/*
 * Reads numbers, tags and blocks of samples from a stream, and measures what is left against the
 * size the stream had at construction. The caller walks the header in order, since each read moves
 * the shared stream position, and then hands the sample block to ReadInterleaved.
 */
#include "dsp/audiofiles/YAudioFileInput.h"

#include "base/YException.h"

#include <algorithm>

void ThrowInvalidAudioFile(const char* problem) {
    throw YException(YString("Invalid file contents. ") + problem, YErrorCode::StreamIO);
}

YAudioFileInput::YAudioFileInput(YStream& stream, ByteOrder order)
    : stream_(stream), order_(order), size_(stream.GetSize()) {}

void YAudioFileInput::Require(int64_t count, const char* problem) const {
    if (problem && (count < 0 || count > GetRemaining()))
        ThrowInvalidAudioFile(problem);
}

void YAudioFileInput::Skip(int64_t count) {
    stream_.Seek(std::min(count, GetRemaining()), YSeekOrigin::Current);
}

uint32_t YAudioFileInput::ReadNumber(int size, const char* problem) {
    Require(size, problem);
    uint8_t bytes[4];
    stream_.ReadRequired(bytes, size);
    uint32_t number = 0;
    // Takes the most significant byte first: the little-endian bytes 44 AC give 0xAC44, which is
    // 44100.
    for (int i = 0; i < size; ++i)
        number = number << 8 | bytes[order_ == ByteOrder::Big ? i : size - 1 - i];
    return number;
}

std::string YAudioFileInput::ReadTag(const char* problem) {
    Require(4, problem);
    std::string tag(4, '\0');
    stream_.ReadRequired(tag.data(), 4);
    return tag;
}

std::string YAudioFileInput::Peek(int count) {
    std::string bytes(static_cast<size_t>(count), '\0');
    const int read = stream_.Read(bytes.data(), count);
    // Near the end fewer bytes may arrive, so it goes back by the number actually read.
    stream_.Seek(-read, YSeekOrigin::Current);
    bytes.resize(static_cast<size_t>(read));
    return bytes;
}

YAudioData YAudioFileInput::ReadInterleaved(int64_t byteCount, int channels, double rate, YAudioData::Encoding encoding,
                                            const char* problem) {
    const int frameSize = encoding.GetFrameSize(channels);
    // Written as a negation so that a rate that is not a number fails too.
    if (!(rate >= 1 && rate <= INT32_MAX))
        ThrowInvalidAudioFile("Invalid sample rate.");
    const int64_t frames = byteCount / frameSize;
    // A negative count is passed on as it is, because -1 / 4 * 4 would be 0 and pass. Otherwise
    // only whole frames must be present.
    Require(byteCount < 0 ? byteCount : frames * frameSize, problem);
    YAudioData::CheckSize(channels, frames);

    YAudioData audio;
    audio.sampleRate = rate;
    audio.SetInterleaved(stream_.ReadBytes(static_cast<size_t>(frames * frameSize)), channels, encoding);
    return audio;
}
