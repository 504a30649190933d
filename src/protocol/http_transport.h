#pragma once

#include "protocol/transport.h"

#include <chrono>
#include <memory>
#include <string>

namespace tavorin::protocol {

/// Sends calls to a backend server over HTTP. A refused connection gives ConnectionError (2); a call that
/// times out, gets an unreadable answer or finds the server busy is sent again a few times with its request id,
/// then gives ServiceUnavailable (1123).
class HttpTransport final : public QueuedTransport {
public:
    struct Timeouts {
        std::chrono::milliseconds connect{5000};
        std::chrono::milliseconds read{15000};
    };

    /// `url` is the server's base, such as "http://127.0.0.1:8080".
    explicit HttpTransport(const std::string& url, Timeouts timeouts);
    explicit HttpTransport(const std::string& url) : HttpTransport(url, Timeouts{}) {}
    ~HttpTransport() override;

private:
    Answer Perform(const Request& request) override;

    struct Client;
    std::unique_ptr<Client> client;
};

} // namespace tavorin::protocol
