#include "dsp/audiofiles/YAudioFileInput.h"
#include "dsp/audiofiles/YAudioFileReaders.h"

#include <algorithm>
#include <memory>
#include <mpg123.h>

namespace {

using ByteOrder = YAudioFileInput::ByteOrder;
using namespace std::string_view_literals;

constexpr const char* CannotOpen = "Error initializing MPEG decoder.";
constexpr const char* BadRIFF = "Invalid MPEG header in WAVe file.";
constexpr const char* BadProgramStream = "MPEG stream header error.";

/// The bytes of a packet that come before its payload, in the layouts of ISO 11172-1 and 13818-1.
size_t GetPacketHeaderSize(YByteSpan packet) {
    const auto at = [packet](size_t index) {
        if (index >= packet.size())
            ThrowInvalidAudioFile(BadProgramStream);
        return packet[index];
    };
    if (at(0) >> 6 == 0b10)
        return 3 + at(2);

    size_t size = 0;
    while (at(size) == 0xFF) // Stuffing.
        ++size;
    if (at(size) >> 6 == 0b01) // The buffer size.
        size += 2;
    const int timeStamps = at(size) >> 4;
    return size + (timeStamps == 0b10 ? 5 : timeStamps == 0b11 ? 10 : 1);
}

/// Collects the first audio stream of a program stream. A cut-off last packet ends it.
YBytes ExtractFromProgramStream(YStream& stream) {
    constexpr uint32_t PackStart = 0x1BA, FirstPacketStart = 0x1BB, AudioStart = 0x1C0, LastPacketStart = 0x1FF;
    YAudioFileInput input(stream, ByteOrder::Big);
    YBytes audio;
    while (input.GetRemaining() >= 6) {
        const uint32_t code = input.ReadNumber(4);
        if (code == PackStart) {
            const bool isMPEG2 = input.ReadNumber(1) >> 6 == 0b01;
            input.Skip(isMPEG2 ? 8 : 7);
            if (isMPEG2)
                input.Skip(input.ReadNumber(1, BadProgramStream) & 7);
            continue;
        }
        if (code < FirstPacketStart || code > LastPacketStart)
            break;
        const uint32_t length = input.ReadNumber(2);
        if (code != AudioStart || length > input.GetRemaining()) {
            input.Skip(length);
            continue;
        }
        const YBytes packet = stream.ReadBytes(length);
        const auto headerSize = static_cast<ptrdiff_t>(std::min(GetPacketHeaderSize(packet), packet.size()));
        audio.insert(audio.end(), packet.begin() + headerSize, packet.end());
    }
    if (audio.empty())
        ThrowInvalidAudioFile(BadProgramStream);
    return audio;
}

/// Moves to the contents of the data chunk, and returns their length.
int64_t FindRIFFData(YAudioFileInput& input) {
    input.Skip(12);
    for (;;) {
        const std::string tag = input.ReadTag(BadRIFF);
        const uint32_t length = input.ReadNumber(4, BadRIFF);
        input.Require(length, BadRIFF);
        if (tag == "data")
            return length;
        input.SkipChunk(length);
    }
}

void SkipLeadingTags(YAudioFileInput& input) {
    for (;;) {
        const std::string head = input.Peek(10);
        if (head.size() == 10 && head.starts_with("ID3")) {
            int64_t size = 0;
            for (const char digit : head.substr(6))
                size = size << 7 | (digit & 0x7F);
            input.Skip(10 + size);
        } else if (head.size() >= 8 && head.starts_with("INFO")) {
            input.Skip(4);
            input.Skip(input.ReadNumber(4));
        } else {
            return;
        }
    }
}

/// Looking no further keeps files of other kinds from passing as MPEG audio.
bool HasEarlyFrameSync(std::string_view head) {
    const auto isSync = [](uint8_t first, uint8_t second) { return first == 0xFF && second >= 0xE0; };
    return std::adjacent_find(head.begin(), head.end(), isSync) != head.end();
}

/// Returns the bare frames, without container or tags.
YBytes ReadFrames(YStream& stream) {
    constexpr size_t ID3v1Size = 128;
    YAudioFileInput input(stream, ByteOrder::Little);
    const std::string magic = input.Peek(4);
    if (magic == "\0\0\1\xBA"sv)
        return ExtractFromProgramStream(stream);
    if (magic == "RIFF")
        return stream.ReadBytes(static_cast<size_t>(FindRIFFData(input)));

    const int64_t size = input.GetRemaining();
    SkipLeadingTags(input);
    const bool tagged = input.GetRemaining() < size;
    if (!tagged && !HasEarlyFrameSync(input.Peek(1024)))
        ThrowInvalidAudioFile(CannotOpen);
    // A frame holds a sample for every two of its bytes at the least.
    YAudioData::CheckSize(1, input.GetRemaining() / 2);

    YBytes frames = stream.ReadToEnd();
    if (frames.size() >= ID3v1Size && std::ranges::equal(std::span(frames).last(ID3v1Size).first(3), "TAG"sv))
        frames.resize(frames.size() - ID3v1Size);
    return frames;
}

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

/// A decoder that is fed from memory, and gives 16-bit samples at the stream's own rate.
Decoder OpenDecoder() {
    Decoder decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!decoder || mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_SKIP_ID3V2, 0) != MPG123_OK ||
        mpg123_format_none(decoder.get()) != MPG123_OK ||
        mpg123_format2(decoder.get(), 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
        mpg123_open_feed(decoder.get()) != MPG123_OK)
        ThrowInvalidAudioFile(CannotOpen);
    return decoder;
}

} // namespace

YAudioData YAudioFileReaders::ReadMP3(YStream& stream) {
    const YBytes frames = ReadFrames(stream);
    const Decoder decoder = OpenDecoder();

    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_feed(decoder.get(), frames.data(), frames.size()) != MPG123_OK ||
        mpg123_getformat(decoder.get(), &rate, &channels, &encoding) != MPG123_OK)
        ThrowInvalidAudioFile(CannotOpen);

    // The audio ends with the data, with damage that the decoder cannot get past, or with a change of format.
    YBytes samples;
    for (int status = MPG123_OK; status == MPG123_OK;) {
        uint8_t block[16384];
        size_t size = 0;
        status = mpg123_read(decoder.get(), block, sizeof block, &size);
        YAudioData::CheckSize(1, static_cast<int64_t>(samples.size() + size) / 2);
        samples.insert(samples.end(), block, block + size);
    }
    if (samples.empty())
        ThrowInvalidAudioFile("Error decompressing MPEG stream.");

    YAudioData audio;
    audio.sampleRate = static_cast<double>(rate);
    audio.SetInterleaved(samples, channels, {.bits = 16});
    return audio;
}
