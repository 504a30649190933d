#pragma once

#include "protocol/call.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace tavorin::protocol {

/// Largest request body a transport sends or a server accepts.
inline constexpr std::size_t maxRequestBytes = 1 << 20;
/// Deepest nesting of arrays and objects accepted in any JSON that crosses the wire.
inline constexpr std::size_t maxJsonDepth = 32;
/// Header that carries the session token over HTTP.
inline constexpr const char* sessionHeader = "X-Tavorin-Session";

/// Reads JSON text within the size and depth limits; anything else becomes MalformedRequest or RequestTooLarge.
std::variant<boost::json::value, Error> ParseJson(std::string_view text);

/// The answer as it travels: {"Data": value} or {"Error": {"Code", "Name", "Message"}}.
std::string EncodeAnswer(const Answer& answer);
/// Reverses EncodeAnswer; a body that is not an answer is a ServiceUnavailable error.
Answer DecodeAnswer(std::string_view body);

} // namespace tavorin::protocol
