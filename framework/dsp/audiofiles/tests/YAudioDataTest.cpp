/*
 * Tests the audio file readers and YAudioData::LoadFile on seed files whose sines are known in
 * advance. Lossless files are compared sample by sample, MPEG audio by the strength of its tones,
 * and damaged copies by the exact message of their exception. Decode runs a reader on bytes in
 * memory, and GetFailure turns the outcome into a text to compare.
 */
#include "base/YException.h"
#include "base/streams/YMemoryStream.h"
#include "base/streams/YStdFileStream.h"
#include "dsp/audiofiles/YAudioFileReaders.h"
#include "tests/support/SourcePath.h"
#include "tests/support/TemporaryFolder.h"

#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using namespace YAudioFileReaders;
using namespace std::string_literals;
using Reader = YAudioData (*)(YStream&);

/// The fuzzers' seeds, written by sox, libFLAC and mplex: sines of 1 kHz (left) and 2 kHz at half of full scale.
std::string ReadSeed(const std::string& name) {
    const YBytes bytes = YStdFileStream(YTest::SourcePath("framework/dsp/audiofiles/tests/fuzz/" + name)).ReadToEnd();
    return {bytes.begin(), bytes.end()};
}

YAudioData Decode(Reader read, const std::string& bytes) {
    YMemoryStream stream(YBytes(bytes.begin(), bytes.end()));
    return read(stream);
}

// The phase of a channel's sine in radians: channel 0 has 1000 Hz and channel 1 has 2000 Hz. At
// frame 441 they have made 10 and 20 whole turns.
double GetAngle(int channel, int frame) {
    return 2 * std::numbers::pi * 1000 * (channel + 1) * frame / 44100;
}

// Catches YException alone, so an exception of another kind fails the test instead of passing as a
// refusal.
template <class Body>
std::string GetFailure(Body body) {
    try {
        body();
    } catch (const YException& error) {
        return error.what();
    }
    return "no failure";
}

TEST(YAudioFileReaders, LosslessFilesGiveTheirSamples) {
    const struct {
        Reader read;
        const char* name;
        // Follows from the sample size. One step of 8 bits is 1/128, about 0.0078, and one of 16
        // bits is about 0.00003. The tighter 12-bit limit of 0.0003 still lies above half a step,
        // 0.00024.
        double tolerance;
    } cases[] = {
        {ReadWAV, "WAVReaderFuzzer/int8.wav", 0.008},    {ReadWAV, "WAVReaderFuzzer/int16.wav", 4e-5},
        {ReadWAV, "WAVReaderFuzzer/int24.wav", 2e-7},    {ReadWAV, "WAVReaderFuzzer/int32.wav", 1e-7},
        {ReadWAV, "WAVReaderFuzzer/float.wav", 1e-7},    {ReadAIFF, "AIFFReaderFuzzer/int8.aiff", 0.008},
        {ReadAIFF, "AIFFReaderFuzzer/int16.aiff", 4e-5}, {ReadAIFF, "AIFFReaderFuzzer/int24.aiff", 2e-7},
        {ReadAIFF, "AIFFReaderFuzzer/int32.aiff", 1e-7}, {ReadFLAC, "FLACReaderFuzzer/int12.flac", 3e-4},
        {ReadFLAC, "FLACReaderFuzzer/int16.flac", 2e-5}, {ReadFLAC, "FLACReaderFuzzer/int20.flac", 1e-6},
        {ReadFLAC, "FLACReaderFuzzer/int24.flac", 1e-7}, {ReadYAF, "YAFReaderFuzzer/scaled.yaf", 1e-7},
    };
    for (const auto& [read, name, tolerance] : cases) {
        SCOPED_TRACE(name);
        const YAudioData audio = Decode(read, ReadSeed(name));
        EXPECT_EQ(audio.sampleRate, 44100);
        ASSERT_EQ(audio.GetChannelCount(), 2);
        ASSERT_EQ(audio.GetFrameCount(), 64);
        for (int channel = 0; channel < 2; ++channel) {
            const float* samples = audio.GetChannel(channel).data();
            for (int i = 0; i < 64; ++i)
                ASSERT_NEAR(samples[i], 0.5 * std::sin(GetAngle(channel, i)), tolerance);
            // Reads outside the frames on purpose: a channel must have a zero sample on either
            // side of its audio.
            EXPECT_EQ(samples[-1], 0);
            EXPECT_EQ(samples[64], 0);
        }
    }
}

// Lossy audio comes back delayed and slightly changed, so this measures the strength of the
// expected tone and not the single samples.
TEST(YAudioFileReaders, MPEGAudioIsFoundInEveryContainer) {
    for (const char* name : {"layer3.mp3", "layer2.mp2", "riff.mp3", "program1.mpg", "program2.mpg"}) {
        SCOPED_TRACE(name);
        const YAudioData audio = Decode(ReadMP3, ReadSeed("MP3ReaderFuzzer/"s + name));
        EXPECT_EQ(audio.sampleRate, 44100);
        ASSERT_EQ(audio.GetChannelCount(), 2);
        ASSERT_GE(audio.GetFrameCount(), 6000);
        for (int channel = 0; channel < 2; ++channel) {
            // Correlates the channel with a rotating phasor, whose absolute value does not depend
            // on the delay. A sine of amplitude 0.5 adds up to 0.25 * 4410, which the factor 2 /
            // 4410 turns back into 0.5. The 4410 frames hold 100 periods of 1 kHz or 200 of 2 kHz,
            // so the other channel's tone would cancel out and swapped channels would fail. The
            // range ends at 5910, within the 6000 frames asserted above.
            std::complex<double> tone;
            for (int i = 1500; i < 1500 + 4410; ++i)
                tone += std::polar(2.0 / 4410, GetAngle(channel, i)) * double{audio.GetChannel(channel)[i]};
            EXPECT_NEAR(std::abs(tone), 0.5, 0.03);
        }
    }
}

TEST(YAudioFileReaders, DamagedFilesAreRefusedWithTheirReason) {
    const std::string wav = ReadSeed("WAVReaderFuzzer/int16.wav"), aiff = ReadSeed("AIFFReaderFuzzer/int16.aiff");
    const std::string yaf = ReadSeed("YAFReaderFuzzer/scaled.yaf"), flac = ReadSeed("FLACReaderFuzzer/int16.flac");
    // Overwrites bytes in a copy and keeps the file's length, so the offsets of later fields stay
    // valid.
    const auto patch = [](std::string file, size_t at, const std::string& bytes) {
        return file.replace(at, bytes.size(), bytes);
    };
    // As a little-endian number this is 0x7FFFFFF0, which is still positive as a signed one. It
    // therefore gets past the checks for negative lengths and has to fail for lack of data.
    const std::string huge = "\xF0\xFF\xFF\x7F";
    // In the WAV seed, offset 16 holds the length of the format chunk, 22 the channels, 24 the
    // rate and 40 the length of the data; 43 is that length's top byte, where 0x80 makes it
    // negative. In the YAF seed, 40 holds the channels and 44 the frames.
    const struct {
        Reader read;
        std::string bytes, reason;
    } cases[] = {
        {ReadWAV, "RIFF", "No WAVe header found."},
        {ReadWAV, aiff, "The stream is not a RIFF standard file."},
        {ReadWAV, ReadSeed("WAVReaderFuzzer/extensible.wav"), "Invalid WAVe file format tag contents."},
        {ReadWAV, patch(wav, 12, "junk"), "No format chunk found."},
        {ReadWAV, patch(wav, 16, "\4"), "No format chunk found."},
        {ReadWAV, patch(wav, 16, huge), "No chunk identifier found."},
        {ReadWAV, patch(wav, 22, "\0"s), "Unsupported number of channels."},
        {ReadWAV, patch(wav, 22, "\x09"), "Unsupported number of channels."},
        {ReadWAV, patch(wav, 24, "\0\0"s), "Invalid sample rate."},
        {ReadWAV, patch(wav, 40, huge), "Could not load WAV samples."},
        {ReadWAV, patch(wav, 43, "\x80"), "Invalid data chunk length."},
        {ReadAIFF, patch(aiff, aiff.find("COMM"), "junk"), "No format chunk found."},
        {ReadAIFF, patch(aiff, aiff.find("SSND") + 4, huge), "Could not load AIFF samples."},
        {ReadAIFF, patch(aiff, aiff.find("SSND") + 8, huge), "Could not load AIFF samples."},
        {ReadYAF, patch(yaf, 40, "\0"s), "Invalid YAF header."},
        {ReadYAF, patch(yaf, 44, huge), "Could not load samples."},
        {ReadFLAC, flac.substr(0, flac.size() - 9), "Could not load flac file."},
        {ReadFLAC, patch(flac, 26, "wrong checksum"), "Could not load flac file."},
        {ReadMP3, "Plain text", "Error initializing MPEG decoder."},
        {ReadMP3, wav.substr(0, 60), "Invalid MPEG header in WAVe file."},
        {ReadMP3, "\0\0\1\xBA and no packets"s, "MPEG stream header error."},
    };
    for (const auto& damaged : cases)
        EXPECT_EQ(GetFailure([&] { Decode(damaged.read, damaged.bytes); }), "Invalid file contents. " + damaged.reason);
    // A sample size of 0 bits is refused without the common prefix, so it stands outside the
    // table.
    EXPECT_EQ(GetFailure([&] { Decode(ReadWAV, patch(wav, 34, "\0"s)); }), "Invalid source bitrate.");
}

TEST(YAudioData, LoadFileGoesByExtensionOrElseTriesEveryFormat) {
    const YTest::TemporaryFolder folder;
    const std::string wav = ReadSeed("WAVReaderFuzzer/int16.wav"), aiff = ReadSeed("AIFFReaderFuzzer/int24.aiff");
    YAudioData audio;
    // The loads share one audio object, and the checks at the end depend on their order.
    const auto load = [&](const char* name, const std::string& bytes) {
        return GetFailure([&] { audio.LoadFile(folder.Write(name, bytes)); });
    };

    EXPECT_EQ(load("a.WAV", wav), "no failure");
    EXPECT_EQ(load("b.Aifc", aiff), "no failure");
    EXPECT_EQ(load("no extension", ReadSeed("MP3ReaderFuzzer/layer3.mp3")), "no failure");
    EXPECT_EQ(load("c.dat", aiff), "no failure");

    // A known extension settles the reader: AIFF contents are not tried as AIFF under a WAV name.
    EXPECT_EQ(load("d.wav", aiff), "Invalid file contents. The stream is not a RIFF standard file.");
    EXPECT_EQ(load("e.dat", "Plain text"), "Unknown audio format dat.");
    // The first 40 bytes end just before the data chunk's length, which is then given as 0.
    EXPECT_EQ(load("f.wav", wav.substr(0, 40) + "\0\0\0\0"s), "Empty audio file.");
    EXPECT_EQ(audio.GetFrameCount(), 64) << "a failed load keeps the previous audio";
    // 24 bits show that the audio is still that of c.dat, the last load to succeed.
    EXPECT_EQ(audio.sourceBits, 24);
}

} // namespace
