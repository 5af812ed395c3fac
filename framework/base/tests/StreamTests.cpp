/*
 * Checks streams from the generic operations of the base class up to memory, files, hexadecimal
 * digits, zlib and MD5. ForwardStream supplies Read alone, so the line, seek and text code of the
 * base class does the work there. The hexadecimal and zlib filters are stacked on a YMemoryStream,
 * which is made first and must outlive them. Expected results come from literal bytes, known
 * digests or the stock zlib library.
 */
#include "base/streams/YHexaStream.h"
#include "base/streams/YMD5Stream.h"
#include "base/streams/YMemoryStream.h"
#include "base/streams/YStdFileStream.h"
#include "base/streams/YZLibStream.h"
#include "base/tests/support/Bytes.h"
#include "base/tests/support/ExpectFailure.h"
#include "tests/support/TemporaryFolder.h"

#include <random>
#include <zlib.h>

using namespace std::literals;
using YTest::Bytes;
using YTest::Text;

namespace {

/// Offers nothing but reading, so that the generic operations are the ones at work.
class ForwardStream : public YStream {
public:
    explicit ForwardStream(std::string_view text) : memory_(Bytes(text)) {}
    int Read(void* buffer, int count) override { return memory_.Read(buffer, count); }

private:
    YMemoryStream memory_;
};

// The generator keeps its default seed, so each run gets the same bytes and a failure can be
// repeated.
YBytes Noise(size_t size) {
    std::minstd_rand random;
    YBytes bytes(size);
    for (uint8_t& byte : bytes)
        byte = uint8_t(random() >> 8);
    return bytes;
}

TEST(Stream, ReadsLinesInPieces) {
    ForwardStream stream("abcdef\nx\r\ny\0z"sv);
    // Three characters and the terminator fill the buffer, so "abcdef" fills it twice and its line
    // end comes as an empty, complete piece. A zero byte ends a line as well, and a last line
    // without an end still counts as complete.
    const std::pair<std::string, YLineStatus> pieces[] = {{"abc", YLineStatus::BufferFull},
                                                          {"def", YLineStatus::BufferFull},
                                                          {"", YLineStatus::Complete},
                                                          {"x", YLineStatus::Complete},
                                                          {"y", YLineStatus::Complete},
                                                          {"z", YLineStatus::Complete},
                                                          {"", YLineStatus::End}};
    for (const auto& [text, status] : pieces) {
        char buffer[4];
        EXPECT_EQ(stream.ReadTextLine(buffer, sizeof buffer), status);
        EXPECT_EQ(buffer, text);
    }

    const std::string full(255, 'a');
    ForwardStream lines(full + "\n\n" + full);
    EXPECT_EQ(lines.ReadLine(), YString(full));
    EXPECT_EQ(lines.ReadLine(), "");
    EXPECT_EQ(lines.ReadLine(), YString(full));
    EXPECT_FAILURE(lines.ReadLine(), StreamIO, "Could not load a line from stream.");
}

TEST(Stream, SeeksForwardsOnlyAndNamesWhatItLacks) {
    ForwardStream stream(std::string(5000, '-') + "rest");
    // A forward seek works by reading and discarding, and running past the end is not a failure.
    stream.Seek(5000, YSeekOrigin::Current);
    EXPECT_EQ(Text(stream.ReadToEnd()), "rest");
    stream.Seek(INT64_MAX, YSeekOrigin::Current);
    EXPECT_FAILURE(stream.Seek(-1, YSeekOrigin::Current), NotImplemented, "\"backward seek in a stream\"");
    EXPECT_FAILURE(stream.Seek(0, YSeekOrigin(3)), BadArgument, "Invalid seek origin.");
    EXPECT_FAILURE(stream.WriteZeros(1), NotImplemented, "Service \"write to stream\" is not implemented.");
    EXPECT_FAILURE(stream.ReadBytes(SIZE_MAX), StreamIO, "Could not read required data from stream.");
}

TEST(Stream, ConvertsText) {
    YMemoryStream stream;
    stream.WriteHexString("00abFF1");
    stream.WriteTextLine(u"\u00E9");
    stream.WriteZeros(2);
    stream.WriteCountedText("hi");
    // The odd last digit is dropped: 00ABFF, then C3A9 for é, 0A for the line end, two zeros, the
    // count 0200 with its low byte first, and 6869 for hi.
    EXPECT_EQ(stream.ToHexString(true), "00ABFFC3A90A000002006869");
    // U+0131 has the low byte 31, the digit 1, so a check on the narrowed character would let it
    // pass.
    EXPECT_FAILURE(stream.WriteHexString(u"\u01311"), General, "Invalid character to be converted to a number.");
    EXPECT_EQ(ForwardStream("A\0B\r\n\x01\t\xE9"sv).ToText(false), u"A\nB\n\t\uFFE9");

    stream.Clear();
    stream.WriteCountedText(std::string(70000, 'x'));
    // The count has 16 bits, so 70000 characters are cut to 65535, and the stored count is FFFF.
    EXPECT_EQ(Text(stream.GetBuffer()), "\xFF\xFF" + std::string(65535, 'x'));
}

TEST(MemoryStream, OverwritesGrowsAndClampsSeeks) {
    const YBytes borrowed = Bytes("abc");
    // A stream made from a span uses the caller's bytes until it is written to, and then works on
    // a copy; borrowed must therefore stay unchanged.
    YMemoryStream stream{YByteSpan(borrowed)};
    EXPECT_EQ(stream.GetBuffer().data(), borrowed.data());
    stream.Seek(1);
    stream.WriteText("XYZ");
    EXPECT_EQ(Text(stream.GetBuffer()), "aXYZ");
    EXPECT_EQ(Text(borrowed), "abc");

    // Each seek starts where the one before ended, and results are held between 0 and the size 4.
    // From position 3, INT64_MAX must not overflow, and the offset of 32 shifted bits must not
    // shrink to 0.
    const std::tuple<int64_t, YSeekOrigin, int64_t> seeks[] = {{-9, YSeekOrigin::Current, 0},
                                                               {10, YSeekOrigin::End, 4},
                                                               {-1, YSeekOrigin::End, 3},
                                                               {INT64_MAX, YSeekOrigin::Current, 4},
                                                               {1LL << 32, YSeekOrigin::Start, 4}};
    for (const auto& [offset, origin, position] : seeks) {
        stream.Seek(offset, origin);
        EXPECT_EQ(stream.GetPosition(), position);
    }
    stream.SetCapacity(2);
    EXPECT_EQ(stream.GetPosition(), 2);
    EXPECT_EQ(Text(stream.TakeBuffer()), "aX");
    EXPECT_TRUE(stream.IsEnd());
}

TEST(MemoryStream, KeepsZerosInLinesAndEndsOnlyAtTheEnd) {
    // Unlike the generic line reader above, a memory stream keeps zero bytes inside a line, so the
    // comparison goes by length, terminator included, instead of stopping at a zero.
    YMemoryStream stream(Bytes("a\r\nb\0c\n\r"sv));
    const std::pair<std::string_view, YLineStatus> lines[] = {
        {"a\0"sv, YLineStatus::Complete},
        {"b\0c\0"sv, YLineStatus::Complete},
        {"\0"sv, YLineStatus::Complete}, // The carriage return that is left makes an empty line.
        {"\0"sv, YLineStatus::End}};
    for (const auto& [text, status] : lines) {
        char buffer[8];
        EXPECT_EQ(stream.ReadTextLine(buffer, sizeof buffer), status);
        EXPECT_EQ(std::string_view(buffer, text.size()), text);
    }
}

TEST(FileStream, MixesReadingWritingAndTruncating) {
    const YTest::TemporaryFolder folder;
    YStdFileStream file(folder.Write("\xC5\xBE.bin", "0123456789"), YFileMode::Update);
    EXPECT_EQ(Text(file.ReadBytes(2)), "01");
    // Reading and writing share one position: ab lands on 2 and 3, and the next read starts at 4.
    // No seek separates the two, though a plain C file would need one.
    file.WriteText("ab");
    EXPECT_EQ(file.GetSize(), 10);
    EXPECT_EQ(Text(file.ReadBytes(5)), "45678");
    EXPECT_FALSE(file.IsEnd());
    file.Seek(-5, YSeekOrigin::End);
    EXPECT_EQ(Text(file.ReadBytes(1)), "5");
    // The position is now 6, so 01ab45 remains.
    file.Truncate();
    EXPECT_EQ(Text(file.ReadToEnd()), "");
    file.Close();
    EXPECT_EQ(folder.Read("\xC5\xBE.bin"), "01ab45");

    file.Open({}, YFileMode::Create);
    EXPECT_EQ(file.GetSize(), 0);
    file.Seek(5LL << 30);
    // The offset needs more than 32 bits, and a file may be positioned past its end, where a
    // memory stream would stop.
    EXPECT_EQ(file.GetPosition(), 5LL << 30);
    EXPECT_FAILURE(file.Seek(-1), StreamIO, "Could not perform file seek.");
}

TEST(FileStream, ReportsFailures) {
    const YTest::TemporaryFolder folder;
    YStdFileStream file;
    EXPECT_FAILURE(file.Open(folder.Path("none"), YFileMode::Update), StreamOpen, "none\" could not be open.");
    // On Linux a folder can be opened for reading and fails at the first read, so Open has to
    // notice it.
    EXPECT_FAILURE(file.Open(folder.Path(), YFileMode::Read), StreamOpen, "could not be open.");
    EXPECT_FAILURE(file.Open(folder.Path("none/a"), YFileMode::Create), StreamOpen, "a\" could not be created.");
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FAILURE(file.ReadToEnd(), StreamState, "File stream is not initialized.");
    file.Open(folder.Write("a", "a"), YFileMode::Read);
    // A buffered write may not fail until the flush, so either call may throw.
    EXPECT_FAILURE((file.WriteText("b"), file.Flush()), StreamIO, "Error writing to file");
}

TEST(HexaStream, CountsBytesNotDigits) {
    const YBytes noise = Noise(300);
    YMemoryStream digits;
    YHexaStream hex(digits);
    hex.WriteBytes(noise);
    // The lone digit makes 601, but half a byte does not count: the size stays 300 and ReadToEnd
    // stops before it.
    digits.WriteText("7");
    EXPECT_EQ(hex.GetSize(), 300);
    hex.Seek(10);
    EXPECT_EQ(hex.GetPosition(), 10);
    EXPECT_EQ(hex.ReadToEnd(), YBytes(noise.begin() + 10, noise.end()));
}

TEST(ZLibStream, AgreesWithStockZLibAtEveryBlockBoundary) {
    for (const size_t size : {0, 1, 4085, 4095, 4096, 4097, 8192, 100000}) {
        for (const YBytes& plain : {Noise(size), YBytes(size, 'a')}) {
            YBytes stock(compressBound(uLong(size)));
            auto stockSize = uLongf(stock.size());
            ASSERT_EQ(compress2(stock.data(), &stockSize, plain.data(), uLong(size), Z_BEST_COMPRESSION), Z_OK);
            stock.resize(stockSize);
            // Equality byte for byte holds as long as the default quality maps to zlib's best
            // level with its usual settings.
            EXPECT_EQ(YZLibStream::Compress(plain), stock) << size;

            YMemoryStream source(std::move(stock));
            YZLibStream inflater(source, YZLibStream::Mode::Decompress);
            EXPECT_EQ(inflater.ReadToEnd(), plain) << size;
            EXPECT_EQ(inflater.ReadToEnd(), YBytes());
            EXPECT_TRUE(inflater.IsEnd());
        }
    }
}

TEST(ZLibStream, RefusesBadDataAndMisuse) {
    const char* invalid = "Source compressed stream has invalid content.";
    YBytes packed = YZLibStream::Compress(Noise(100));
    // Data cut short and data damaged give the same message but different kinds of failure.
    EXPECT_FAILURE(YZLibStream::Decompress(YByteSpan(packed).first(50)), General, invalid);
    packed[50] ^= 1;
    EXPECT_FAILURE(YZLibStream::Decompress(packed), StreamIO, invalid);
    EXPECT_FAILURE(YZLibStream::Decompress(Bytes("<plain/>")), StreamIO, invalid);

    YMemoryStream target;
    YZLibStream unfinished(target, YZLibStream::Mode::Compress);
    EXPECT_FAILURE(unfinished.ReadToEnd(), NotImplemented, "read from stream");
    EXPECT_FAILURE(unfinished.End(), StreamIO, "ZLIB stream has not been terminated.");
}

TEST(ZLibStream, BoundsTheInflatedSize) {
    // After a full flush the compressed bytes stand alone, so one megabyte's worth can be repeated.
    YBytes zeros(1 << 20), piece(4096);
    z_stream state{};
    ASSERT_EQ(deflateInit(&state, Z_BEST_COMPRESSION), Z_OK);
    state.next_in = zeros.data();
    state.avail_in = uInt(zeros.size());
    state.next_out = piece.data();
    state.avail_out = uInt(piece.size());
    deflate(&state, Z_FULL_FLUSH);
    piece.resize(state.total_out);
    deflateEnd(&state);

    YMemoryStream bomb;
    bomb.WriteBytes(piece);
    // The first piece gives one megabyte, and the loop adds 128 more without the two-byte zlib
    // header, so the data runs to 129 megabytes, one beyond the limit.
    for (int64_t size = 0; size < YZLibStream::kMaximumInflatedSize; size += int64_t(zeros.size()))
        bomb.WriteBytes(YByteSpan(piece).subspan(2));
    bomb.Seek(0);
    YZLibStream inflater(bomb, YZLibStream::Mode::Decompress);
    // Reading right up to the limit has to work; the very next byte fails.
    while (inflater.GetPosition() < YZLibStream::kMaximumInflatedSize)
        inflater.ReadRequired(zeros.data(), int(zeros.size()));
    EXPECT_FAILURE(inflater.ReadBytes(1), StreamIO, "invalid content");
}

TEST(MD5Stream, MatchesKnownDigestsAroundThePaddingBoundary) {
    // Padding takes one byte and the length eight: 55 characters just fill a 64-byte block, 56
    // need a second.
    const std::pair<std::string, const char*> cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {std::string(55, 'a'), "EF1772B6DFF9A122358552954AD0DF65"},
        {std::string(56, 'a'), "3B0C8AC703F828B04C6C197006D17218"},
        {std::string(64, 'a'), "014842D480B571495A4A0363793F7367"},
        {std::string(1000, 'a'), "CABE45DCC9AE5B66BA86600CCA6B8BA8"},
    };
    YMD5Stream md5;
    for (const auto& [message, digest] : cases) {
        md5.Reset();
        md5.WriteText(message.substr(0, message.size() / 3));
        md5.WriteText(message.substr(message.size() / 3));
        md5.Finish();
        EXPECT_EQ(md5.GetDigestText(), digest) << message.size();
        // Reset has to clear this before the next message.
        md5.WriteText("left over");
    }
}

} // namespace
