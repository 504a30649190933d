#include "protocol/http_wire.h"

#include "protocol/wire.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fmt/format.h>

namespace tavorin::protocol::http {

namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

Parsed Refused(int status, std::string message)
{
    return {ParseState::Bad, 0, status, std::move(message)};
}

std::string_view Reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 408:
        return "Request Timeout";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 503:
        return "Service Unavailable";
    default:
        return "Error";
    }
}

} // namespace

std::string Message::Header(std::string_view name) const
{
    const auto lower = Lower(name);
    for (const auto& [key, value] : headers)
        if (key == lower)
            return value;
    return {};
}

Parsed Parse(std::string_view input, Message& message)
{
    const auto end = input.find("\r\n\r\n");
    if (end == std::string_view::npos)
        return input.size() > maxHeaderBytes ? Refused(431, "the request headers are too large") : Parsed{};
    if (end > maxHeaderBytes)
        return Refused(431, "the request headers are too large");
    std::string_view head = input.substr(0, end);
    auto lineEnd = head.find("\r\n");
    std::string_view line = head.substr(0, lineEnd);
    auto firstSpace = line.find(' ');
    auto secondSpace = firstSpace == std::string_view::npos ? firstSpace : line.find(' ', firstSpace + 1);
    if (secondSpace == std::string_view::npos)
        return Refused(400, "malformed request line");
    message.method = std::string(line.substr(0, firstSpace));
    message.target = std::string(line.substr(firstSpace + 1, secondSpace - firstSpace - 1));
    std::string_view version = line.substr(secondSpace + 1);
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return Refused(400, "unsupported HTTP version");
    message.keepAlive = version == "HTTP/1.1";
    message.headers.clear();
    std::size_t length = 0;
    head = lineEnd == std::string_view::npos ? std::string_view{} : head.substr(lineEnd + 2);
    while (!head.empty()) {
        auto next = head.find("\r\n");
        std::string_view field = head.substr(0, next);
        head = next == std::string_view::npos ? std::string_view{} : head.substr(next + 2);
        auto colon = field.find(':');
        if (colon == std::string_view::npos || colon == 0)
            return Refused(400, "malformed header line");
        auto name = Lower(field.substr(0, colon));
        auto value = std::string(Trimmed(field.substr(colon + 1)));
        if (name == "content-length") {
            auto [rest, problem] = std::from_chars(value.data(), value.data() + value.size(), length);
            if (problem != std::errc{} || rest != value.data() + value.size())
                return Refused(400, "malformed Content-Length");
        } else if (name == "transfer-encoding") {
            return Refused(501, "request bodies must carry a Content-Length");
        } else if (name == "connection") {
            auto lower = Lower(value);
            if (lower == "close")
                message.keepAlive = false;
            else if (lower == "keep-alive")
                message.keepAlive = true;
        }
        message.headers.emplace_back(std::move(name), std::move(value));
    }
    if (length > maxRequestBytes)
        return Refused(413, fmt::format("a request body holds at most {} bytes", maxRequestBytes));
    const std::size_t total = end + 4 + length;
    if (input.size() < total)
        return {};
    message.body = std::string(input.substr(end + 4, length));
    return {ParseState::Complete, total, 200, {}};
}

std::string Response(int status, std::string_view contentType, std::string_view body, bool keepAlive)
{
    std::string text =
        fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: {}\r\n", status,
                    Reason(status), contentType, body.size(), keepAlive ? "keep-alive" : "close");
    if (status == 503)
        text += "Retry-After: 1\r\n";
    text += "\r\n";
    text += body;
    return text;
}

std::optional<std::string> PercentDecoded(std::string_view path)
{
    std::string decoded;
    for (std::size_t i = 0; i < path.size(); ++i) {
        char c = path[i];
        if (c == '%') {
            unsigned value = 0;
            if (i + 2 >= path.size())
                return std::nullopt;
            auto [rest, problem] = std::from_chars(path.data() + i + 1, path.data() + i + 3, value, 16);
            if (problem != std::errc{} || rest != path.data() + i + 3)
                return std::nullopt;
            c = static_cast<char>(value);
            i += 2;
        }
        if (c == '\0')
            return std::nullopt;
        decoded += c;
    }
    return decoded;
}

} // namespace tavorin::protocol::http
