#include "protocol/http_transport.h"

#include "protocol/wire.h"

#include <boost/json.hpp>
#include <httplib.h>

namespace tavorin::protocol {

struct HttpTransport::Client {
    explicit Client(const std::string& url) : http(url) {}
    httplib::Client http;
};

HttpTransport::HttpTransport(const std::string& url, Timeouts timeouts) : client(std::make_unique<Client>(url))
{
    client->http.set_connection_timeout(timeouts.connect);
    client->http.set_read_timeout(timeouts.read);
    client->http.set_write_timeout(timeouts.read);
    client->http.set_keep_alive(true);
    // Calls are small: waiting to coalesce them into larger packets only adds latency.
    client->http.set_tcp_nodelay(true);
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
    auto result = client->http.Post("/call/" + request.name, headers, body, "application/json");
    if (!result)
        return TransportError(result.error());
    return DecodeAnswer(result->body);
}

} // namespace tavorin::protocol
