#pragma once

#include "base/text/YString.h"

#include <cstdint>
#include <span>
#include <vector>

/// A recording in memory: one array of floats for each channel, with full scale at 1.
class YAudioData {
public:
    static constexpr int MaxChannels = 8;
    /// Over all channels: 256 MB, or twelve minutes of CD audio. A small compressed file can claim any length.
    static constexpr int64_t MaxSamples = 1 << 26;
    /// What LoadFile reads, for a file selector.
    static constexpr const char* FileExtensions = "wav;yaf;aif;aiff;mp3;flac";

    /// How a file holds its samples.
    struct Encoding {
        int bits = 16;
        bool isFloat = false;
        bool bigEndian = false;
        bool signedBytes = false; ///< Otherwise 8-bit samples have their zero at 128.

        /// In bytes. Throws YException for a bit depth or channel count that cannot be read.
        int GetFrameSize(int channels) const;
    };

    double sampleRate = 44100;
    int sourceBits = 16;
    bool sourceIsFloat = false;
    float scale = 1; ///< A YAF file's full scale; the samples already include it.
    YString fileName;

    int GetChannelCount() const { return channels_; }
    int GetFrameCount() const { return frames_; }
    bool IsEmpty() const { return frames_ == 0; }
    /// An interpolator may read one zero before the first sample, and one after the last.
    std::span<float> GetChannel(int channel);
    std::span<const float> GetChannel(int channel) const;

    /// Throws YException for sizes beyond the limits.
    static void CheckSize(int channels, int64_t frames);
    /// Keeps the samples when the sizes are the present ones; otherwise they are zero.
    void Allocate(int channels, int64_t frames);
    void SetFormat(int channels, double rate, int64_t frames, bool clear);
    void Clear() { *this = {}; }
    /// Takes interleaved samples of 8, 16, 24 or 32 bits; a partial last frame is dropped.
    void SetInterleaved(std::span<const uint8_t> bytes, int channels, Encoding encoding);

    /// Picks the reader by the extension, and tries them all for an unknown one. Throws YException, and then keeps
    /// the present contents.
    void LoadFile(const YString& path);

private:
    std::vector<float> samples_;
    int channels_ = 1, frames_ = 0;
};
