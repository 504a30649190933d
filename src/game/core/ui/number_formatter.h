#pragma once

#include <string>

/// Short texts of large amounts for the screens: 1500 reads 1.5K, 1234567 reads 1.23M.
namespace NumberFormatter {

inline constexpr double ONE_THOUSAND = 1000.0;
inline constexpr double ONE_MILLION = 1000000.0;
inline constexpr double ONE_BILLION = 1000000000.0;
/// The 32-bit float nearest to 10^12; no short form uses it.
inline constexpr double ONE_TRILLION = 999999995904.0;

/// Values below `startParseValue` in full with grouped thousands ("5,000"); others as at most four
/// characters of the value in K, M or B with the suffix. Digits are cut, never rounded: 1999 gives 1.99K.
std::string RPGNumber(int value, int startParseValue);
inline std::string ToRPGNumber(int value, int startParseValue)
{
    return RPGNumber(value, startParseValue);
}

} // namespace NumberFormatter

/// Roman numerals for awakening levels on hero cards.
namespace RomanNumeralUtil {

/// "MMMCMXCIX" for 3999, "MMMM" for 4000; empty text below 1.
std::string ToRomanNumeral(int number);

} // namespace RomanNumeralUtil
