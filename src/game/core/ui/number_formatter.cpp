/*
 * Holds two independent conversions: one shortens an amount by dividing it by its unit and cutting
 * the text, the other builds Roman numerals greedily from a table.
 */
#include "game/core/ui/number_formatter.h"

#include "engine/text/format.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace NumberFormatter {

std::string RPGNumber(int value, int startParseValue)
{
    if (value < startParseValue)
        return engine::Format("{0:N0}", value);

    auto x = static_cast<float>(value);
    std::string_view suffix;
    if (x >= static_cast<float>(ONE_BILLION)) {
        suffix = "B";
        x /= static_cast<float>(ONE_BILLION);
    } else if (value >= 1000000) {
        suffix = "M";
        x /= static_cast<float>(ONE_MILLION);
    } else if (value >= 1000) {
        // Values below 1000 that reach this point keep their digits and get no suffix.
        suffix = "K";
        x /= static_cast<float>(ONE_THOUSAND);
    }
    // Three characters when the point would come fourth ("123.4" keeps "123"), else four ("1.234"
    // keeps "1.23"): the digits are cut, not rounded.
    std::string text = engine::Format("{0}", x);
    // 12345 becomes "12.345" and is cut to "12.3", giving 12.3K; 123456 has its point at index 3
    // and gives 123K.
    const std::size_t keep = text.find('.') == 3 ? 3 : 4;
    // The min matters for short texts: 5000 yields "5", which resize would otherwise pad with null
    // characters.
    text.resize(std::min(keep, text.size()));
    return text + std::string(suffix);
}

} // namespace NumberFormatter

namespace RomanNumeralUtil {

namespace {

struct Numeral {
    std::string_view roman;
    int value;
};

// Must stay in descending order with the subtractive pairs included; with "I" first, 4 would
// become "IIII".
constexpr std::array<Numeral, 13> numerals{{{"M", 1000},
                                            {"CM", 900},
                                            {"D", 500},
                                            {"CD", 400},
                                            {"C", 100},
                                            {"XC", 90},
                                            {"L", 50},
                                            {"XL", 40},
                                            {"X", 10},
                                            {"IX", 9},
                                            {"V", 5},
                                            {"IV", 4},
                                            {"I", 1}}};

} // namespace

std::string ToRomanNumeral(int number)
{
    std::string text;
    // Takes the largest value that still fits until nothing is left: 1994 is reduced by 1000, 900,
    // 90 and 4, giving "MCMXCIV".
    for (const Numeral& n : numerals)
        for (; number >= n.value; number -= n.value)
            text += n.roman;
    return text;
}

} // namespace RomanNumeralUtil
