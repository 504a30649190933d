#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The little of HTTP/1.1 that the backend's server speaks: requests with a Content-Length body (no chunked
/// bodies), keep-alive, and answers with a length.
namespace tavorin::protocol::http {

/// Largest request line and headers together.
inline constexpr std::size_t maxHeaderBytes = 16 * 1024;

/// One request as it arrived.
struct Message {
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers; ///< names in lower case.
    std::string body;
    bool keepAlive = true;

    /// The value of the named header (any case), or "".
    std::string Header(std::string_view name) const;
};

enum class ParseState { Incomplete, Complete, Bad };

struct Parsed {
    ParseState state = ParseState::Incomplete;
    std::size_t consumed = 0; ///< bytes of the input that the request took, when complete.
    int status = 400;         ///< the HTTP status that refuses a bad request.
    std::string message;
};

/// Reads one request from the start of `input`, which may hold less than one or more than one request.
Parsed Parse(std::string_view input, Message& message);
/// A whole answer with its status line, type, length and connection headers.
std::string Response(int status, std::string_view contentType, std::string_view body, bool keepAlive);
/// The path with its %XX escapes decoded; nothing for a malformed escape or a NUL.
std::optional<std::string> PercentDecoded(std::string_view path);

} // namespace tavorin::protocol::http
