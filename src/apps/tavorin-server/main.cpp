/*
 * Runs the backend as its own process: it reads the command line, builds one Service over the data
 * folder and puts an HttpServer in front of it that passes each request to Service::Call. Stop
 * signals are blocked before the service and the server are built, and the main thread then sleeps
 * in sigwait until one arrives. The service is declared before the server, so it is destroyed
 * after the server whose handler refers to it. An exception or a failed start is logged and ends
 * the process with status 1.
 */
#include "protocol/http_server.h"
#include "service/service.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <pthread.h>
#include <spdlog/spdlog.h>
#include <thread>

int main(int argc, char** argv)
{
    CLI::App app{"Serves the Tavorin backend over HTTP"};
    std::string dataDir;
    // By default the baked content beside the executable, as the game reads it.
    std::error_code ec;
    // For an executable at /opt/t/server this gives /opt/t/content. If the link cannot be read,
    // the path falls back to "content" under the working directory.
    std::string contentDir = (std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "content").string();
    std::string host = "127.0.0.1";
    int port = 8080;
    tavorin::protocol::HttpServer::Options options;
    app.add_option("--data-dir", dataDir, "Folder of the database and settings")->required();
    app.add_option("--content-dir", contentDir, "Folder holding title/, definitions/ and the downloadable files");
    app.add_option("--host", host, "Address to listen on");
    app.add_option("--port", port, "Port to listen on")->check(CLI::Range(1, 65535));
    app.add_option("--workers", options.workers, "Threads that run calls")->check(CLI::Range(1, 256));
    app.add_option("--connections-per-address", options.connectionsPerAddress,
                   "Most connections one client address may hold open")
        ->check(CLI::Range(1, 65535));
    std::string clockOffsetFile;
    app.add_option("--clock-offset-file", clockOffsetFile,
                   "For tests that let time pass: seconds to add to the clock, read from this file at every call");
    // On a bad option or --help this macro returns from main, so nothing below has run yet.
    CLI11_PARSE(app, argc, argv);

    // SIGINT and SIGTERM are taken by one thread that stops the server in order, never inside a signal handler:
    // every thread started below inherits the blocked mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        std::filesystem::create_directories(dataDir);
        // Outside sign-ins verify only against the key that the sign-in services share with this server.
        const char* signInKey = std::getenv("TAVORIN_SIGN_IN_KEY");
        const char* storeKey = std::getenv("TAVORIN_STORE_KEY");
        std::function<std::int64_t()> clock;
        if (!clockOffsetFile.empty())
            clock = [clockOffsetFile] {
                // The file is opened afresh each time, so a test can change it while the server
                // runs: 3600 puts the clock one hour ahead. A file that cannot be opened leaves
                // the offset at 0.
                std::int64_t offset = 0;
                if (std::ifstream in(clockOffsetFile); in)
                    in >> offset;
                return std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count() +
                       offset;
            };
        // An unset variable must become an empty string here, because a std::string cannot be
        // built from a null pointer.
        tavorin::service::Service service(
            {dataDir, contentDir, clock, signInKey ? signInKey : "", {}, storeKey ? storeKey : ""});
        options.host = host;
        options.port = port;
        options.contentRoot = contentDir;
        options.contentFiles = service.DownloadableFiles();
        tavorin::protocol::HttpServer server([&service](const auto& request) { return service.Call(request); },
                                             options);
        if (!server.Start()) {
            spdlog::error("cannot listen on {}:{}: {}", host, port, server.Failure());
            return 1;
        }
        spdlog::info("serving on {}:{}", host, port);
        int received = 0;
        // The signals stay pending while blocked, so one that arrives during start-up is still
        // picked up here.
        sigwait(&stopSignals, &received);
        spdlog::info("stopping: finishing the calls in flight");
        server.Stop();
    } catch (const std::exception& failure) {
        spdlog::error("{}", failure.what());
        return 1;
    }
    return 0;
}
