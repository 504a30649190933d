#pragma once

#include "engine/scene/world.h"
#include "game/backend/backend_client.h"
#include "protocol/http_server.h"
#include "protocol/http_transport.h"
#include "protocol/in_process_transport.h"
#include "service/service.h"
#include "test_content_dir.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <thread>

/// A world and the real service on a fresh database, reached through the in-process transport, or over
/// HTTP on a loopback port when `overHttp` is set before Connect.
struct BackendFixture : ::testing::Test {
    std::filesystem::path dir;
    bool overHttp = false;
    std::unique_ptr<tavorin::protocol::HttpServer> server;
    std::shared_ptr<std::atomic<std::int64_t>> now = std::make_shared<std::atomic<std::int64_t>>(1'700'000'000);
    /// While set, the service refuses every login, as it would an account it no longer knows.
    std::shared_ptr<std::atomic<bool>> refuseLogins = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<engine::World> world;
    /// The key the device's sign-in stand-ins and the service share, so outside sign-ins verify.
    static constexpr const char* signInKey = "test-sign-in-key";
    /// The key the device's test store signs receipts with in these tests (the store fixture's device has it too).
    static constexpr const char* storeKey = "test-key";

    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() / fmt::format("tavorin-client-{}", std::random_device{}());
        std::filesystem::create_directories(dir);
        world = std::make_unique<engine::World>();
    }
    void TearDown() override
    {
        if (server)
            backend::BackendClient::SetTransport(nullptr); // lets go of the connection, so the server stops at once
        server.reset();
        world.reset();
        std::filesystem::remove_all(dir);
    }

    /// Starts the service; `maintenance` closes it as the settings can.
    void Connect(bool maintenance = false)
    {
        if (maintenance)
            std::ofstream(dir / "settings.json")
                << R"({"AcceptedVersions":["0.1.0"],"Maintenance":true,"SessionSeconds":86400,"ReadableByOthers":[]})";
        auto clock = now;
        auto service = std::make_shared<tavorin::service::Service>(tavorin::service::Service::Options{
            dir, TAVORIN_CONTENT_DIR, [clock] { return clock->load(); }, signInKey, {}, storeKey});
        auto handler = [service, refuse = refuseLogins](const tavorin::protocol::Request& request) {
            if (*refuse && request.name.starts_with("Login"))
                return tavorin::protocol::Answer(
                    tavorin::protocol::Error::Make(tavorin::protocol::ErrorCode::AccountNotFound, "no such account"));
            return service->Call(request);
        };
        if (!overHttp) {
            backend::BackendClient::SetTransport(std::make_shared<tavorin::protocol::InProcessTransport>(handler));
            return;
        }
        // The old server stops only once the client has let go of its connection, so it need not wait for it.
        auto old = std::move(server);
        server = std::make_unique<tavorin::protocol::HttpServer>(handler, tavorin::protocol::HttpServer::Options{});
        ASSERT_TRUE(server->Start());
        backend::BackendClient::SetTransport(
            std::make_shared<tavorin::protocol::HttpTransport>(fmt::format("http://127.0.0.1:{}", server->Port())));
        old.reset();
    }

    /// Delivers answers, a frame at a time, until `done` holds or every call has been answered.
    bool Pump(const std::function<bool()>& done = {})
    {
        for (int i = 0; i < 5000; ++i) {
            backend::BackendClient::Deliver();
            if (done ? done() : backend::BackendClient::Pending() == 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
};
