#include "protocol/http_transport.h"

#include "protocol/wire.h"

#include <boost/json.hpp>
#include <csignal>
#include <httplib.h>
#include <mutex>

namespace tavorin::protocol {

struct HttpTransport::Client {
    explicit Client(const std::string& url) : http(url) {}
    httplib::Client http;
};

HttpTransport::HttpTransport(const std::string& url, Timeouts timeouts) : client(std::make_unique<Client>(url))
{
    // A server may close a kept connection just as a call goes out on it: that is a failed call to send again,
    // never a signal that ends the process.
    static std::once_flag quiet;
    std::call_once(quiet, [] { std::signal(SIGPIPE, SIG_IGN); });
    client->http.set_connection_timeout(timeouts.connect);
    client->http.set_read_timeout(timeouts.read);
    client->http.set_write_timeout(timeouts.read);
    client->http.set_keep_alive(true);
    // Calls are small: waiting to coalesce them into larger packets only adds latency.
    client->http.set_tcp_nodelay(true);
    // A busy server or a lost answer: the call goes again with its request id, so it is applied once.
    SetAttempts(6, std::chrono::milliseconds(200));
}

HttpTransport::~HttpTransport()
{
    Stop();
}

namespace {

Error TransportError(httplib::Error failure)
{
    const std::string what = httplib::to_string(failure);
    switch (failure) {
    case httplib::Error::Connection:
    case httplib::Error::BindIPAddress:
    case httplib::Error::ConnectionTimeout:
        return Error::Make(ErrorCode::ConnectionError, "cannot reach the server: " + what);
    default:
        return Error::Make(ErrorCode::ServiceUnavailable, "the server did not answer: " + what);
    }
}

} // namespace

Answer HttpTransport::Perform(const Request& request)
{
    std::string body = boost::json::serialize(request.arguments.is_null() ? boost::json::value(boost::json::object{})
                                                                          : request.arguments);
    if (body.size() > maxRequestBytes)
        return Error::Make(ErrorCode::RequestTooLarge, "the request is too large to send");
    httplib::Headers headers;
    if (!request.sessionToken.empty())
        headers.emplace(sessionHeader, request.sessionToken);
    if (!request.requestId.empty())
        headers.emplace(requestIdHeader, request.requestId);
    auto result = client->http.Post("/call/" + request.name, headers, body, "application/json");
    if (!result)
        return TransportError(result.error());
    return DecodeAnswer(result->body);
}

} // namespace tavorin::protocol
