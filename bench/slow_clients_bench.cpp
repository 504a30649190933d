// The HTTP server under slow and idle clients beside honest ones, on the loopback, for 30 s: clients that send
// one header byte every 2 s and clients that connect and say nothing, while honest players claim rewards.
// Reports the honest calls' rate, their latency and any that failed, how the slow requests ended, and how long
// stopping takes with all of them still connected. Speed is measured here, never asserted.

#include "protocol/call.h"
#include "protocol/http_server.h"
#include "protocol/http_transport.h"
#include "service/service.h"
#include "test_content_dir.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <boost/json.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace json = boost::json;
using namespace std::chrono_literals;
using tavorin::protocol::Answer;
using tavorin::protocol::Request;
using Clock = std::chrono::steady_clock;

constexpr int slowClients = 14;
constexpr int idleClients = 14;
constexpr int honestClients = 16;
constexpr auto span = 30s;

int Connect(int port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

/// A client that trickles a request, one byte every 2 s, and starts again on a new connection when cut off.
void Trickle(int port, const std::atomic<bool>& stop, std::atomic<int>& cut)
{
    const std::string request = "POST /call/GetInventory HTTP/1.1\r\nHost: bench\r\nContent-Length: 2\r\n\r\n{}";
    while (!stop) {
        int fd = Connect(port);
        if (fd < 0)
            return;
        for (char byte : request) {
            if (stop || ::send(fd, &byte, 1, MSG_NOSIGNAL) != 1)
                break;
            for (int i = 0; i < 20 && !stop; ++i)
                std::this_thread::sleep_for(100ms);
            char answer[512];
            if (::recv(fd, answer, sizeof(answer), MSG_DONTWAIT) > 0) {
                ++cut;
                break;
            }
        }
        ::close(fd);
    }
}

/// A client that connects and says nothing, and connects again when the server lets it go.
void Idle(int port, const std::atomic<bool>& stop, std::atomic<int>& dropped)
{
    while (!stop) {
        int fd = Connect(port);
        if (fd < 0)
            return;
        char byte = 0;
        timeval wait{0, 200'000};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
        while (!stop && ::recv(fd, &byte, 1, 0) < 0)
            ;
        if (!stop)
            ++dropped;
        ::close(fd);
    }
}

Answer Wait(tavorin::protocol::HttpTransport& transport, Request request)
{
    std::optional<Answer> answer;
    transport.Send(std::move(request), [&](Answer got) { answer = std::move(got); });
    while (!answer)
        if (transport.Deliver() == 0)
            transport.WaitForAnswer(100ms);
    return std::move(*answer);
}

} // namespace

int main()
{
    auto dir = std::filesystem::temp_directory_path() / fmt::format("tavorin-slow-{}", std::random_device{}());
    std::filesystem::create_directories(dir);
    try {
        tavorin::service::Service backend({dir, TAVORIN_CONTENT_DIR, {}, {}});
        tavorin::protocol::HttpServer server([&backend](const Request& request) { return backend.Call(request); }, {});
        if (!server.Start())
            throw std::runtime_error("the server cannot start: " + server.Failure());
        const int port = server.Port();
        const std::string url = fmt::format("http://127.0.0.1:{}", port);

        std::atomic<bool> stop = false;
        std::atomic<int> cut = 0;
        std::atomic<int> dropped = 0;
        std::vector<std::thread> hostile;
        for (int i = 0; i < slowClients; ++i)
            hostile.emplace_back([&] { Trickle(port, stop, cut); });
        for (int i = 0; i < idleClients; ++i)
            hostile.emplace_back([&] { Idle(port, stop, dropped); });
        std::this_thread::sleep_for(500ms);

        std::mutex guard;
        std::vector<double> latencies;
        std::atomic<long> failed = 0;
        std::vector<std::thread> honest;
        auto start = Clock::now();
        for (int i = 0; i < honestClients; ++i)
            honest.emplace_back([&, i] {
                tavorin::protocol::HttpTransport transport(url);
                auto login = Wait(
                    transport, {"LoginWithCustomId",
                                json::object{{"CustomId", fmt::format("honest-{}", i)}, {"CreateAccount", true}}, ""});
                if (!login.Ok()) {
                    ++failed;
                    return;
                }
                std::string token(login.Value().at("SessionTicket").as_string());
                std::vector<double> mine;
                const auto Function = [&](const char* name, json::object parameter) {
                    auto before = Clock::now();
                    auto answer = Wait(transport,
                                       {"ExecuteFunction",
                                        json::object{{"FunctionName", name}, {"FunctionParameter", parameter}}, token});
                    mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
                    if (!answer.Ok() || !answer.Value().as_object().contains("Result"))
                        ++failed;
                };
                while (Clock::now() - start < span) {
                    Function("PreviewReward", {{"ItemIds", {"Reward_Campaign_101"}}, {"RewardType", "Campaign"}});
                    Function("GrantPreviewReward", {{"ItemIds", json::array{}}, {"RewardType", "Campaign"}});
                }
                std::lock_guard lock(guard);
                latencies.insert(latencies.end(), mine.begin(), mine.end());
            });
        for (auto& thread : honest)
            thread.join();
        std::chrono::duration<double> elapsed = Clock::now() - start;

        // Stopping with every slow and idle client still connected.
        auto stopping = Clock::now();
        server.Stop();
        std::chrono::duration<double> stopTime = Clock::now() - stopping;
        stop = true;
        for (auto& thread : hostile)
            thread.join();

        std::ranges::sort(latencies);
        const auto At = [&](double share) {
            return latencies.empty() ? 0.0 : latencies[static_cast<std::size_t>(share * (latencies.size() - 1))];
        };
        std::printf("%d slow and %d idle clients beside %d honest ones for %.0f s\n", slowClients, idleClients,
                    honestClients, elapsed.count());
        std::printf("honest calls: %zu (%.0f/s), failed: %ld\n", latencies.size(), latencies.size() / elapsed.count(),
                    failed.load());
        std::printf("latency ms: median %.2f, p99 %.2f, max %.2f\n", At(0.5), At(0.99), At(1.0));
        std::printf("slow requests refused at their deadline: %d; idle connections let go: %d\n", cut.load(),
                    dropped.load());
        std::printf("stop with all of them connected: %.3f s\n", stopTime.count());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "slow_clients_bench: %s\n", failure.what());
        std::filesystem::remove_all(dir);
        return 1;
    }
    std::filesystem::remove_all(dir);
    return 0;
}
