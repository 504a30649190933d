#pragma once

// The formatting library as every precompiled header holds it. Its shared library already holds the formatting
// of every argument type for `char`; without this declaration each source that logs or formats an argument list
// through an output iterator (the logger does) would build that whole machinery again, floating-point printing
// included, for a second or two of compile time each.
#include <fmt/format.h>

FMT_BEGIN_NAMESPACE
namespace detail {
extern template FMT_API void vformat_to<char>(buffer<char>& buf, basic_string_view<char> fmt,
                                              basic_format_args<FMT_BUFFER_CONTEXT(type_identity_t<char>)> args,
                                              locale_ref loc);
} // namespace detail
FMT_END_NAMESPACE
