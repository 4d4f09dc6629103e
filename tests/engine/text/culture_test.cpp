/*
 * Compares English and Russian formatting with fixed texts, and reads dates back from local and
 * ISO forms. Parsing gives an empty result for text it does not accept, which the tests use to
 * tell the cultures apart.
 */
#include "engine/text/culture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono;

TEST(Culture, WritesNumbersTheLocalWay) {
    const Culture english("en-US");
    const Culture russian("ru-RU");
    // 0.125 is exact in binary, so it shows that a tie rounds up to 0.13. -0.001 rounds to zero
    // and loses its minus sign. General writes the short form of a float and uses no exponent even
    // for 0.00001.
    const std::pair<std::string, const char*> cases[] = {
        {english.Grouped(999), "999"},         {english.Grouped(-1234567), "-1,234,567"},
        {russian.Grouped(1000), "1\u00a0000"}, {english.Fixed(1250.5f, 2), "1250.50"},
        {english.Fixed(0.125, 2), "0.13"},     {english.Fixed(-0.001, 2), "0.00"},
        {russian.Fixed(65.432f, 3), "65,432"}, {english.General(5), "5"},
        {english.General(1234.1f), "1234.1"},  {english.General(0.00001f), "0.00001"},
        {russian.General(0.35f), "0,35"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Culture, CapitalisesEveryAlphabet) {
    EXPECT_EQ(Culture("en-US").ToUpper("новый level ё1"), "НОВЫЙ LEVEL Ё1");
}

TEST(Culture, ReadsBackItsOwnDatesAndNotAnotherCultures) {
    const Culture english("en-US");
    const Culture russian("ru-RU");
    const DateTime time = sys_days(2031y / March / 4) + 23h + 5min + 7s;

    EXPECT_EQ(english.ParseDateTime(english.FormatDateTime(time)), time);
    EXPECT_EQ(russian.ParseDateTime(russian.FormatDateTime(time)), time);
    EXPECT_FALSE(russian.ParseDateTime(english.FormatDateTime(time)));
    EXPECT_FALSE(english.ParseDateTime(russian.FormatDateTime(time)));
}

TEST(Culture, ReadsIsoDatesAndKeepsTheirDay) {
    const Culture russian("ru-RU");
    // Without a zone the time is taken as written, so times next to midnight keep their day.
    for (const char* text : {"2031-03-09 23:59:59", "2031-03-09T00:00:00", "2031-03-09T12:00:00.250", " 2031-03-09\n"})
        EXPECT_EQ(FormatIsoDate(russian.ParseDateTime(text).value()), "2031-03-09") << text;
    // A zone is converted to UTC: 13:00 at +03:00 is 10:00.
    for (const char* text : {"2031-03-09T10:00:00Z", "2031-03-09T13:00:00+03:00", "2031-03-09T10:00:00.000Z"})
        EXPECT_EQ(russian.ParseDateTime(text), sys_days(2031y / March / 9) + 10h) << text;
    // Impossible days and hours, trailing words and an oversized year are refused, not adjusted.
    for (const char* text :
         {"", "soon", "2031-02-30", "2031-03-09 25:00:00", "2031-03-09 and more", "99999999999-01-01"})
        EXPECT_FALSE(russian.ParseDateTime(text)) << text;
}

TEST(Culture, NamesLanguagesByTheirTwoLetterCodes) {
    EXPECT_EQ(EnglishLanguageName("ru"), "Russian");
    EXPECT_EQ(EnglishLanguageName("de"), "German");
    // A full language name is not a code, and neither are one letter or dots.
    for (const char* code : {"", "zz", "C", "..", "russian"}) EXPECT_FALSE(EnglishLanguageName(code)) << code;
}

}  // namespace
}  // namespace engine
