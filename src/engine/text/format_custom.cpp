/*
 * Writes a number through a custom pattern such as "#,##0.00;(0.00);none". FormatCustom turns the
 * value into decimal digits, splits the pattern into sections and chooses one by sign and zero.
 * ApplySection then lets Measure count the section's placeholders, scales and rounds the digits to
 * fit, and walks the section again to write digits and literals. Both walks must treat quotes,
 * escapes and exponent markers alike, because the counts of the first decide where the second puts
 * each digit. A value that rounds to zero can send control back to FormatCustom for the zero
 * section.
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

constexpr std::string_view perMille = "\xE2\x80\xB0";

/// Index just past a quoted literal that starts at i.
std::size_t SkipQuoted(std::string_view s, std::size_t i)
{
    char quote = s[i];
    std::size_t end = s.find(quote, i + 1);
    // An unclosed quote runs to the end of the text.
    return end == std::string_view::npos ? s.size() : end + 1;
}

// Cuts the pattern at each ';' that is neither quoted nor escaped. The result has at least one
// section, possibly empty, and at most three; later ones are dropped.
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
    // Least number of integer digits, counted from the leftmost '0' to the point: "#00#" has four
    // placeholders with the first '0' at index 1, so 4 - 1 = 3.
    int minInt = 0;
    // Fraction digits that stay even when zero, up to the last '0': "0.0#0#" gives 3.
    int minFrac = 0;
    bool grouping = false;
    // Power of ten applied to the value before rounding: +2 for each '%', -3 for each comma that
    // ends the integer part. "0,," gives -6, so 12000000 prints as "12".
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
            // A comma's meaning is open until the next character that matters: another integer
            // placeholder makes it a grouping mark, while the point or the end of the section
            // makes it a division by 1000.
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
            // Only the first marker counts. Zeros after a later 'E' are ordinary placeholders,
            // here as in ApplySection.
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
    // Tells a true zero from a value that becomes zero through rounding; only the latter may be
    // handed on to the zero section.
    bool wasZero = n.IsZero();
    if (layout.scientific) {
        // Keeps as many digits as there are placeholders, then moves the point behind the integer
        // ones. 12345 under "0.00E+0" keeps 123, its scale drops from 5 to 1, and the exponent is
        // 5 - 1 = 4.
        RoundAt(n, std::max(layout.intCount, 1) + layout.fracCount);
        if (!n.IsZero()) {
            exponent = n.scale - layout.intCount;
            n.scale = layout.intCount;
        }
    } else {
        // The scale counts the digits before the point, so this keeps those plus the wanted
        // decimals. For 0.004 under "0.00" that is -2 + 2 = 0 digits, and the value becomes zero.
        RoundAt(n, n.scale + layout.fracCount);
    }
    if (n.IsZero() && !wasZero && zeroSectionWaits)
        return std::nullopt;

    std::string integer;
    // A scale of zero or less leaves this empty, so 0.5 under "#.##" prints as ".5".
    for (int i = 0; i < n.scale; ++i)
        integer += n.DigitAt(i);
    if (static_cast<int>(integer.size()) < layout.minInt)
        integer.insert(0, static_cast<std::size_t>(layout.minInt) - integer.size(), '0');
    std::string fraction;
    // A value below 0.1 has a negative scale, so DigitAt is asked for places before the first
    // digit and has to answer '0' there: 0.05 starts at place -1.
    for (int i = 0; i < layout.fracCount; ++i)
        fraction += n.DigitAt(n.scale + i);
    while (static_cast<int>(fraction.size()) > layout.minFrac && fraction.back() == '0')
        fraction.pop_back();

    // The sign goes before the whole section, literals included: -5 under "x0" gives "-x5".
    std::string out = showMinus && n.negative ? "-" : "";
    int length = static_cast<int>(integer.size());
    // Places count from the right, units being 1. In 12500 the digit at place 4 is followed by a
    // comma, since (4 - 1) % 3 is 0, which gives "12,500".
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
                // The first placeholder also writes the digits that have no placeholder of their
                // own, so 12500 under "0" is not cut short.
                if (intSeen == 0)
                    for (int q = length; q > position; --q)
                        emitDigit(q);
                // '0' and '#' need no distinction here, because the required zeros were already
                // put into the integer string.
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
                // Without a placeholder before the point the integer digits are written at the
                // point: 12.5 under ".00" gives "12.50".
                if (layout.intCount == 0)
                    for (int q = length; q >= 1; --q)
                        emitDigit(q);
                // The point disappears with its decimals: 3 under "0.##" is "3".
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
            // The zeros of the marker are passed on as its digit count, 2 for "E+00".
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

} // namespace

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
    // An empty section counts as absent, so the first one takes over its values.
    bool hasZero = sections.size() >= 3 && !sections[2].empty();
    bool hasNegative = sections.size() >= 2 && !sections[1].empty();
    if (n.IsZero() && hasZero)
        return *ApplySection(n, sections[2], false, false);
    // The negative section receives the magnitude and writes its own sign, if any: -5 under
    // "0;(0)" gives "(5)". With "0.00;(0.00);none", -0.004 rounds to zero and ends as "none".
    if (n.negative && hasNegative) {
        Number magnitude = n;
        magnitude.negative = false;
        if (auto text = ApplySection(magnitude, sections[1], false, hasZero))
            return *text;
        return *ApplySection(Number{}, sections[2], false, false);
    }
    if (auto text = ApplySection(n, sections[0], true, hasZero))
        return *text;
    // Reached only when hasZero is true, so the third section exists. Passing false for
    // zeroSectionWaits guarantees a text, which makes the dereference valid.
    return *ApplySection(Number{}, sections[2], false, false);
}

} // namespace engine::decimal
