#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

/// Text of numbers as the game's rules and screens expect it, culture-invariant:
///
///     engine::Format("{0} of {1:N0}", 3, 12500)       // "3 of 12,500"
///     engine::Format("{0,6:0.00}|{1,-4}|", 1.5, "ab") // "  1.50|ab  |"
///
/// Standard numeric formats: D (integers), E, F, N, P, G, R and X (integers), each with an optional
/// precision ("N0", "D2", "P1"). Anything else is a custom pattern of '0', '#', '.', ',', '%', 'E0',
/// quoted literals, '\' escapes and up to three ';' sections (positive; negative; zero).
///
/// Doubles print their shortest round-trip text by default. Floats print 7 significant digits by default,
/// and fixed-decimal formats of a float start from those 7 digits, so 0.125f and 1.005f give "0.13" and
/// "1.01" with "F2". Decimal halves round away from zero. A value that rounds to zero prints without a sign.
namespace engine {

/// A format item or pattern that cannot be applied: an index past the arguments, an unclosed brace,
/// a "D" format for a float.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One argument of Format(): an integer, a float, a double, a bool or a text.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Float, Double, Bool, Text };

    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) FormatArg(T v) : bytes(static_cast<int>(sizeof(T)))
    {
        if constexpr (std::is_signed_v<T>) {
            kind = Kind::Signed;
            signedValue = v;
        } else {
            kind = Kind::Unsigned;
            unsignedValue = v;
        }
    }
    FormatArg(float v) : kind(Kind::Float), floatValue(v) {}
    FormatArg(double v) : kind(Kind::Double), doubleValue(v) {}
    FormatArg(bool v) : kind(Kind::Bool), boolValue(v) {}
    FormatArg(std::string_view v) : kind(Kind::Text), text(v) {}
    FormatArg(const char* v) : kind(Kind::Text), text(v) {}
    FormatArg(const std::string& v) : kind(Kind::Text), text(v) {}

    Kind kind = Kind::Signed;
    std::int64_t signedValue = 0;
    std::uint64_t unsignedValue = 0;
    float floatValue = 0;
    double doubleValue = 0;
    bool boolValue = false;
    std::string_view text;
    /// Size of the integer type, for hexadecimal text of negative values.
    int bytes = 0;
};

/// The text of one value under a format such as "N0" or "#,##0.00"; an empty format is the default text.
/// Texts and bools ignore the format. Throws FormatError on a format the value cannot take.
std::string FormatValue(const FormatArg& value, std::string_view format);

namespace detail {
std::string FormatComposite(std::string_view pattern, const FormatArg* args, std::size_t count);
}

/// Replaces each {index[,alignment][:format]} of `pattern` by that argument; "{{" and "}}" stand for
/// braces. A positive alignment pads on the left, a negative one on the right. Throws FormatError on a
/// broken pattern.
template <class... Args> std::string Format(std::string_view pattern, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0) {
        return detail::FormatComposite(pattern, nullptr, 0);
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return detail::FormatComposite(pattern, list, sizeof...(Args));
    }
}

/// Default texts, as Format("{0}", value) gives them: 7 significant digits for a float, the shortest
/// round-trip text for a double, "True"/"False" for a bool.
std::string ToText(int value);
std::string ToText(std::int64_t value);
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(bool value);
/// The value under one format, as FormatValue does: ToText(12500, "N0") == "12,500".
std::string ToText(const FormatArg& value, std::string_view format);

} // namespace engine
