/*
 * Checks the text made from whole numbers, short K, M and B figures and Roman numerals, against
 * tables of expected strings.
 */
#include "game/core/ui/number_formatter.h"

#include <gtest/gtest.h>

TEST(NumberFormatter, ShortFormsCutDigitsAndKeepFullFiguresBelowTheStart)
{
    struct Case {
        int value, start;
        const char* text;
    };
    // Short forms keep at most three digits and cut the rest instead of rounding: 1999 gives 1.99K
    // and 999999 gives 999K, not 1M. A value below start is written in full, so 5000 with start
    // 10000 is 5,000, while 10000 itself is already shortened.
    const Case cases[] = {
        {0, 0, "0"},
        {999, 0, "999"},
        {1000, 0, "1K"},
        {1500, 0, "1.5K"},
        {1999, 0, "1.99K"},
        {12345, 0, "12.3K"},
        {123456, 0, "123K"},
        {999999, 0, "999K"},
        {1000000, 0, "1M"},
        {1234567, 0, "1.23M"},
        {987654321, 0, "987M"},
        {2000000000, 0, "2B"},
        {2147483647, 0, "2.14B"},
        {5000, 10000, "5,000"},
        {50000, 10000, "50K"},
        {-1234, 0, "-1,234"},
        {-5, -10, "-5"},
        {9999, 10000, "9,999"},
        {10000, 10000, "10K"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormatter::RPGNumber(c.value, c.start), c.text) << c.value << " from " << c.start;
        EXPECT_EQ(NumberFormatter::ToRPGNumber(c.value, c.start), c.text);
    }
}

TEST(RomanNumeralUtil, WritesNumeralsAndNothingBelowOne)
{
    // 4000 repeats M because no larger symbol is used; zero and negatives give empty text.
    const std::pair<int, const char*> cases[] = {{1, "I"},       {4, "IV"},  {9, "IX"},
                                                 {14, "XIV"},    {40, "XL"}, {3999, "MMMCMXCIX"},
                                                 {4000, "MMMM"}, {0, ""},    {-3, ""}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(RomanNumeralUtil::ToRomanNumeral(number), text) << number;
}
