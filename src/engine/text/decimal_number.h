#pragma once

#include "engine/text/format.h"

#include <cstdint>
#include <optional>
#include <string>

// The decimal digits that the standard and the custom number formats both work from.
namespace engine::decimal {

/// A decimal value as 0.digits x 10^scale; digits carry no leading or trailing zeros, none for zero.
struct Number {
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }

    /// The digit at `index` counted from the first significant one; '0' outside the digits.
    char DigitAt(int index) const
    {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
    }
};

Number FromInteger(std::uint64_t magnitude, bool negative);
/// The shortest digits that read back as the same value.
Number ShortestDouble(double v);
Number ShortestFloat(float v);
/// Every digit of the binary value.
Number ExactDouble(double v);
/// The value rounded to `count` significant digits.
Number SignificantDigits(double v, int count);
/// Keeps the digits before `position`, rounding halves away from zero.
void RoundAt(Number& n, int position);
std::string IntegerDigits(const Number& n, bool grouping);
std::string FormatFixed(Number n, int precision, bool grouping);
void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plus);
std::string FormatExponential(Number n, int precision, char letter);
/// Plain digits when the decimal exponent fits in maxDigits, else d.dddE+XX; n is already rounded.
std::string FormatGeneral(const Number& n, int maxDigits, char letter);

/// The digits of an integer argument.
Number IntegerNumber(const FormatArg& v);
/// "NaN", "Infinity" or "-Infinity" for a float or double that is not finite.
std::optional<std::string> NonFinite(const FormatArg& v);

/// A value under a custom pattern of '0', '#', '.', ',', '%', 'E0', literals and ';' sections.
std::string FormatCustom(const FormatArg& v, std::string_view format);

} // namespace engine::decimal
