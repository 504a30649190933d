#pragma once

#include "protocol/call.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tavorin::protocol {

/// Serves backend calls over HTTP: POST /call/<name> with a JSON body and the session header, and
/// GET /content/<path> for the downloadable files under one folder. Bad requests get an error answer;
/// the server goes on.
class HttpServer {
public:
    using Handler = std::function<Answer(const Request&)>;

    struct Options {
        std::string host = "127.0.0.1";
        int port = 0;                      ///< 0 picks a free port.
        std::filesystem::path contentRoot; ///< empty serves no files.
    };

    HttpServer(Handler handler, Options options);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Binds and starts serving on a background thread; false when the address cannot be bound.
    bool Start();
    /// Serves on the calling thread until Stop; false when the address cannot be bound.
    bool Run();
    void Stop();
    /// The bound port, known after Start or once Run has bound.
    int Port() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace tavorin::protocol
