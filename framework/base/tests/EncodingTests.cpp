/*
 * Checks text conversion at three levels: codecs against tables of bytes and UTF-16 text, lines
 * written and read back through a memory stream, and a scanner that splits text into tokens. The
 * layers stack: a scanner can take its text from a reader, which takes bytes from a stream, so the
 * lower object is made first and must live longer. Refusals are matched by the kind of failure and
 * a part of the message.
 */
#include "base/streams/YMemoryStream.h"
#include "base/streams/YZLibStream.h"
#include "base/tests/support/Bytes.h"
#include "base/tests/support/ExpectFailure.h"
#include "base/text/YTextReader.h"
#include "base/text/YTextScanner.h"
#include "base/text/YTextWriter.h"

using namespace std::literals;
using YEncoding::GetCodec;
using YTest::Bytes;
using YTest::Text;

namespace {

// Both views carry their own length, so a row with embedded zeros needs the sv suffix; without it
// the text would end at the first zero.
struct Conversion {
    const char* encoding;
    std::string_view bytes;
    std::u16string_view text;
};

TEST(Encoding, FindsCodecsByName) {
    EXPECT_EQ(GetCodec("").GetName(), "ascii");
    EXPECT_EQ(GetCodec("UTF-8").GetName(), "utf8");
    EXPECT_EQ(GetCodec("Utf16").GetName(), "utf16");
    EXPECT_EQ(GetCodec("LATIN2").GetName(), "ISO-8859-2");
    EXPECT_EQ(GetCodec("iso-ir-127").GetName(), "ISO-8859-6");
    EXPECT_EQ(GetCodec("ISO-8859-1").GetName(), "windows-1252");
    EXPECT_FAILURE(GetCodec("ascii"), General, "No codec found for encoding ascii.");
}

TEST(Encoding, Decodes) {
    // Malformed input is absorbed rather than refused: in the second row C3 takes the x with it,
    // while the stray 80 and FF and the unfinished E2 82 vanish. Decoding stops at a zero
    // character. With the empty name a byte from 80 up is sign-extended, so E9 becomes FFE9.
    const Conversion cases[] = {
        {"utf8", "\xEF\xBB\xBFx\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", u"x\u00E9\u20AC\U0001F600"},
        {"utf8", "\xC3xy\x80\xFFz\xE2\x82", u"\x01yz"},
        {"utf8", "x\0y"sv, u"x"},
        {"utf16", "\xFF\xFEx\0\x0A\x01\0\0y\0"sv, u"\uFEFFx\u010A"},
        {"", "x\xE9\xFF", u"x\uFFE9\xFFFF"},
        {"KOI8-R", "x\xC1", u"x\u0430"},
        {"greek", "\xA4", u"\uFFFD"},
        {"hebrew", "\xAF", u"\u203E"},
    };
    for (const auto& [encoding, bytes, text] : cases)
        EXPECT_EQ(GetCodec(encoding).Decode(Bytes(bytes)), YString(text)) << encoding;
}

TEST(Encoding, Encodes) {
    const Conversion cases[] = {
        {"utf8", "x\xF0\x9F\x98\x80y\xF4\x8F\xB9\x81", u"x\U0001F600y\U0010FE41"},
        {"utf8", "xy", u"\xD800x\xDC00y\xD800"},
        {"utf16", "x\0\xAC\x20"sv, u"x\u20AC"},
        {"", "cafe", u"caf\u00E9"},
        {"cp1252", "x\x80y", u"x\u20AC\u4E00y"},
        {"roman8", "\xA0", u"\x80\u00A0"},
    };
    for (const auto& [encoding, bytes, text] : cases) {
        EXPECT_EQ(Text(GetCodec(encoding).Encode(text)), bytes) << encoding;
        // Passing true appends a terminator as wide as one code unit: two zeros for UTF-16, one
        // for the rest.
        EXPECT_EQ(Text(GetCodec(encoding).Encode(text, true)),
                  std::string(bytes) + std::string(encoding == "utf16"sv ? 2 : 1, '\0'));
    }
}

TEST(TextReader, ReadsBackLinesWhateverTheBufferSize) {
    // In UTF-16 U+010A is stored as 0A 01, so a search for line ends by bytes would split the
    // first line.
    const YString lines[] = {u"a\u010A", "", std::u16string(3000, u'\u0120')};
    for (const char* encoding : {"utf-8", "utf-16", "latin3"}) {
        YMemoryStream stream;
        {
            YTextWriter writer(stream, encoding);
            writer.WriteLine(lines[0] + u'\r');
            writer.WriteLine();
            writer.Write(lines[2]);
            writer.Write("\r");
        }
        for (const int bufferSize : {1, 7, 1024}) {
            stream.Seek(0);
            YTextReader reader(stream, encoding, bufferSize);
            YString line;
            for (const YString& expected : lines) {
                EXPECT_TRUE(reader.ReadLine(line));
                EXPECT_EQ(line, expected) << encoding;
            }
            EXPECT_FALSE(reader.ReadLine(line));
        }
    }
}

TEST(TextReader, ChecksTheMarkAndKeepsAFailure) {
    YMemoryStream stream(Bytes("\xFE\xFF"));
    EXPECT_FAILURE(YTextReader(stream, "utf-16"), General, "Invalid UTF8 header.");
    // The first attempt consumed both bytes, so the second finds the stream empty and fails for
    // another reason.
    EXPECT_FAILURE(YTextReader(stream, "utf-16"), StreamIO, "Could not read required data");

    stream.Seek(0);
    YZLibStream broken(stream, YZLibStream::Mode::Decompress);
    YTextReader reader(broken);
    YString line;
    // ReadLine answers false on a failure as it does at the end; ThrowIfFailed tells the two apart
    // by raising the kept exception.
    EXPECT_FALSE(reader.ReadLine(line));
    EXPECT_FAILURE(reader.ThrowIfFailed(), StreamIO, "invalid content");
}

TEST(TextScanner, SplitsMarkup) {
    YTextScanner scanner(u"a\u0416 <b,c=\"x  y\"/>");
    scanner.SetCharClasses(",", "<>=/\"");
    EXPECT_EQ(scanner.NextSymbol(), 0);
    EXPECT_EQ(scanner.NextToken(), u"a\u0416");
    // NextToken shows a symbol but leaves it in place; the NextSymbol below takes it, or the scan
    // would not move on.
    EXPECT_EQ(scanner.NextToken(), "<");
    EXPECT_EQ(scanner.NextSymbol(), u'<');
    EXPECT_EQ(scanner.NextToken(), "b");
    EXPECT_EQ(scanner.NextToken(), "c");
    EXPECT_EQ(scanner.NextSymbol(), u'=');
    EXPECT_EQ(scanner.NextNonBlank(), u'"');
    EXPECT_EQ(scanner.ReadUntil(u'"', false), "x  y");
    EXPECT_EQ(scanner.ReadUntilWord(u'>'), "/");
    EXPECT_FALSE(scanner.IsEnd());
    EXPECT_EQ(scanner.NextToken(), "");
    EXPECT_TRUE(scanner.IsEnd());
}

TEST(TextScanner, ReadsUpToDelimitersAcrossLines) {
    YMemoryStream stream(Bytes("ab\ncd\n  hello \n\n  world <one\ntwo<raw \n\ntext\"a\n comment--->x --> open"));
    YTextReader reader(stream);
    YTextScanner scanner(reader);
    EXPECT_EQ(scanner.NextToken(), "ab");
    EXPECT_EQ(scanner.NextToken(), "cd");
    // Runs of blanks and line breaks shrink to one space here. ReadUntil without normalising drops
    // line breaks instead, so the space in "raw text" is the one already there.
    EXPECT_EQ(scanner.ReadUntilWord(u'<'), " hello world ");
    EXPECT_EQ(scanner.ReadUntil(u'<', true), "one two");
    EXPECT_EQ(scanner.ReadUntil(u'"', false), "raw text");
    // Of the three hyphens the last two belong to the delimiter, so a partial match must be
    // resumed one character later.
    EXPECT_EQ(scanner.ReadUntilString("-->"), "a comment-");
    EXPECT_EQ(scanner.ReadUntilString("-->"), "x");

    const char* missing = "Invalid file contents. No ending delimiter found.";
    EXPECT_FAILURE(scanner.ReadUntilString("-->"), StreamIO, missing);
    EXPECT_TRUE(scanner.IsEnd());
    for (const bool normalise : {false, true})
        EXPECT_FAILURE(YTextScanner("abc").ReadUntil(u'>', normalise), StreamIO, missing);
}

} // namespace
