#include "base/text/YFormatter.h"

#include "base/tests/support/FailureOf.h"
#include "base/text/YDateTime.h"
#include "base/text/YFormatScanner.h"
#include "base/text/YNumberText.h"

#include <clocale>
#include <cmath>
#include <ctime>
#include <gtest/gtest.h>

TEST(YFormatter, PlacesArguments) {
    EXPECT_EQ(Format("{1} of {0}", 3, 7), "7 of 3");
    EXPECT_EQ(Format("{1}{0}{2}", "a", u"b", "{0}"), "ba{0}");
    EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
    EXPECT_EQ(Format("a}b}", 1), "ab");
    EXPECT_EQ(Format("{0}-{2}-{0}-{3}", "a", "dropped", "c"), "-c-a-");
    EXPECT_EQ(YTest::FailureOf([] { Format("{0:02"); }), "0: Formatting string ends in an argument specification.");
}

TEST(YFormatter, AppliesOptions) {
    EXPECT_EQ(Format("{0:02}|{1 4}|{2x}|{3+}|{4+}|{5:04}", 5, 42, 255u, 3, 0, -5), "05|  42|FF|+3|0|-0005");
    EXPECT_EQ(Format("{0} {1}", INT64_MIN, UINT64_MAX), "-9223372036854775808 18446744073709551615");
    EXPECT_EQ(Format("{0} {1;.2} {2.1} {3.12}", 3.14159, 3.14159f, 0.26, 2.5), "3.1416 3.14 0.3 2.5");
    EXPECT_EQ(Format("{+0.2}", 1.5) + Format(" {+0.2}", 1e-21) + Format(" {+0.2}", -1.5), "+1.50 0.00 -1.50");
}

TEST(YFormatScanner, HandsOutFieldsUpToAMismatch) {
    const auto scan = [](const char* format, const char* source) {
        int a = -1, b = -1, c = -1;
        YFormatScanner(format, source) >> a >> b >> c;
        return Format("{0} {1} {2}", a, b, c);
    };
    EXPECT_EQ(scan("{0:02}:{1:02}.{2}", "12:34.789"), "12 34 789");
    EXPECT_EQ(scan("{0},{1}", "1;5"), "1 -1 -1");
    EXPECT_EQ(scan("{{{1x} {0}", "{ff \t 10"), "10 255 -1");
    EXPECT_EQ(scan("{0},{1},{2}", "1,-,3"), "1 0 -1");
    EXPECT_EQ(scan("a{0}", "b1"), "-1 -1 -1");
    EXPECT_EQ(ParsePoint("3,4.5"), std::pair(3.0, 4.5));
    EXPECT_EQ(ParsePoint("3;4.5"), std::pair(3.0, 4.5));
    EXPECT_EQ(ParsePoint("3"), std::pair(3.0, 0.0));
}

TEST(YTranslation, MatchesTextAndContext) {
    YTranslationTable table;
    table.Add("Open", "menu", "Ouvrir");
    table.Add("{0} min, {1} sec", "", "{1} s + {0} m");
    table.Add("Open", "", "Ouvert");
    SetTranslationTable(&table);
    EXPECT_EQ(TranslateString("OPEN", "Menu") + TranslateString("open") + TranslateString("Open", "x"),
              "OuvrirOuvertOpen");
    EXPECT_EQ(FormatInterval(62), "2 s + 1 m");
    SetTranslationTable(nullptr);
}

TEST(YNumberText, ReadsIntegers) {
    const std::tuple<const char*, int, int64_t, int> cases[] = {{"12ab", 10, 12, 2},
                                                                {"12aB", 16, 0x12AB, 4},
                                                                {"-0", 10, 0, 2},
                                                                {"+1", 10, 0, 0},
                                                                {"-", 10, 0, 1},
                                                                {"178", 8, 15, 2},
                                                                {"18446744073709551615", 10, -1, 20}};
    for (const auto& [text, base, value, length] : cases) {
        int used = -1;
        EXPECT_EQ(YString(text).ToInteger(base, &used), value) << text;
        EXPECT_EQ(used, length) << text;
    }
    EXPECT_EQ(FormatHex8(-1), "-00000001");
    EXPECT_EQ(YTest::FailureOf([] { HexDigitValue(u'g'); }), "0: Invalid character to be converted to a number.");
}

TEST(YNumberText, RealsIgnoreTheLocale) {
    // Whichever of these the machine has writes a decimal comma.
    for (const char* locale : {"de_DE.UTF-8", "German"})
        std::setlocale(LC_NUMERIC, locale);

    const std::pair<const char*, double> texts[] = {{" +1.5 dB", 1.5}, {"-.5e1x", -5}, {"1,5", 1}, {"1e-020", 1e-20},
                                                    {"", 0},           {"nan", 0},     {"--1", 0}, {"1e999", HUGE_VAL},
                                                    {"1e-999", 0}};
    for (const auto& [text, value] : texts)
        EXPECT_EQ(YString(text).ToDouble(), value) << text;

    const std::tuple<double, int, const char*> numbers[] = {
        {2.5, 3, "2.500"},        {2.6, 0, "3"},           {0.1, 12, "0.1"},    {1e-20, 12, "1e-020"},
        {2.5e12, 12, "2.5e+012"}, {-1e300, 10, "-1e+300"}, {1e-4, 12, "0.0001"}};
    for (const auto& [value, precision, text] : numbers)
        EXPECT_EQ(FormatFloat(value, precision), text);
    EXPECT_EQ(FormatFloat(-1.7e308, 9).GetLength(), 1 + 309 + 1 + 9);
    std::setlocale(LC_NUMERIC, "C");
}

TEST(YNumberText, NamesDurationsAndNotes) {
    const std::pair<double, const char*> durations[] = {{0, "0 ms"},       {0.00005, "0.050 ms"}, {0.0005, "0.50 ms"},
                                                        {0.005, "5.0 ms"}, {0.0125, "13 ms"},     {-0.0125, "-12 ms"}};
    for (const auto& [seconds, text] : durations)
        EXPECT_EQ(FormatDuration(seconds), text);
    const std::pair<double, const char*> notes[] = {{440, "A4"}, {523.25, "C5"}, {27.5, "A0"}, {455, "A#4"},
                                                    {1, "C-4"},  {0, ""},        {-1, ""}};
    for (const auto& [frequency, text] : notes)
        EXPECT_EQ(FormatNoteName(frequency), text);
}

TEST(YDateTime, CountsFromYearOne) {
    constexpr int64_t unixEpoch = 62'135'596'800;
    const std::pair<const char*, int64_t> cases[] = {{"0001-01-02 00:00:00", 86400},
                                                     {"1900-03-01 00:00:00", unixEpoch - 2'203'891'200},
                                                     {"2000-12-31 23:59:59", unixEpoch + 978'307'199}};
    for (const auto& [text, seconds] : cases) {
        YDateTime time;
        time.SetFromSeconds(seconds);
        EXPECT_EQ(time.ToString(), text);
        EXPECT_EQ(time.ToSeconds(), seconds);
    }
    YDateTime time{.year = 2000};
    time.SetFromDayOfYear(59);
    EXPECT_EQ(time.DateToString(), "2000-02-29");
    time.SetToSystemTime();
    EXPECT_NEAR(double(time.ToSeconds() - unixEpoch), double(std::time(nullptr)), 60);
}

TEST(YDateTime, ReadsAndWritesText) {
    YDateTime time;
    time.Parse(" 2011-03-04 05:06:07.25\n");
    EXPECT_EQ(time, (YDateTime{2011, 3, 4, 5, 6, 7, 25}));
    EXPECT_EQ(time.TimeToString(true), "05:06:07.25");
    time.Parse("2011-x-04 05");
    EXPECT_EQ(time, (YDateTime{2011, 0, 1, 5, 0, 0, 0}));
    EXPECT_EQ(YTest::FailureOf([&] { time.Parse("2011-03-04"); }), "0: Invalid datetime format.");
    EXPECT_EQ(FormatInterval(90061), "1 days, 1 hours");
    EXPECT_EQ(FormatInterval(3700), "1 hours, 1 min");
    EXPECT_EQ(FormatInterval(59), "0 min, 59 sec");
}
