#include "protocol/http_server.h"

#include "protocol/wire.h"

#include <atomic>
#include <boost/json.hpp>
#include <fmt/format.h>
#include <fstream>
#include <httplib.h>
#include <sstream>
#include <thread>

namespace tavorin::protocol {

namespace fs = std::filesystem;

struct HttpServer::Impl {
    Handler handler;
    Options options;
    fs::path root;
    httplib::Server server;
    std::thread thread;
    std::atomic<int> port{0};

    void Route();
    void Call(const httplib::Request& request, httplib::Response& response);
    void Content(const httplib::Request& request, httplib::Response& response);
    bool Bind();
};

namespace {

void Reply(httplib::Response& response, const Answer& answer, int status = 200)
{
    response.status = status;
    response.set_content(EncodeAnswer(answer), "application/json");
}

/// The file under `root` that `relative` names, or empty when it would leave the folder.
fs::path Inside(const fs::path& root, const std::string& relative)
{
    fs::path wanted(relative);
    if (wanted.is_absolute() || relative.find('\0') != std::string::npos)
        return {};
    for (const auto& part : wanted)
        if (part == "..")
            return {};
    std::error_code failure;
    fs::path full = fs::weakly_canonical(root / wanted, failure);
    if (failure)
        return {};
    auto [rootEnd, fullEnd] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    if (rootEnd != root.end())
        return {};
    return full;
}

} // namespace

void HttpServer::Impl::Route()
{
    server.set_payload_max_length(maxRequestBytes);
    server.set_tcp_nodelay(true);
    server.Post(R"(/call/([A-Za-z0-9_]{1,64}))",
                [this](const httplib::Request& request, httplib::Response& response) { Call(request, response); });
    server.Get(R"(/content/(.+))",
               [this](const httplib::Request& request, httplib::Response& response) { Content(request, response); });
    server.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        Reply(response, Error::Make(ErrorCode::InternalError, "the server failed on this request"), 500);
    });
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (!response.body.empty())
            return;
        auto code = response.status == 413 ? ErrorCode::RequestTooLarge : ErrorCode::MalformedRequest;
        Reply(response, Error::Make(code, fmt::format("request refused with HTTP status {}", response.status)),
              response.status);
    });
}

void HttpServer::Impl::Call(const httplib::Request& request, httplib::Response& response)
{
    Request call;
    call.name = request.matches[1];
    call.sessionToken = request.get_header_value(sessionHeader);
    if (request.body.empty()) {
        call.arguments = boost::json::object{};
    } else {
        auto parsed = ParseJson(request.body);
        if (auto* error = std::get_if<Error>(&parsed))
            return Reply(response, *error, 400);
        call.arguments = std::move(std::get<boost::json::value>(parsed));
    }
    Reply(response, handler(call));
}

void HttpServer::Impl::Content(const httplib::Request& request, httplib::Response& response)
{
    fs::path file = root.empty() ? fs::path{} : Inside(root, request.matches[1]);
    std::error_code failure;
    if (file.empty() || !fs::is_regular_file(file, failure))
        return Reply(response, Error::Make(ErrorCode::InvalidRequest, "no such content file"), 404);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    response.set_content(bytes.str(), "application/octet-stream");
}

bool HttpServer::Impl::Bind()
{
    if (options.port == 0) {
        int bound = server.bind_to_any_port(options.host);
        if (bound <= 0)
            return false;
        port = bound;
        return true;
    }
    if (!server.bind_to_port(options.host, options.port))
        return false;
    port = options.port;
    return true;
}

HttpServer::HttpServer(Handler handler, Options options) : impl(std::make_unique<Impl>())
{
    impl->handler = std::move(handler);
    impl->options = std::move(options);
    std::error_code failure;
    if (!impl->options.contentRoot.empty())
        impl->root = fs::weakly_canonical(impl->options.contentRoot, failure);
    impl->Route();
}

HttpServer::~HttpServer()
{
    Stop();
}

bool HttpServer::Start()
{
    if (!impl->Bind())
        return false;
    impl->thread = std::thread([impl = impl.get()] { impl->server.listen_after_bind(); });
    for (int waited = 0; !impl->server.is_running() && waited < 2000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

bool HttpServer::Run()
{
    if (!impl->Bind())
        return false;
    return impl->server.listen_after_bind();
}

void HttpServer::Stop()
{
    impl->server.stop();
    if (impl->thread.joinable())
        impl->thread.join();
}

int HttpServer::Port() const
{
    return impl->port;
}

} // namespace tavorin::protocol
