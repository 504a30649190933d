#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::detail {

/// Copies the literal part of a custom date or span format that starts at `i`: a backslash-escaped
/// character, a quoted run ('...' or "..."), a lone '%' (dropped), or any other single character.
/// Returns the index after it.
inline std::size_t AppendFormatLiteral(std::string_view format, std::size_t i, std::string& out)
{
    const char c = format[i];
    switch (c) {
    case '\\':
        if (i + 1 < format.size())
            out += format[i + 1];
        return i + 2;
    case '\'':
    case '"': {
        const std::size_t close = format.find(c, i + 1);
        const std::size_t end = close == std::string_view::npos ? format.size() : close;
        out.append(format.substr(i + 1, end - i - 1));
        return end + 1;
    }
    case '%':
        return i + 1;
    default:
        out += c;
        return i + 1;
    }
}

/// How many times the character at `i` stands in a row: the width of a pattern letter such as "yyyy".
inline std::size_t RepeatCount(std::string_view format, std::size_t i)
{
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == format[i])
        ++run;
    return run;
}

} // namespace engine::detail
