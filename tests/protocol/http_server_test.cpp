#include "protocol/http_server.h"
#include "protocol/http_transport.h"
#include "protocol/wire.h"

#include <arpa/inet.h>
#include <atomic>
#include <boost/json.hpp>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <optional>
#include <random>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

namespace json = boost::json;
using namespace std::chrono_literals;
using tavorin::protocol::Answer;
using tavorin::protocol::ErrorCode;
using tavorin::protocol::HttpServer;
using tavorin::protocol::HttpTransport;
using tavorin::protocol::Request;
using Clock = std::chrono::steady_clock;

/// A raw loopback connection that sends exactly what the test says, as slowly as it likes.
class RawClient {
public:
    explicit RawClient(int port)
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        timeval wait{3, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    }
    ~RawClient() { ::close(fd); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Send(std::string_view text)
    {
        return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size());
    }
    /// Everything the server sends until it closes or stays silent for three seconds.
    std::string Receive()
    {
        std::string got;
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::recv(fd, buffer, sizeof(buffer), 0)) > 0) {
            got.append(buffer, static_cast<std::size_t>(n));
            if (got.find("\r\n\r\n") != std::string::npos && got.find("Connection: keep-alive") != std::string::npos)
                break;
        }
        return got;
    }

    bool connected = false;

private:
    int fd = -1;
};

Answer Through(HttpTransport& transport, Request request)
{
    std::optional<Answer> answer;
    transport.Send(std::move(request), [&](Answer got) { answer = std::move(got); });
    while (!answer) {
        transport.Deliver();
        std::this_thread::sleep_for(200us);
    }
    return std::move(*answer);
}

HttpServer::Handler Echo(std::chrono::milliseconds work = 0ms)
{
    return [work](const Request& request) -> Answer {
        std::this_thread::sleep_for(work);
        return json::value(json::object{{"Name", request.name}, {"Id", request.requestId}});
    };
}

std::string Url(const HttpServer& server)
{
    return fmt::format("http://127.0.0.1:{}", server.Port());
}

// Slow and idle clients hold sockets, never workers: an honest call is answered at once beside them, and a
// request that does not arrive whole within its deadline is refused.
TEST(HttpServer, SlowAndIdleClientsLeaveTheWorkersToHonestCalls)
{
    HttpServer::Options options;
    options.workers = 2;
    options.requestDeadline = 1500ms;
    HttpServer server(Echo(), options);
    ASSERT_TRUE(server.Start());
    std::vector<std::unique_ptr<RawClient>> slow;
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < 14; ++i) {
        slow.push_back(std::make_unique<RawClient>(server.Port()));
        idle.push_back(std::make_unique<RawClient>(server.Port()));
        slow.back()->Send("P");
    }
    HttpTransport honest(Url(server));
    for (int round = 0; round < 3; ++round) {
        auto start = Clock::now();
        auto answer = Through(honest, {"GetTime", json::object{}, "", ""});
        ASSERT_TRUE(answer.Ok()) << answer.Error().message;
        EXPECT_LT(Clock::now() - start, 500ms);
        for (auto& client : slow)
            client->Send("O");
        std::this_thread::sleep_for(200ms);
    }
    auto cut = slow.front()->Receive();
    EXPECT_NE(cut.find("408"), std::string::npos) << cut;
    server.Stop();
}

// A request id travels with the call; a client past its connection cap is told "busy" and sends again.
TEST(HttpServer, BusyAnswersAreRetriedWithTheSameRequestId)
{
    HttpServer::Options options;
    options.connectionsPerAddress = 3;
    HttpServer server(Echo(), options);
    ASSERT_TRUE(server.Start());
    std::vector<std::unique_ptr<RawClient>> holders;
    for (int i = 0; i < 3; ++i)
        holders.push_back(std::make_unique<RawClient>(server.Port()));
    std::this_thread::sleep_for(100ms);
    RawClient refused(server.Port());
    auto busy = refused.Receive();
    EXPECT_NE(busy.find("503"), std::string::npos) << busy;
    EXPECT_NE(busy.find("ServiceUnavailable"), std::string::npos) << busy;

    HttpTransport transport(Url(server));
    std::thread release([&] {
        std::this_thread::sleep_for(150ms);
        holders.clear();
    });
    auto answer = Through(transport, {"Echo", json::object{}, "", "retried-id"});
    release.join();
    ASSERT_TRUE(answer.Ok()) << answer.Error().message;
    EXPECT_EQ(answer.Value().at("Id"), "retried-id");
}

// A burst of first calls from 64 clients at once, far more than the workers and the queue: none is lost.
TEST(HttpServer, ABurstOfSixtyFourClientsLosesNoCall)
{
    HttpServer::Options options;
    options.workers = 2;
    options.queueLimit = 8;
    HttpServer server(Echo(2ms), options);
    ASSERT_TRUE(server.Start());
    std::atomic<int> answered = 0;
    std::atomic<bool> go = false;
    std::vector<std::thread> clients;
    for (int i = 0; i < 64; ++i)
        clients.emplace_back([&] {
            HttpTransport transport(Url(server));
            while (!go)
                std::this_thread::yield();
            for (int call = 0; call < 5; ++call) {
                auto answer = Through(transport, {"Login", json::object{}, "", ""});
                answered += answer.Ok() ? 1 : 0;
                EXPECT_TRUE(answer.Ok()) << answer.Error().message;
            }
        });
    go = true;
    for (auto& client : clients)
        client.join();
    EXPECT_EQ(answered, 64 * 5);
}

// A second server on a taken port fails at start with the reason, rather than sharing the players with the first.
TEST(HttpServer, APortInUseIsAClearErrorAtStart)
{
    HttpServer first(Echo(), {});
    ASSERT_TRUE(first.Start());
    HttpServer::Options same;
    same.port = first.Port();
    HttpServer second(Echo(), same);
    EXPECT_FALSE(second.Start());
    EXPECT_EQ(second.Failure(), fmt::format("port {} is already in use", first.Port()));
}

// Stopping answers the calls already in flight and then returns at once, whoever else is still connected.
TEST(HttpServer, StopFinishesCallsInFlightAndDoesNotWaitForSlowClients)
{
    HttpServer server(Echo(300ms), {});
    ASSERT_TRUE(server.Start());
    RawClient slow(server.Port());
    slow.Send("POST /call/Slow HTTP/1.1\r\n");
    HttpTransport transport(Url(server));
    std::optional<Answer> answer;
    transport.Send({"InFlight", json::object{}, "", ""}, [&](Answer got) { answer = std::move(got); });
    std::this_thread::sleep_for(100ms);
    auto start = Clock::now();
    server.Stop();
    EXPECT_LT(Clock::now() - start, 1s);
    while (!answer)
        transport.Deliver();
    ASSERT_TRUE(answer->Ok()) << answer->Error().message;
    EXPECT_EQ(answer->Value().at("Name"), "InFlight");
}

// Stopping while kept connections keep coming back from the workers: those handed back a moment before the stop
// are closed with the rest, and the stop returns. A stop that never returns cannot be undone, so it ends the run.
TEST(HttpServer, StopReturnsWhileKeptConnectionsComeBack)
{
    for (int round = 0; round < 20; ++round) {
        HttpServer server(Echo(), {});
        ASSERT_TRUE(server.Start());
        std::atomic<bool> done = false;
        std::vector<std::thread> clients;
        for (int i = 0; i < 8; ++i)
            clients.emplace_back([&] {
                HttpTransport transport(Url(server), {1000ms, 1000ms});
                while (!done)
                    Through(transport, {"Again", json::object{}, "", ""});
            });
        std::this_thread::sleep_for(20ms);
        std::promise<void> stopped;
        auto finished = stopped.get_future();
        std::thread stopper([&] {
            server.Stop();
            stopped.set_value();
        });
        if (finished.wait_for(5s) != std::future_status::ready) {
            ADD_FAILURE() << "the server did not stop in round " << round;
            std::quick_exit(1);
        }
        stopper.join();
        done = true;
        for (auto& client : clients)
            client.join();
    }
}

// Only the files that the game downloads are served; whatever else lies in the folder stays the server's.
TEST(HttpServer, ContentServesOnlyTheDownloadableFiles)
{
    auto root = std::filesystem::temp_directory_path() / fmt::format("tavorin-content-{}", std::random_device{}());
    std::filesystem::create_directories(root / "art");
    std::filesystem::create_directories(root / "title");
    std::ofstream(root / "art" / "hero.png") << "picture";
    std::ofstream(root / "title" / "coupons.json") << "secret";
    HttpServer::Options options;
    options.contentRoot = root;
    options.contentFiles = {"art/hero.png"};
    HttpServer server(Echo(), options);
    ASSERT_TRUE(server.Start());
    const auto Get = [&](const std::string& path) {
        RawClient client(server.Port());
        client.Send(fmt::format("GET /content/{} HTTP/1.1\r\nConnection: close\r\n\r\n", path));
        return client.Receive();
    };
    EXPECT_NE(Get("art/hero.png").find("\r\n\r\npicture"), std::string::npos);
    EXPECT_NE(Get("art/%68ero.png").find("200 OK"), std::string::npos);
    for (const char* hidden : {"title/coupons.json", "art/../title/coupons.json", "art/%2e%2e/title/coupons.json"})
        EXPECT_NE(Get(hidden).find("404"), std::string::npos) << hidden;
    server.Stop();
    std::filesystem::remove_all(root);
}

} // namespace

namespace {

// The client reads answers up to its own limit, well above a request's: a leaderboard or an inventory answer
// larger than any request still arrives, and a body past the answer limit is a clear error.
TEST(HttpServer, AnswersHaveTheirOwnLimitAboveTheRequests)
{
    const auto Body = [](std::size_t bytes) {
        return tavorin::protocol::EncodeAnswer(Answer(json::value(json::string(bytes, 'x'))));
    };
    EXPECT_TRUE(tavorin::protocol::DecodeAnswer(Body(tavorin::protocol::maxRequestBytes * 2)).Ok());
    auto over = tavorin::protocol::DecodeAnswer(Body(tavorin::protocol::maxAnswerBytes));
    ASSERT_FALSE(over.Ok());
    EXPECT_TRUE(over.Error().Is(ErrorCode::ServiceUnavailable));
}

} // namespace
