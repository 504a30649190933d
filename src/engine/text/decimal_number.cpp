/*
 * Converts integers and floating-point values to a sign, a run of significant digits and a power
 * of ten, then rounds those digits and lays them out as text. Floating-point values pass through
 * std::to_chars in scientific form and are parsed back, so the library decides the digits and the
 * formatters work on plain characters. The fixed and exponential formatters round their own copy
 * of the number first and then read digits by index, relying on DigitAt to supply zeros outside
 * the stored ones. The general formatter expects a number that is already rounded.
 */
#include "engine/text/decimal_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace engine::decimal {
namespace {

// Restores the form the rest relies on. Trailing zeros go without touching the scale, but a
// dropped leading zero costs one power of ten: "00120" with scale 5 becomes "12" with scale 3,
// still 120.
void Trim(Number& n)
{
    while (!n.digits.empty() && n.digits.back() == '0')
        n.digits.pop_back();
    std::size_t leading = 0;
    while (leading < n.digits.size() && n.digits[leading] == '0')
        ++leading;
    n.digits.erase(0, leading);
    n.scale -= static_cast<int>(leading);
    if (n.digits.empty())
        n.scale = 0;
}

/// Reads the "d.ddde+XX" text of to_chars in scientific form.
Number FromScientific(std::string_view text)
{
    Number n;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        n.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (text[i] != '.')
            n.digits += text[i];
    int exponent = 0;
    if (i < text.size()) {
        ++i;
        // std::from_chars accepts a minus but not a plus, so the plus is stepped over here.
        if (i < text.size() && text[i] == '+')
            ++i;
        std::from_chars(text.data() + i, text.data() + text.size(), exponent);
    }
    // The text has one digit before its point, the stored form has none, hence the extra one:
    // "1.25e+02" becomes digits "125" with scale 3.
    n.scale = exponent + 1;
    Trim(n);
    return n;
}

// Without a precision, to_chars picks the shortest digits that read back as the same F, so a float
// must arrive as a float and not widened to double. Expects a finite value; NonFinite supplies the
// text for the others.
template <class F> Number Scientific(F value, std::optional<int> precision)
{
    // Enough room for every exact digit of a double.
    std::array<char, 1100> buffer{};
    auto result =
        precision ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific,
                                  *precision)
                  : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    Number n = FromScientific(std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())));
    // Negative zero prints as "-0e+00"; its sign is dropped so that zero has one form.
    n.negative = n.negative && !n.IsZero();
    return n;
}

} // namespace

Number FromInteger(std::uint64_t magnitude, bool negative)
{
    Number n;
    n.negative = negative;
    n.digits = std::to_string(magnitude);
    n.scale = static_cast<int>(n.digits.size());
    Trim(n);
    return n;
}

Number ShortestDouble(double v)
{
    return Scientific(v, std::nullopt);
}
Number ShortestFloat(float v)
{
    return Scientific(v, std::nullopt);
}
Number ExactDouble(double v)
{
    // The exact expansion of a double has at most 767 significant digits, so this precision cuts
    // none off, and Trim removes the surplus zeros.
    return Scientific(v, 780);
}
Number SignificantDigits(double v, int count)
{
    // The precision of to_chars counts digits after the point, and one more stands before it.
    return Scientific(v, count - 1);
}

// The position is an index into the digits, not a count of decimal places. At or past the end
// nothing is cut; at 0 no digit is kept, yet 0.6 (digits "6", scale 0) still rounds up to 1.
void RoundAt(Number& n, int position)
{
    if (position < 0) {
        n.digits.clear();
    } else if (position < static_cast<int>(n.digits.size())) {
        bool up = n.digits[static_cast<std::size_t>(position)] >= '5';
        n.digits.resize(static_cast<std::size_t>(position));
        if (up) {
            // A carry turns nines into trailing zeros, which the form leaves out, so they are
            // popped. If none remain, the value gains a place: 9.96 at position 2 goes from "996",
            // scale 1, to "1", scale 2, which is 10.
            while (!n.digits.empty() && n.digits.back() == '9')
                n.digits.pop_back();
            if (n.digits.empty()) {
                n.digits.push_back('1');
                ++n.scale;
            } else {
                ++n.digits.back();
            }
        }
    }
    Trim(n);
    // Keeps a small negative value from printing as "-0.00" once it has rounded to zero.
    if (n.IsZero())
        n.negative = false;
}

// The scale is the number of digits before the point, and DigitAt fills in zeros past the stored
// ones: "12" with scale 4 and grouping gives "1,200". The sign is left to the caller.
std::string IntegerDigits(const Number& n, bool grouping)
{
    std::string out;
    if (n.scale <= 0)
        return "0";
    for (int i = 0; i < n.scale; ++i) {
        out += n.DigitAt(i);
        int remaining = n.scale - 1 - i;
        if (grouping && remaining > 0 && remaining % 3 == 0)
            out += ',';
    }
    return out;
}

std::string FormatFixed(Number n, int precision, bool grouping)
{
    // Scale counts the digits before the point, so adding the precision gives the index of the
    // first digit to drop: 12.345 at two places cuts at 4 and gives 12.35.
    RoundAt(n, n.scale + precision);
    std::string out = n.negative ? "-" : "";
    out += IntegerDigits(n, grouping);
    if (precision > 0) {
        out += '.';
        // Rounding may have raised the scale, so it is read afresh. A negative index yields the
        // zeros after the point: 0.05 has scale -1 and reads '0', then '5'.
        for (int i = 0; i < precision; ++i)
            out += n.DigitAt(n.scale + i);
    }
    return out;
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plus)
{
    out += letter;
    if (exponent < 0)
        out += '-';
    else if (plus)
        out += '+';
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

std::string FormatExponential(Number n, int precision, char letter)
{
    RoundAt(n, precision + 1);
    std::string out = n.negative ? "-" : "";
    out += n.DigitAt(0);
    if (precision > 0) {
        out += '.';
        for (int i = 1; i <= precision; ++i)
            out += n.DigitAt(i);
    }
    // Zero has scale 0, which would otherwise print an exponent of -1.
    AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, letter, 3, true);
    return out;
}

std::string FormatGeneral(const Number& n, int maxDigits, char letter)
{
    std::string out = n.negative ? "-" : "";
    if (n.IsZero())
        return "0";
    int count = static_cast<int>(n.digits.size());
    // Scale -3 is the last small one written plainly: 0.0001 stays as it is, while 0.00001 has
    // scale -4 and becomes 1E-05.
    if (n.scale > maxDigits || n.scale < -3) {
        out += n.digits[0];
        if (count > 1) {
            out += '.';
            out.append(n.digits, 1);
        }
        AppendExponent(out, n.scale - 1, letter, 2, true);
        return out;
    }
    out += IntegerDigits(n, false);
    if (count > n.scale) {
        out += '.';
        // A negative scale means zeros between the point and the first stored digit.
        for (int i = std::min(n.scale, 0); i < 0; ++i)
            out += '0';
        out.append(n.digits, static_cast<std::size_t>(std::max(n.scale, 0)));
    }
    return out;
}

Number IntegerNumber(const FormatArg& v)
{
    if (v.kind == FormatArg::Kind::Unsigned)
        return FromInteger(v.unsignedValue, false);
    // The negation is done in unsigned arithmetic because the smallest 64-bit value has no
    // positive signed counterpart.
    std::uint64_t magnitude =
        v.signedValue < 0 ? 0 - static_cast<std::uint64_t>(v.signedValue) : static_cast<std::uint64_t>(v.signedValue);
    return FromInteger(magnitude, v.signedValue < 0);
}

std::optional<std::string> NonFinite(const FormatArg& v)
{
    double d = v.kind == FormatArg::Kind::Float ? static_cast<double>(v.floatValue) : v.doubleValue;
    if (v.kind != FormatArg::Kind::Float && v.kind != FormatArg::Kind::Double)
        return std::nullopt;
    if (std::isnan(d))
        return "NaN";
    if (std::isinf(d))
        return d > 0 ? "Infinity" : "-Infinity";
    return std::nullopt;
}

} // namespace engine::decimal
