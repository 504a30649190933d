#include "engine/text/format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace engine {
namespace {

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

Number FromInteger(std::uint64_t magnitude, bool negative)
{
    Number n;
    n.negative = negative;
    n.digits = std::to_string(magnitude);
    n.scale = static_cast<int>(n.digits.size());
    Trim(n);
    return n;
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
        if (i < text.size() && text[i] == '+')
            ++i;
        std::from_chars(text.data() + i, text.data() + text.size(), exponent);
    }
    n.scale = exponent + 1;
    Trim(n);
    return n;
}

template <class F> Number Scientific(F value, std::optional<int> precision)
{
    // Enough room for every exact digit of a double.
    std::array<char, 1100> buffer{};
    auto result =
        precision ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific,
                                  *precision)
                  : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    Number n = FromScientific(std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())));
    n.negative = n.negative && !n.IsZero();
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
    return Scientific(v, 780);
}
Number SignificantDigits(double v, int count)
{
    return Scientific(v, count - 1);
}

/// Keeps the digits before `position`, rounding halves away from zero.
void RoundAt(Number& n, int position)
{
    if (position < 0) {
        n.digits.clear();
    } else if (position < static_cast<int>(n.digits.size())) {
        bool up = n.digits[static_cast<std::size_t>(position)] >= '5';
        n.digits.resize(static_cast<std::size_t>(position));
        if (up) {
            while (!n.digits.empty() && n.digits.back() == '9')
                n.digits.pop_back();
            if (n.digits.empty()) {
                n.digits = "1";
                ++n.scale;
            } else {
                ++n.digits.back();
            }
        }
    }
    Trim(n);
    if (n.IsZero())
        n.negative = false;
}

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
    RoundAt(n, n.scale + precision);
    std::string out = n.negative ? "-" : "";
    out += IntegerDigits(n, grouping);
    if (precision > 0) {
        out += '.';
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
    AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, letter, 3, true);
    return out;
}

/// Plain digits when the decimal exponent fits in maxDigits, else d.dddE+XX; n is already rounded.
std::string FormatGeneral(const Number& n, int maxDigits, char letter)
{
    std::string out = n.negative ? "-" : "";
    if (n.IsZero())
        return "0";
    int count = static_cast<int>(n.digits.size());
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
        for (int i = std::min(n.scale, 0); i < 0; ++i)
            out += '0';
        out.append(n.digits, static_cast<std::size_t>(std::max(n.scale, 0)));
    }
    return out;
}

bool IsInteger(const FormatArg& v)
{
    return v.kind == FormatArg::Kind::Signed || v.kind == FormatArg::Kind::Unsigned;
}

Number IntegerNumber(const FormatArg& v)
{
    if (v.kind == FormatArg::Kind::Unsigned)
        return FromInteger(v.unsignedValue, false);
    std::uint64_t magnitude =
        v.signedValue < 0 ? 0 - static_cast<std::uint64_t>(v.signedValue) : static_cast<std::uint64_t>(v.signedValue);
    return FromInteger(magnitude, v.signedValue < 0);
}

/// Digits a fixed-decimal or percent format starts from: exact for integers and doubles, the default
/// 7 significant digits for floats.
Number FixedSource(const FormatArg& v)
{
    switch (v.kind) {
    case FormatArg::Kind::Float:
        return SignificantDigits(static_cast<double>(v.floatValue), 7);
    case FormatArg::Kind::Double:
        return ExactDouble(v.doubleValue);
    default:
        return IntegerNumber(v);
    }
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

std::string DefaultText(const FormatArg& v)
{
    switch (v.kind) {
    case FormatArg::Kind::Float:
        return FormatGeneral(SignificantDigits(static_cast<double>(v.floatValue), 7), 7, 'E');
    case FormatArg::Kind::Double: {
        Number n = ShortestDouble(v.doubleValue);
        return FormatGeneral(n, std::max(static_cast<int>(n.digits.size()), 15), 'E');
    }
    default: {
        Number n = IntegerNumber(v);
        return FormatGeneral(n, std::max(n.scale, 1), 'E');
    }
    }
}

std::string FormatGeneralWithPrecision(const FormatArg& v, int precision, char letter)
{
    Number n;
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

std::string FormatHex(const FormatArg& v, int precision, bool upper)
{
    std::uint64_t bits =
        v.kind == FormatArg::Kind::Unsigned ? v.unsignedValue : static_cast<std::uint64_t>(v.signedValue);
    if (v.bytes < 8)
        bits &= (std::uint64_t{1} << (v.bytes * 8)) - 1;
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
    std::optional<int> precision;
};

/// A letter and up to nine digits is a standard format; anything else is a custom pattern.
std::optional<Standard> ParseStandard(std::string_view format)
{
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
    if (auto special = NonFinite(v))
        return *special;
    switch (upper) {
    case 'D': {
        if (!IsInteger(v))
            throw FormatError("format \"D\" needs an integer");
        Number n = IntegerNumber(v);
        std::string digits = n.IsZero() ? "0" : IntegerDigits(n, false);
        int width = s.precision.value_or(0);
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
            return FormatGeneral(n, std::max(static_cast<int>(n.digits.size()), 7), 'E');
        }
        if (v.kind == FormatArg::Kind::Double)
            return DefaultText(v);
        throw FormatError("format \"R\" needs a float or a double");
    default:
        throw FormatError("unknown numeric format \"" + std::string(1, s.letter) + "\"");
    }
}

// ---- Custom patterns ----

constexpr std::string_view perMille = "\xE2\x80\xB0";

/// Index just past a quoted literal that starts at i.
std::size_t SkipQuoted(std::string_view s, std::size_t i)
{
    char quote = s[i];
    std::size_t end = s.find(quote, i + 1);
    return end == std::string_view::npos ? s.size() : end + 1;
}

std::vector<std::string_view> SplitSections(std::string_view format)
{
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size();) {
        char c = format[i];
        if (c == '\'' || c == '"') {
            i = SkipQuoted(format, i);
        } else if (c == '\\') {
            i += 2;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = ++i;
        } else {
            ++i;
        }
    }
    sections.push_back(format.substr(std::min(start, format.size())));
    if (sections.size() > 3)
        sections.resize(3);
    return sections;
}

/// How many digit placeholders a pattern holds and what it asks of the value.
struct Layout {
    int intCount = 0;
    int fracCount = 0;
    int minInt = 0;
    int minFrac = 0;
    bool grouping = false;
    int scaleAdjust = 0;
    bool scientific = false;
};

/// Length of an exponent marker ("E0", "e+00", "E-0") at i, or 0 when the letter is plain text.
std::size_t ExponentLength(std::string_view s, std::size_t i)
{
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-'))
        ++j;
    if (j >= s.size() || s[j] != '0')
        return 0;
    while (j < s.size() && s[j] == '0')
        ++j;
    return j - i;
}

Layout Measure(std::string_view s)
{
    Layout layout;
    int firstZero = -1;
    int pendingCommas = 0;
    bool point = false;
    for (std::size_t i = 0; i < s.size();) {
        char c = s[i];
        if (c == '#' || c == '0') {
            if (pendingCommas > 0 && !point)
                layout.grouping = true;
            pendingCommas = 0;
            if (!point) {
                if (c == '0' && firstZero < 0)
                    firstZero = layout.intCount;
                ++layout.intCount;
            } else {
                ++layout.fracCount;
                if (c == '0')
                    layout.minFrac = layout.fracCount;
            }
        } else if (c == '.') {
            if (!point) {
                layout.scaleAdjust -= 3 * pendingCommas;
                pendingCommas = 0;
            }
            point = true;
        } else if (c == ',') {
            if (!point && layout.intCount > 0)
                ++pendingCommas;
        } else if (c == '%') {
            layout.scaleAdjust += 2;
        } else if (s.substr(i, perMille.size()) == perMille) {
            layout.scaleAdjust += 3;
            i += perMille.size();
            continue;
        } else if (c == '\'' || c == '"') {
            i = SkipQuoted(s, i);
            continue;
        } else if (c == '\\') {
            i += 2;
            continue;
        } else if ((c == 'E' || c == 'e') && !layout.scientific && ExponentLength(s, i) > 0) {
            layout.scientific = true;
            i += ExponentLength(s, i);
            continue;
        }
        ++i;
    }
    if (!point)
        layout.scaleAdjust -= 3 * pendingCommas;
    layout.minInt = firstZero < 0 ? 0 : layout.intCount - firstZero;
    return layout;
}

/// The pattern applied to n; nullopt when the value rounds to zero and a zero section should take over.
std::optional<std::string> ApplySection(Number n, std::string_view s, bool showMinus, bool zeroSectionWaits)
{
    Layout layout = Measure(s);
    int exponent = 0;
    if (!n.IsZero())
        n.scale += layout.scaleAdjust;
    bool wasZero = n.IsZero();
    if (layout.scientific) {
        RoundAt(n, std::max(layout.intCount, 1) + layout.fracCount);
        if (!n.IsZero()) {
            exponent = n.scale - layout.intCount;
            n.scale = layout.intCount;
        }
    } else {
        RoundAt(n, n.scale + layout.fracCount);
    }
    if (n.IsZero() && !wasZero && zeroSectionWaits)
        return std::nullopt;

    std::string integer;
    for (int i = 0; i < n.scale; ++i)
        integer += n.DigitAt(i);
    if (static_cast<int>(integer.size()) < layout.minInt)
        integer.insert(0, static_cast<std::size_t>(layout.minInt) - integer.size(), '0');
    std::string fraction;
    for (int i = 0; i < layout.fracCount; ++i)
        fraction += n.DigitAt(n.scale + i);
    while (static_cast<int>(fraction.size()) > layout.minFrac && fraction.back() == '0')
        fraction.pop_back();

    std::string out = showMinus && n.negative ? "-" : "";
    int length = static_cast<int>(integer.size());
    auto emitDigit = [&](int fromRight) {
        out += integer[static_cast<std::size_t>(length - fromRight)];
        if (layout.grouping && fromRight > 1 && (fromRight - 1) % 3 == 0)
            out += ',';
    };
    int intSeen = 0;
    int fracSeen = 0;
    bool point = false;
    bool exponentDone = false;
    for (std::size_t i = 0; i < s.size();) {
        char c = s[i];
        if (c == '#' || c == '0') {
            if (!point) {
                int position = layout.intCount - intSeen;
                if (intSeen == 0)
                    for (int q = length; q > position; --q)
                        emitDigit(q);
                if (position <= length)
                    emitDigit(position);
                ++intSeen;
            } else {
                if (fracSeen < static_cast<int>(fraction.size()))
                    out += fraction[static_cast<std::size_t>(fracSeen)];
                ++fracSeen;
            }
        } else if (c == '.') {
            if (!point) {
                if (layout.intCount == 0)
                    for (int q = length; q >= 1; --q)
                        emitDigit(q);
                if (!fraction.empty())
                    out += '.';
            }
            point = true;
        } else if (c == ',') {
        } else if (c == '\'' || c == '"') {
            std::size_t close = s.find(c, i + 1);
            std::size_t end = close == std::string_view::npos ? s.size() : close;
            out.append(s.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        } else if (c == '\\') {
            if (i + 1 < s.size())
                out += s[i + 1];
            i += 2;
            continue;
        } else if ((c == 'E' || c == 'e') && layout.scientific && !exponentDone && ExponentLength(s, i) > 0) {
            std::size_t len = ExponentLength(s, i);
            bool plus = s[i + 1] == '+';
            int zeros = static_cast<int>(std::count(s.begin() + static_cast<std::ptrdiff_t>(i),
                                                    s.begin() + static_cast<std::ptrdiff_t>(i + len), '0'));
            AppendExponent(out, exponent, c, zeros, plus);
            exponentDone = true;
            i += len;
            continue;
        } else {
            out += c;
        }
        ++i;
    }
    return out;
}

std::string FormatCustom(const FormatArg& v, std::string_view format)
{
    if (auto special = NonFinite(v))
        return *special;
    Number n;
    if (v.kind == FormatArg::Kind::Float)
        n = SignificantDigits(static_cast<double>(v.floatValue), 7);
    else if (v.kind == FormatArg::Kind::Double)
        n = SignificantDigits(v.doubleValue, 15);
    else
        n = IntegerNumber(v);

    auto sections = SplitSections(format);
    bool hasZero = sections.size() >= 3 && !sections[2].empty();
    bool hasNegative = sections.size() >= 2 && !sections[1].empty();
    if (n.IsZero() && hasZero)
        return *ApplySection(n, sections[2], false, false);
    if (n.negative && hasNegative) {
        Number magnitude = n;
        magnitude.negative = false;
        if (auto text = ApplySection(magnitude, sections[1], false, hasZero))
            return *text;
        return *ApplySection(Number{}, sections[2], false, false);
    }
    if (auto text = ApplySection(n, sections[0], true, hasZero))
        return *text;
    return *ApplySection(Number{}, sections[2], false, false);
}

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
    if (format.empty()) {
        if (auto special = NonFinite(value))
            return *special;
        return DefaultText(value);
    }
    if (auto standard = ParseStandard(format))
        return FormatStandard(value, *standard);
    return FormatCustom(value, format);
}

namespace detail {

std::string FormatComposite(std::string_view pattern, const FormatArg* args, std::size_t count)
{
    std::string out;
    std::size_t i = 0;
    auto fail = [&](const char* what) {
        throw FormatError(std::string(what) + " in format \"" + std::string(pattern) + "\"");
    };
    auto skipSpaces = [&] {
        while (i < pattern.size() && pattern[i] == ' ')
            ++i;
    };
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
        if (static_cast<std::size_t>(index) >= count)
            fail("an index past the arguments");
        std::string text = FormatValue(args[index], format);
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
