/*
 * Decodes YAF, WAV and AIFF files into YAudioData. Each reader wraps the stream in a
 * YAudioFileInput of the right byte order, checks the tags, takes the format from the header and
 * has ReadInterleaved convert the sample bytes. WAV and AIFF walk through chunks up to the sound
 * chunk, so the format chunk must come before it; YAF has a fixed header and keeps each channel's
 * samples together. The order of the reads is the layout of the file.
 */
#include "dsp/audiofiles/YAudioFileInput.h"
#include "dsp/audiofiles/YAudioFileReaders.h"

#include <bit>
#include <cmath>
#include <optional>

namespace YAudioFileReaders {
namespace {

using ByteOrder = YAudioFileInput::ByteOrder;

struct SampleFormat {
    int channels = 0;
    double rate = 0;
    YAudioData::Encoding encoding;
};

// Starts at the chunk's length, just after its tag, and leaves the input behind the chunk.
SampleFormat ReadWAVFormat(YAudioFileInput& input) {
    constexpr uint32_t FieldsSize = 16, IntegerTag = 1, FloatTag = 3;
    constexpr const char* Missing = "No format chunk found.";

    // Covers the length and the 16 bytes of fields, so the reads below cannot run out.
    input.Require(4 + FieldsSize, Missing);
    const uint32_t length = input.ReadNumber(4), tag = input.ReadNumber(2);
    if (length < FieldsSize)
        ThrowInvalidAudioFile(Missing);
    if (tag != IntegerTag && tag != FloatTag)
        ThrowInvalidAudioFile("Invalid WAVe file format tag contents.");

    SampleFormat format;
    format.channels = static_cast<int>(input.ReadNumber(2));
    format.rate = input.ReadNumber(4);
    input.Skip(6); // Byte rate and frame size, which follow from the rest.
    format.encoding = {.bits = static_cast<int>(input.ReadNumber(2)), .isFloat = tag == FloatTag};
    // A chunk may be longer than its known fields: with a length of 18, two more bytes are passed
    // over.
    input.SkipChunk(length, FieldsSize);
    return format;
}

/// An 80-bit IEEE 754 number: sign, 15 bits of exponent, and 64 of mantissa with the leading bit.
double ReadExtended(YAudioFileInput& input) {
    const uint32_t head = input.ReadNumber(2), high = input.ReadNumber(4), low = input.ReadNumber(4);
    // The mantissa counts as a whole number, hence the extra 63. For 44100 the exponent field is
    // 16398 and the mantissa 44100 * 2^48, which is scaled by 2^-48.
    const double magnitude = std::ldexp(high * 0x1p32 + low, static_cast<int>(head & 0x7FFF) - 16383 - 63);
    return head & 0x8000 ? -magnitude : magnitude;
}

// Unlike ReadWAVFormat, this starts after the length, which the caller has read.
SampleFormat ReadAIFFFormat(YAudioFileInput& input, uint32_t length) {
    constexpr uint32_t FieldsSize = 18;
    if (length < FieldsSize)
        ThrowInvalidAudioFile("No format chunk found.");

    SampleFormat format;
    format.channels = static_cast<int>(input.ReadNumber(2));
    input.ReadNumber(4); // The frame count; the sound chunk's length decides.
    format.encoding = {.bits = static_cast<int>(input.ReadNumber(2)), .bigEndian = true, .signedBytes = true};
    format.rate = std::round(ReadExtended(input));
    input.SkipChunk(length, FieldsSize);
    return format;
}

} // namespace

YAudioData ReadYAF(YStream& stream) {
    YAudioFileInput input(stream, ByteOrder::Little);
    input.Require(60, "No YAF header found.");
    const std::string magic = input.ReadTag();
    input.Skip(32);
    // Signed, so that values from 2^31 up turn negative and fail the check below.
    const auto readInteger = [&] { return static_cast<int32_t>(input.ReadNumber(4)); };
    const int32_t rate = readInteger(), channels = readInteger(), frames = readInteger();
    const auto scale = std::bit_cast<float>(input.ReadNumber(4));
    input.Skip(8);
    if (magic != "YAF1" || rate <= 0 || channels <= 0 || frames <= 0 || !std::isfinite(scale))
        ThrowInvalidAudioFile("Invalid YAF header.");

    constexpr const char* Short = "Could not load samples.";
    // The channels are checked before the product below, as 4 * 2^31 * 2^31 would not fit in 64
    // bits.
    YAudioData::CheckSize(channels, 0);
    input.Require(int64_t{4} * channels * frames, Short);

    YAudioData audio;
    audio.SetFormat(channels, rate, frames, false);
    audio.sourceBits = 32;
    audio.scale = scale;
    for (int channel = 0; channel < channels; ++channel) {
        // Each channel is one unbroken run, so it is read like a mono file of its own.
        const YAudioData plane = input.ReadInterleaved(int64_t{4} * frames, 1, rate, {.bits = 32}, Short);
        float* output = audio.GetChannel(channel).data();
        for (const float sample : plane.GetChannel(0))
            *output++ = sample * scale;
    }
    return audio;
}

YAudioData ReadWAV(YStream& stream) {
    YAudioFileInput input(stream, ByteOrder::Little);
    input.Require(12, "No WAVe header found.");
    if (input.ReadTag() != "RIFF")
        ThrowInvalidAudioFile("The stream is not a RIFF standard file.");
    input.Skip(4);
    if (input.ReadTag() != "WAVE")
        ThrowInvalidAudioFile("Note a WAVe file.");

    // Stays empty until a format chunk is seen; if there are several, the last one before the data
    // counts.
    std::optional<SampleFormat> format;
    for (std::string tag; (tag = input.ReadTag("No chunk identifier found.")) != "data";) {
        if (tag == "fmt ")
            format = ReadWAVFormat(input);
        else
            input.SkipChunk(input.ReadNumber(4, "No unknown chunk length found."));
    }

    // Lengths of 2 GiB and more become negative here and are refused.
    const auto length = static_cast<int32_t>(input.ReadNumber(4, "No data chunk length found."));
    if (length < 0)
        ThrowInvalidAudioFile("Invalid data chunk length.");
    if (!format)
        ThrowInvalidAudioFile("No format chunk found.");
    return input.ReadInterleaved(length, format->channels, format->rate, format->encoding,
                                 "Could not load WAV samples.");
}

YAudioData ReadAIFF(YStream& stream) {
    YAudioFileInput input(stream, ByteOrder::Big);
    const auto expect = [&](const char* tag) {
        if (input.ReadTag() != tag)
            ThrowInvalidAudioFile("The stream is not an AIFF standard file.");
    };
    expect("FORM");
    input.ReadNumber(4);
    expect("AIFF");

    std::optional<SampleFormat> format;
    for (std::string tag; (tag = input.ReadTag()) != "SSND";) {
        const uint32_t length = input.ReadNumber(4);
        if (tag == "COMM")
            format = ReadAIFFFormat(input, length);
        else
            input.SkipChunk(length);
    }
    if (!format)
        ThrowInvalidAudioFile("No format chunk found.");

    // The chunk's length includes the offset and block size fields, 8 bytes in all. A length of
    // 264 with an offset of 0 leaves 256 bytes, or 64 frames of 16-bit stereo.
    const int64_t length = input.ReadNumber(4), offset = input.ReadNumber(4);
    input.ReadNumber(4); // The block size.
    input.Skip(offset);
    return input.ReadInterleaved(length - offset - 8, format->channels, format->rate, format->encoding,
                                 "Could not load AIFF samples.");
}

} // namespace YAudioFileReaders
