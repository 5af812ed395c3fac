#include "base/text/YString.h"

#include "base/tests/support/FailureOf.h"
#include "base/text/YCharFilter.h"
#include "base/text/YCharacter.h"
#include "base/text/YLocale.h"
#include "base/text/YStringList.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

TEST(YString, CopiesShareUntilEdited) {
    const YString original = "abc";
    const YTest::AllocationCounter allocations;
    YString copy = original, literal = u"literal"_y;
    EXPECT_EQ(original.Mid(0, 3).ToWide(), copy.ToWide());
    EXPECT_EQ(allocations.Count(), 0);

    EXPECT_EQ(copy.Append(u'd'), "abcd");
    EXPECT_EQ(original, "abc");
    EXPECT_EQ(literal.Delete(3, 99), "lit");
    EXPECT_EQ(literal.ToWide()[3], 0);
}

TEST(YString, GrowsByDoubling) {
    YString text;
    const YTest::AllocationCounter allocations;
    for (int i = 0; i < 100'000; ++i)
        text += u'x';
    EXPECT_LE(allocations.Count(), 20);
}

TEST(YString, EditsWithItsOwnText) {
    YString text = "ab";
    EXPECT_EQ(text.Insert(1, text), "aabb");
    EXPECT_EQ(text.AppendUnits(text.View().substr(1)).Append(text), "aabbabbaabbabb");
    text = "a,b";
    EXPECT_EQ(text.Replace(u',', text), 1);
    EXPECT_EQ(text, "aa,bb");
}

TEST(YString, ClampsPositions) {
    const YString abc = "abc";
    EXPECT_EQ(abc.Mid(1, 100), "bc");
    EXPECT_EQ(abc.Mid(-1, 2) + abc.Mid(3, 1) + abc.Right(-1), "");
    EXPECT_EQ(YString(abc).Insert(99, "d").InsertChar(0, u'_').Delete(-1, 1), "_abcd");
    EXPECT_EQ(abc.ReverseFind(u'c', 99), 2);
    EXPECT_EQ(abc.ReverseFind(u'a', -1), -1);
    EXPECT_EQ(abc.Find(u'a', 99), -1);
    EXPECT_EQ(abc.FindNoCase("BC"), 1);
    EXPECT_EQ(abc.FindNoCase(""), -1);
}

TEST(YString, ConvertsUTF8) {
    const std::string bytes = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB5\xF4\x8F\xB8\x81";
    const YString text = u"a\u00E9\u20AC\U0001F3B5\U0010FE01";
    EXPECT_EQ(YString(bytes), text);
    EXPECT_EQ(text.ToUTF8(), bytes);
    EXPECT_EQ(text.Left(3).ToNarrow(), "ae\xAC");
    EXPECT_EQ(YString(u"\xD800x\xDC00y\xD800").ToUTF8(), "xy");
    for (const char* malformed : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_EQ(YString(std::string(malformed) + "z"), u"\uFFFDz");
}

TEST(YString, ComparesByBaseLetters) {
    EXPECT_EQ(YString(u"\u00C9t\u00E9").CompareNoCase("ete"), 0);
    EXPECT_EQ(YString(u"\u00C9").Compare("e"), 'E' - 'e');
    EXPECT_LT(YString("ab").CompareNoCase("ABC"), 0);
    EXPECT_GT(YString("b").CompareNoCase("ABC"), 0);
    const std::pair<char16_t, char16_t> letters[] = {{0xC0, 'A'},     {0x1E08, 'C'},  {0x1F02, 0x3B1},
                                                     {0xFB4E, 0x5E4}, {0x344, 0x344}, {0xAC00, 0xAC00}};
    for (const auto& [accented, base] : letters)
        EXPECT_EQ(int(YCharacter::BaseLetter(accented)), int(base));
    EXPECT_EQ(YString("Ab").HashNoCase(), uint32_t('a' ^ 'b' << 1));
    EXPECT_EQ(YString("a234567890123456789").HashNoCase(), uint32_t('a'));
    EXPECT_EQ(YString("ABC").FourCharacterCode(), 0x434241u);
}

TEST(YString, SplitsAndJoins) {
    EXPECT_EQ(YString(";a;;b;").Split(u';').Join("|"), "a||b");
    EXPECT_TRUE(YString(";;;").Split(u';').IsEmpty());
    EXPECT_EQ(YString("XXaxXxxbXX").SplitByText("xx").Join("|"), "|a||b");
    EXPECT_EQ(YString("a").SplitByText("").Join("|"), "a");
    EXPECT_EQ(JoinWithDash(JoinWithDash("", "a"), JoinWithDash("b", "")), "a - b");

    YStringList names{"b", "C", "a"};
    names.Sort();
    EXPECT_EQ(names.Join(""), "abC");
    names.SortStrings();
    EXPECT_EQ(names.Join(""), "Cab");
}

TEST(YString, CleansUp) {
    EXPECT_EQ(YString(" \t\n").Trim(), "");
    EXPECT_EQ(YString("1 2a 3b 4\n").TrimLeftDigits().TrimRightDigits(), "a 3b");
    EXPECT_EQ(YString("a\t\r\n\x01 b").RemoveControlCharacters(), "a\t\n b");
    EXPECT_EQ(YString("a\t\r b").ReplaceControlsBySpaces(), "a   b");
    EXPECT_EQ(YString("a\t\r b").RemoveWhitespace(), "ab");
    EXPECT_EQ(YString(u"a\u00E9").ToUpper(), u"A\u00E9");
    YString text = "aXbxx";
    EXPECT_EQ(text.ReplaceAllNoCase("x", "xy"), 3);
    EXPECT_EQ(text, "axybxyxy");

    using namespace YCharFilter;
    const std::pair<const Interface*, YString> cases[] = {{&LettersFilter, "aG"},      {&AlphaFilter, "aG1 -."},
                                                          {&AlphaStrictFilter, "aG1"}, {&IntegerFilter, "1-"},
                                                          {&IntegerHexaFilter, "a1"},  {&FloatFilter, "1-."}};
    for (const auto& [filter, kept] : cases)
        EXPECT_EQ(YString(u"aG1 -._\u0161\u0141").KeepAccepted(*filter), kept);
}

TEST(YString, ScoresRunsOfMatchingWords) {
    EXPECT_EQ(YString("low gain").WordMatchScore("high cut"), 0);
    EXPECT_EQ(YString("gain").WordMatchScore("output gain!"), INT_MAX);
    EXPECT_EQ(YString("left band gain").WordMatchScore("right Band Gain"), 2 * 2 + 1);
    EXPECT_EQ(YString("band 1 gain").WordMatchScore("band 2 gain"), 1);
}

TEST(YEnumNames, ParsesAndNames) {
    using namespace YLocale;
    EXPECT_EQ(kLanguages.GetCount(), 142);
    ASSERT_EQ(kCountries.GetCount(), 241);
    for (int i = 0; i < kCountries.GetCount(); ++i)
        EXPECT_EQ(int(kCountries.Parse(kCountries.NameOfValue(Country(i)).ToUpper())), i);
    EXPECT_EQ(kCountries.NameOfValue(kCountries.Parse(u"R\u00E9union")), "Reunion");
    EXPECT_EQ(kCountries.NameOfValue(Country(-1)), "");
    EXPECT_EQ(kCountries.Parse("Zambian"), Country::Default);
    EXPECT_EQ(kCountries.ParseStrict("", "Country"), Country::Default);
    EXPECT_EQ(YTest::FailureOf([] { kCountries.ParseStrict("Oz", "Country"); }),
              "0: Invalid Country identifier to parse (Oz).");
}
