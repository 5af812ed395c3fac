/*
 * Stores decoded audio as floats and fills it from interleaved bytes or from a file. LoadFile
 * chooses a reader from FileFormats, the reader returns a finished YAudioData, and only then is
 * the present one replaced. Allocate passes each new size through CheckSize before it takes
 * memory. All channels share the vector samples_, so Allocate and GetChannel must agree on its
 * layout.
 */
#include "dsp/audiofiles/YAudioData.h"

#include "base/YException.h"
#include "base/files/YPath.h"
#include "base/streams/YStdFileStream.h"
#include "base/text/YFormatter.h"
#include "dsp/audiofiles/YAudioFileInput.h"
#include "dsp/audiofiles/YAudioFileReaders.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace {

// Bytes are shifted in from the top, the least significant first, so the sign bit ends up as bit
// 31. The 16-bit little-endian bytes 00 80 give 0x80000000, then -32768 after the shift, and about
// -1.00003 after division by 32767; the largest positive sample gives exactly 1.
template <int Bytes>
float DecodeSample(const uint8_t* bytes, const YAudioData::Encoding& encoding) {
    uint32_t word = 0; // The sample in the top bits.
    for (int i = 0; i < Bytes; ++i)
        word = word >> 8 | static_cast<uint32_t>(bytes[encoding.bigEndian ? Bytes - 1 - i : i]) << 24;

    // Floats that are infinite or not a number become silence. At other sizes the isFloat flag has
    // no effect.
    if (Bytes == 4 && encoding.isFloat) {
        const auto value = std::bit_cast<float>(word);
        return std::isfinite(value) ? value : 0;
    }
    // Flipping the top bit moves the zero from 128 to 0: 0x80 becomes 0, and 0xFF becomes 127,
    // which is full scale.
    if (Bytes == 1 && !encoding.signedBytes)
        word ^= 0x80000000;
    constexpr int Unused = 32 - 8 * Bytes;
    return static_cast<float>((static_cast<int32_t>(word) >> Unused) * (1.0 / (INT32_MAX >> Unused)));
}

// The length comes from the allocated audio, so `bytes` must hold at least that many whole frames.
// In 16-bit stereo, sample 3 of channel 1 starts at byte 3 * 4 + 2 = 14.
template <int Bytes>
void Deinterleave(YAudioData& audio, const uint8_t* bytes, YAudioData::Encoding encoding) {
    const size_t frameSize = static_cast<size_t>(audio.GetChannelCount()) * Bytes;
    for (int channel = 0; channel < audio.GetChannelCount(); ++channel) {
        const std::span<float> samples = audio.GetChannel(channel);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = DecodeSample<Bytes>(bytes + i * frameSize + channel * Bytes, encoding);
    }
}

struct FileFormat {
    const char* extension;
    bool isPrefix;
    YAudioData (*read)(YStream&);
};

/// In the order in which they are tried: MPEG audio is the least sure to be recognised.
constexpr FileFormat FileFormats[] = {
    {"wav", false, YAudioFileReaders::ReadWAV}, {"aif", true, YAudioFileReaders::ReadAIFF},
    {"yaf", false, YAudioFileReaders::ReadYAF}, {"flac", false, YAudioFileReaders::ReadFLAC},
    {"mp3", false, YAudioFileReaders::ReadMP3},
};

// Opens the file anew for each attempt, so no reader starts where a failed one stopped.
YAudioData ReadFile(const YString& path, const FileFormat& format) {
    YStdFileStream stream(path);
    return format.read(stream);
}

YAudioData ReadAnyFile(const YString& path) {
    const YString extension = YFile::GetExtension(path);
    for (const FileFormat& format : FileFormats) {
        // A known extension settles the reader, and its exception goes to the caller without a try
        // at other formats. The prefix match lets "aif" cover "aiff" too.
        if (format.isPrefix ? extension.StartsWithNoCase(format.extension) : extension.EqualsNoCase(format.extension))
            return ReadFile(path, format);
    }
    for (const FileFormat& format : FileFormats) {
        try {
            return ReadFile(path, format);
        } catch (const YException&) {
            // Not this format; the next may fit.
        }
    }
    throw YException(FormatTranslated("Unknown audio format {0}.", extension));
}

} // namespace

// Channels lie one after the other, with a zero before, between and after them.
std::span<const float> YAudioData::GetChannel(int channel) const {
    if (channel < 0 || channel >= channels_)
        ThrowIndexOutOfRange();
    // Two channels of three frames take 9 floats: the channels start at 1 and 5, and the zeros are
    // at 0, 4 and 8. An object never allocated has no floats at all, so the offset 1 would be out
    // of range.
    return IsEmpty() ? std::span<const float>() : std::span(samples_).subspan(1 + channel * (frames_ + 1), frames_);
}

std::span<float> YAudioData::GetChannel(int channel) {
    const std::span<const float> samples = std::as_const(*this).GetChannel(channel);
    return {const_cast<float*>(samples.data()), samples.size()};
}

void YAudioData::CheckSize(int channels, int64_t frames) {
    if (channels < 1 || channels > MaxChannels)
        ThrowInvalidAudioFile("Unsupported number of channels.");
    // Dividing the limit, instead of multiplying the frames, keeps a huge claimed length from
    // overflowing.
    if (frames < 0 || frames > MaxSamples / channels)
        ThrowInvalidAudioFile("The audio is too long.");
}

int YAudioData::Encoding::GetFrameSize(int channels) const {
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        throw YException("Invalid source bitrate.");
    CheckSize(channels, 0);
    return channels * bits / 8;
}

void YAudioData::Allocate(int channels, int64_t frames) {
    CheckSize(channels, frames);
    if (channels == channels_ && frames == frames_)
        return;
    // The new vector is all zero, including the gaps around the channels. The sizes change only
    // after it exists, so a failed allocation leaves the object consistent.
    samples_ = std::vector<float>(static_cast<size_t>(1 + channels * (frames + 1)));
    channels_ = channels;
    frames_ = static_cast<int>(frames);
}

// Without `clear`, samples of an unchanged size survive, and the caller has to overwrite them.
void YAudioData::SetFormat(int channels, double rate, int64_t frames, bool clear) {
    Allocate(channels, frames);
    sampleRate = rate;
    if (clear)
        std::ranges::fill(samples_, 0.f);
}

void YAudioData::SetInterleaved(std::span<const uint8_t> bytes, int channels, Encoding encoding) {
    // GetFrameSize refuses other bit depths first, so the default case below means 32 bits.
    Allocate(channels, static_cast<int64_t>(bytes.size() / encoding.GetFrameSize(channels)));
    sourceBits = encoding.bits;
    sourceIsFloat = encoding.isFloat && encoding.bits == 32;
    switch (encoding.bits) {
    case 8: return Deinterleave<1>(*this, bytes.data(), encoding);
    case 16: return Deinterleave<2>(*this, bytes.data(), encoding);
    case 24: return Deinterleave<3>(*this, bytes.data(), encoding);
    default: return Deinterleave<4>(*this, bytes.data(), encoding);
    }
}

void YAudioData::LoadFile(const YString& path) {
    YAudioData loaded = ReadAnyFile(path);
    // A reader may return a valid file without samples; here that is an error.
    if (loaded.IsEmpty())
        throw YException("Empty audio file.");
    loaded.fileName = path;
    *this = std::move(loaded);
}
