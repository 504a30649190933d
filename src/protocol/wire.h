#pragma once

#include "protocol/call.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace tavorin::protocol {

/// Largest request body a transport sends or a server accepts.
inline constexpr std::size_t maxRequestBytes = 1 << 20;
/// Largest answer body a client reads. The largest legitimate answers (a full inventory, the catalog, a content
/// chunk, a page of 100 leaderboard rows) stay far below it; the server bounds what each of them can hold.
inline constexpr std::size_t maxAnswerBytes = 8 << 20;
/// Deepest nesting of arrays and objects accepted in any JSON that crosses the wire.
inline constexpr std::size_t maxJsonDepth = 32;
/// Header that carries the session token over HTTP.
inline constexpr const char* sessionHeader = "X-Tavorin-Session";
/// Header that carries the request id over HTTP.
inline constexpr const char* requestIdHeader = "X-Tavorin-Request";
/// Longest request id a client may give (ids are 32 hexadecimal digits).
inline constexpr std::size_t maxRequestIdLength = 64;

/// Reads JSON text within the size and depth limits; anything else becomes MalformedRequest or RequestTooLarge.
std::variant<boost::json::value, Error> ParseJson(std::string_view text, std::size_t maxBytes = maxRequestBytes);

/// The answer as it travels: {"Data": value} or {"Error": {"Code", "Name", "Message"}}.
std::string EncodeAnswer(const Answer& answer);
/// The answer of a call that succeeded with `data`, as it travels: the same text as EncodeAnswer of that answer.
std::string EncodeData(const boost::json::value& data);
/// Reverses EncodeAnswer, within the answer limit; a body that is not an answer is a ServiceUnavailable error.
Answer DecodeAnswer(std::string_view body);

} // namespace tavorin::protocol
