#pragma once

#include "protocol/call.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavorin::protocol {

/// Serves backend calls over HTTP/1.1: POST /call/<name> with a JSON body and the session and request-id
/// headers, and GET /content/<path> for the files the game downloads. Bad requests get an error answer; the
/// server goes on.
///
/// One thread reads every connection without blocking and hands only whole requests to the workers, so a
/// slow or idle client holds a socket, never a worker, past the short linger in which the worker that answered
/// takes the connection's next request itself. A request must arrive whole (headers and body) within
/// its deadline; each address may hold a bounded number of connections; when the workers' queue is full the
/// call is answered "busy" (503, ServiceUnavailable) for the client to send again.
class HttpServer {
public:
    using Handler = std::function<Answer(const Request&)>;

    struct Options {
        std::string host = "127.0.0.1";
        int port = 0;                      ///< 0 picks a free port.
        std::filesystem::path contentRoot; ///< empty serves no files.
        /// The paths under contentRoot that GET /content/ serves; nothing else there is ever sent.
        std::vector<std::string> contentFiles = {};
        /// Calls block on their commit, so more workers than cores let more calls join one commit.
        int workers = 128;
        /// How long a request may take to arrive whole, from its first byte to the end of its body.
        std::chrono::milliseconds requestDeadline{10000};
        /// How long a connection may wait between requests.
        std::chrono::milliseconds idleTimeout{15000};
        /// How long a worker that has just answered waits for the same connection's next request before it hands
        /// the connection back to the reading thread; a client that plays on sends it at once.
        std::chrono::microseconds linger{500};
        /// How long sending one answer may take.
        std::chrono::milliseconds writeTimeout{5000};
        int connectionsPerAddress = 128;
        int maxConnections = 4096;
        /// Whole requests that may wait for a worker; more are answered "busy".
        int queueLimit = 1024;
    };

    HttpServer(Handler handler, Options options);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Binds and starts serving on background threads; false when the address cannot be bound (see Failure).
    bool Start();
    /// Serves on the calling thread until Stop; false when the address cannot be bound.
    bool Run();
    /// Stops taking connections, closes those without a call, and returns once the calls in flight have
    /// been answered. Safe to call from any thread, and more than once.
    void Stop();
    /// The bound port, known after Start or once Run has bound.
    int Port() const;
    /// Why the last Start or Run could not bind ("address already in use").
    std::string Failure() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace tavorin::protocol
