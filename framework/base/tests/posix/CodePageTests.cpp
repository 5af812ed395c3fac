/*
 * Compares every code page in kCodePages with the C library's iconv, byte by byte. The expected
 * character comes from the deviations table where it has an entry, otherwise from iconv, and
 * defined characters must also encode back to the same byte.
 */
#include "base/text/YCodePages.h"
#include "base/text/YEncoding.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <map>

namespace {

constexpr char16_t kUndefined = 0xFFFD;

char16_t DecodeWithIconv(iconv_t converter, uint8_t byte) {
    // Keeps this value when iconv rejects the byte and writes nothing, so an unassigned byte
    // compares equal to the codec's U+FFFD.
    char16_t unit = kUndefined;
    char *input = reinterpret_cast<char*>(&byte), *output = reinterpret_cast<char*>(&unit);
    size_t inputLeft = 1, outputLeft = sizeof unit;
    iconv(converter, &input, &inputLeft, &output, &outputLeft);
    // The null input also resets the converter, so one byte leaves no state behind for the next.
    iconv(converter, nullptr, nullptr, &output, &outputLeft); // Some pages hold a letter back for its accent.
    return unit;
}

TEST(CodePages, AgreeWithIconv) {
    const std::map<std::string, std::string> iconvNames = {{"IBM874", "WINDOWS-874"}, {"Apple Roman", "MACINTOSH"}};
    // Where we follow another edition of a page than the C library does.
    std::map<std::string, std::map<int, char16_t>> deviations = {
        {"ISO-8859-7", {{0xA4, kUndefined}, {0xA5, kUndefined}, {0xAA, kUndefined}}},
        {"ISO-8859-8", {{0xAF, 0x203E}, {0xFD, kUndefined}, {0xFE, kUndefined}}},
        {"Apple Roman", {{0xC6, 0x2206}, {0xF0, 0xF8FF}}}};
    for (int byte = 0x80; byte < 0xA0; ++byte)
        deviations["roman8"][byte] = kUndefined;

    for (const YCodePage& page : kCodePages) {
        const std::string name = page.names[0];
        const iconv_t converter =
            iconv_open("UTF-16LE", (iconvNames.contains(name) ? iconvNames.at(name) : name).c_str());
        ASSERT_NE(converter, iconv_t(-1)) << name;
        const YEncoding::Codec& codec = YEncoding::GetCodec(name);
        for (int byte = 1; byte < 256; ++byte) {
            const YBytes bytes{uint8_t(byte)};
            // The lookup by name adds an empty map for a page without deviations, which is why the
            // table is not const.
            const char16_t expected =
                deviations[name].contains(byte) ? deviations[name][byte] : DecodeWithIconv(converter, bytes[0]);
            EXPECT_EQ(int(codec.Decode(bytes)[0]), int(expected)) << name << " " << byte;
            // An undefined byte has no character that could lead back to it, so only defined ones
            // make the round trip.
            EXPECT_TRUE(expected == kUndefined || codec.Encode(YString::FromChar(expected)) == bytes) << name;
        }
        iconv_close(converter);
    }
}

} // namespace
