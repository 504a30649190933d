/*
 * Turns typed values into text and fills patterns such as "{0,6:N0}" with the results.
 * FormatComposite parses a pattern with a single cursor and passes each item's format to
 * FormatValue. FormatValue answers texts and bools at once, gives a number without a format its
 * default text, and sends the rest to FormatStandard when ParseStandard accepts the format, else
 * to FormatCustom. Except for hexadecimal, which works on the raw bits, numbers are first turned
 * into a decimal Number whose digits are then rounded and laid out. No state is kept between
 * calls, and formats that cannot be applied surface as FormatError.
 */
#include "engine/text/format.h"

#include "engine/text/decimal_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace engine {
namespace {

using namespace decimal;

bool IsInteger(const FormatArg& v)
{
    return v.kind == FormatArg::Kind::Signed || v.kind == FormatArg::Kind::Unsigned;
}

/// Digits a fixed-decimal or percent format starts from: exact for integers and doubles, the default
/// 7 significant digits for floats.
Number FixedSource(const FormatArg& v)
{
    switch (v.kind) {
    case FormatArg::Kind::Float:
        // The cut to 7 digits comes before the format's own rounding and so decides halves: 1.005f
        // is stored as 1.00499999..., becomes 1.005 here and then 1.01 with two decimals, where
        // the exact digits would give 1.00.
        return SignificantDigits(static_cast<double>(v.floatValue), 7);
    case FormatArg::Kind::Double:
        return ExactDouble(v.doubleValue);
    default:
        return IntegerNumber(v);
    }
}

std::string DefaultText(const FormatArg& v)
{
    switch (v.kind) {
    case FormatArg::Kind::Float:
        return FormatGeneral(SignificantDigits(static_cast<double>(v.floatValue), 7), 7, 'E');
    case FormatArg::Kind::Double: {
        Number n = ShortestDouble(v.doubleValue);
        // The shortest round-trip text of a double can need up to 17 digits, so the precision
        // grows with the digit count and none of them is rounded away.
        return FormatGeneral(n, std::max(static_cast<int>(n.digits.size()), 15), 'E');
    }
    default: {
        Number n = IntegerNumber(v);
        // An integer's scale is its count of digits, so 12500 is asked for with precision 5; the
        // lower bound of 1 covers a scale of 0.
        return FormatGeneral(n, std::max(n.scale, 1), 'E');
    }
    }
}

std::string FormatGeneralWithPrecision(const FormatArg& v, int precision, char letter)
{
    Number n;
    // Up to precision 7 a float starts from the same 7 digits as its default text. Beyond that
    // those digits would not be enough, so the exact stored value is used.
    if (v.kind == FormatArg::Kind::Float && precision <= 7)
        n = SignificantDigits(static_cast<double>(v.floatValue), 7);
    else if (v.kind == FormatArg::Kind::Float)
        n = ExactDouble(static_cast<double>(v.floatValue));
    else if (v.kind == FormatArg::Kind::Double)
        n = ExactDouble(v.doubleValue);
    else
        n = IntegerNumber(v);
    RoundAt(n, precision);
    return FormatGeneral(n, precision, letter);
}

// Negative values print as two's complement in the width of their own type. The cast widens them
// to 64 bits and the mask cuts them back: -1 from a 4-byte type gives FFFFFFFF, from a 1-byte type
// FF.
std::string FormatHex(const FormatArg& v, int precision, bool upper)
{
    std::uint64_t bits =
        v.kind == FormatArg::Kind::Unsigned ? v.unsignedValue : static_cast<std::uint64_t>(v.signedValue);
    // Values of 8 bytes must skip the mask, because shifting a 64-bit value by 64 is undefined.
    if (v.bytes < 8)
        bits &= (std::uint64_t{1} << (v.bytes * 8)) - 1;
    // 64 bits need at most 16 hex digits, so to_chars cannot run out of room. It writes no
    // terminator, which is why the string is built from result.ptr.
    std::array<char, 17> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), bits, 16);
    std::string digits(buffer.data(), result.ptr);
    if (upper)
        std::ranges::transform(digits, digits.begin(), [](char c) { return c >= 'a' ? static_cast<char>(c - 32) : c; });
    if (static_cast<int>(digits.size()) < precision)
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
    return digits;
}

struct Standard {
    char letter;
    // Empty when no digits follow the letter, so that FormatStandard can apply the default of each
    // format: "F" means two decimals, "F0" none.
    std::optional<int> precision;
};

/// A letter and up to nine digits is a standard format; anything else is a custom pattern.
std::optional<Standard> ParseStandard(std::string_view format)
{
    // The length limit also keeps the precision at 999999999 or less, so the sum below cannot
    // overflow a 32-bit int.
    if (format.empty() || format.size() > 10)
        return std::nullopt;
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
        return std::nullopt;
    if (format.size() == 1)
        return Standard{c, std::nullopt};
    int precision = 0;
    for (char d : format.substr(1)) {
        if (d < '0' || d > '9')
            return std::nullopt;
        precision = precision * 10 + (d - '0');
    }
    return Standard{c, precision};
}

std::string FormatStandard(const FormatArg& v, const Standard& s)
{
    char upper = s.letter >= 'a' ? static_cast<char>(s.letter - 32) : s.letter;
    // This comes before the letter is looked at, so a value that NonFinite answers gets that text
    // even under "D" or an unknown letter.
    if (auto special = NonFinite(v))
        return *special;
    switch (upper) {
    case 'D': {
        if (!IsInteger(v))
            throw FormatError("format \"D\" needs an integer");
        Number n = IntegerNumber(v);
        std::string digits = n.IsZero() ? "0" : IntegerDigits(n, false);
        int width = s.precision.value_or(0);
        // Padding counts digits only and the sign is added afterwards, so -5 under "D3" becomes
        // "-005", four characters long.
        if (static_cast<int>(digits.size()) < width)
            digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
        return (n.negative ? "-" : "") + digits;
    }
    case 'X':
        if (!IsInteger(v))
            throw FormatError("format \"X\" needs an integer");
        return FormatHex(v, s.precision.value_or(0), s.letter == 'X');
    case 'F':
        return FormatFixed(FixedSource(v), s.precision.value_or(2), false);
    case 'N':
        return FormatFixed(FixedSource(v), s.precision.value_or(2), true);
    case 'P': {
        Number n = FixedSource(v);
        // Raising the scale by two multiplies by 100 without touching the digits, so no new
        // rounding error arises: 0.125 becomes 12.5 and prints as "12.50 %".
        if (!n.IsZero())
            n.scale += 2;
        return FormatFixed(n, s.precision.value_or(2), true) + " %";
    }
    case 'E':
        return FormatExponential(FixedSource(v), s.precision.value_or(6), s.letter == 'E' ? 'E' : 'e');
    case 'G':
        if (s.precision.value_or(0) == 0)
            return DefaultText(v);
        return FormatGeneralWithPrecision(v, *s.precision, s.letter == 'G' ? 'E' : 'e');
    case 'R':
        if (v.kind == FormatArg::Kind::Float) {
            Number n = ShortestFloat(v.floatValue);
            // A float may need 9 digits to round-trip, so 7 is only the lower bound of the
            // precision.
            return FormatGeneral(n, std::max(static_cast<int>(n.digits.size()), 7), 'E');
        }
        if (v.kind == FormatArg::Kind::Double)
            return DefaultText(v);
        throw FormatError("format \"R\" needs a float or a double");
    default:
        throw FormatError("unknown numeric format \"" + std::string(1, s.letter) + "\"");
    }
}

// Counts UTF-8 code points by leaving out continuation bytes, whose top two bits are 10. An
// accented letter stored in two bytes therefore counts as one when FormatComposite pads.
int CodePointCount(std::string_view s)
{
    return static_cast<int>(
        std::ranges::count_if(s, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

std::string FormatValue(const FormatArg& value, std::string_view format)
{
    switch (value.kind) {
    case FormatArg::Kind::Text:
        return std::string(value.text);
    case FormatArg::Kind::Bool:
        return value.boolValue ? "True" : "False";
    default:
        break;
    }
    // Has to be tested before ParseStandard, which refuses an empty format and would let it fall
    // through to FormatCustom.
    if (format.empty()) {
        if (auto special = NonFinite(value))
            return *special;
        return DefaultText(value);
    }
    // A letter, alone or followed by digits, never reaches FormatCustom, so an unknown one such as
    // "Q" throws instead of being printed as literal text.
    if (auto standard = ParseStandard(format))
        return FormatStandard(value, *standard);
    return FormatCustom(value, format);
}

namespace detail {

std::string FormatComposite(std::string_view pattern, const FormatArg* args, std::size_t count)
{
    std::string out;
    std::size_t i = 0;
    // Always throws, so the code after each call to it can rely on the tested condition being
    // false.
    auto fail = [&](const char* what) {
        throw FormatError(std::string(what) + " in format \"" + std::string(pattern) + "\"");
    };
    auto skipSpaces = [&] {
        while (i < pattern.size() && pattern[i] == ' ')
            ++i;
    };
    // Reads digits at the cursor and moves past them. The limit is tested after each digit, so
    // with the limit of 1000000 used below the value never exceeds 10000009 and cannot overflow.
    auto readNumber = [&](int limit) {
        if (i >= pattern.size() || pattern[i] < '0' || pattern[i] > '9')
            fail("a number is missing");
        int value = 0;
        while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9') {
            value = value * 10 + (pattern[i++] - '0');
            if (value > limit)
                fail("a number is too large");
        }
        return value;
    };
    while (i < pattern.size()) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            fail("an unmatched '}'");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        int index = readNumber(1000000);
        skipSpaces();
        int alignment = 0;
        if (i < pattern.size() && pattern[i] == ',') {
            ++i;
            skipSpaces();
            bool left = i < pattern.size() && pattern[i] == '-';
            if (left)
                ++i;
            alignment = readNumber(1000000) * (left ? -1 : 1);
            skipSpaces();
        }
        std::string_view format;
        if (i < pattern.size() && pattern[i] == ':') {
            std::size_t start = ++i;
            // The format ends at the first '}', even one inside quotes, because this scan knows
            // nothing of quoting. The view points into the pattern and is used only while the
            // pattern is alive.
            while (i < pattern.size() && pattern[i] != '}') {
                if (pattern[i] == '{')
                    fail("a '{' inside a format item");
                ++i;
            }
            format = pattern.substr(start, i - start);
        }
        if (i >= pattern.size() || pattern[i] != '}')
            fail("an unclosed format item");
        ++i;
        // Must precede the access to args, which is null when Format is called without arguments.
        if (static_cast<std::size_t>(index) >= count)
            fail("an index past the arguments");
        std::string text = FormatValue(args[index], format);
        // The width is a minimum: for "{0,-5}" and 42 the pad is 5 - 2 = 3 spaces after the text,
        // while a text longer than the width gives a negative pad and is kept whole.
        int pad = std::abs(alignment) - CodePointCount(text);
        if (pad > 0 && alignment > 0)
            out.append(static_cast<std::size_t>(pad), ' ');
        out += text;
        if (pad > 0 && alignment < 0)
            out.append(static_cast<std::size_t>(pad), ' ');
    }
    return out;
}

} // namespace detail

// The number converts implicitly to a FormatArg, whose constructor records the kind, and the empty
// format selects DefaultText. The next three overloads work the same way.
std::string ToText(int value)
{
    return FormatValue(value, {});
}
std::string ToText(std::int64_t value)
{
    return FormatValue(value, {});
}
std::string ToText(float value)
{
    return FormatValue(value, {});
}
std::string ToText(double value)
{
    return FormatValue(value, {});
}
std::string ToText(bool value)
{
    return value ? "True" : "False";
}
std::string ToText(const FormatArg& value, std::string_view format)
{
    return FormatValue(value, format);
}

} // namespace engine
