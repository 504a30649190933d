#include "protocol/http_server.h"
#include "service/service.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <spdlog/spdlog.h>

namespace {

tavorin::protocol::HttpServer* running = nullptr;

void StopOnSignal(int)
{
    if (running)
        running->Stop();
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Serves the Tavorin backend over HTTP"};
    std::string dataDir;
    // By default the baked content beside the executable, as the game reads it.
    std::error_code ec;
    std::string contentDir = (std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "content").string();
    std::string host = "127.0.0.1";
    int port = 8080;
    app.add_option("--data-dir", dataDir, "Folder of the database and settings")->required();
    app.add_option("--content-dir", contentDir, "Folder holding title/, definitions/ and the downloadable files");
    app.add_option("--host", host, "Address to listen on");
    app.add_option("--port", port, "Port to listen on")->check(CLI::Range(1, 65535));
    CLI11_PARSE(app, argc, argv);
    try {
        std::filesystem::create_directories(dataDir);
        // Outside sign-ins verify only against the key that the sign-in services share with this server.
        const char* signInKey = std::getenv("TAVORIN_SIGN_IN_KEY");
        tavorin::service::Service service({dataDir, contentDir, {}, signInKey ? signInKey : ""});
        tavorin::protocol::HttpServer server([&service](const auto& request) { return service.Call(request); },
                                             {host, port, contentDir});
        running = &server;
        std::signal(SIGINT, StopOnSignal);
        std::signal(SIGTERM, StopOnSignal);
        spdlog::info("serving on {}:{}", host, port);
        if (!server.Run()) {
            spdlog::error("cannot listen on {}:{}", host, port);
            return 1;
        }
    } catch (const std::exception& failure) {
        spdlog::error("{}", failure.what());
        return 1;
    }
    return 0;
}
