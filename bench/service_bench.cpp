// Reward calls (a preview and its grant) through the in-process service beside a bare SQLite commit with the same
// durability, and with 100,000 players stored beside 100, counted per call. Then the same calls from 1, 4, 16 and
// 64 clients at once, in process and over HTTP on the loopback, beside bare durable commits from as many
// threads and one writer's, with 100 and with 100,000 players stored: the service commits calls that come
// together in one group, so its rate can pass the disk's. Over HTTP each client is a connection that waits for
// its answer; the game's own queued transport is timed too. Each HTTP row also gives the processor time that the
// service's one committer thread spends per call, the serial path that bounds the rate when the disk is fast and
// which does not drift with the disk. The summaries give the ratios of this run.
// --crowd_clients, --crowd_players and --crowd_seconds choose the table's rows, stores and spans; --crowd_only
// leaves out the one-client benchmarks.

#include "protocol/call.h"
#include "protocol/http_server.h"
#include "protocol/http_transport.h"
#include "protocol/transport.h"
#include "protocol/wire.h"
#include "service/service.h"
#include "service/storage/accounts.h"
#include "service/storage/database.h"
#include "service/storage/inventory.h"
#include "service/storage/statistics.h"
#include "service/storage/wallet.h"
#include "test_content_dir.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <boost/json.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <httplib.h>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace json = boost::json;
using tavorin::protocol::Answer;
using tavorin::protocol::Request;

/// A call as the game's transports send it: with a request id, which the service stores with the answer of a call
/// that changed something, so that a retry gets the same answer.
Request Stamped(Request request)
{
    request.requestId = tavorin::protocol::NewRequestId();
    return request;
}

namespace service = tavorin::service;
namespace storage = tavorin::service::storage;

constexpr std::int64_t now = 1'700'000'000;

std::filesystem::path FreshFolder(const std::string& name)
{
    auto dir =
        std::filesystem::temp_directory_path() / fmt::format("tavorin-bench-{}-{}", name, std::random_device{}());
    std::filesystem::create_directories(dir);
    return dir;
}

/// Adds stored players until the database holds `total`, in one transaction through the storage layer: each has
/// an identity, the usual balances, a few items and an experience statistic, like an account that has played.
void FillPlayers(const std::filesystem::path& file, int total)
{
    storage::Database database(file);
    auto& sql = database.Sql();
    int stored = sql.execAndGet("SELECT COUNT(*) FROM accounts").getInt();
    SQLite::Transaction transaction(sql);
    storage::Accounts accounts(database);
    storage::Wallet wallet(database);
    storage::Inventory inventory(database);
    storage::Statistics statistics(database);
    for (int i = stored; i < total; ++i) {
        std::string id = fmt::format("F{:015X}", i);
        accounts.Create(id, now);
        accounts.AddIdentity("custom", fmt::format("filler-identity-{}", i), id);
        for (const char* code : {"EM", "GO", "GM", "EN"})
            wallet.Set(id, code, 100 + i % 1000, now);
        inventory.Insert({id + "-chips", id, "Material_PowerUpChip_S", "consumable", "{}", 5 + i % 7, now, {}});
        inventory.Insert({id + "-hero", id, "Hero_Aster", "character", R"({"xpTotalKey":"0"})", {}, now, {}});
        inventory.Insert({id + "-blade", id, "Weapon_IronBlade", "weapon", R"({"xpTotalKey":"0"})", {}, now, {}});
        statistics.Set(id, "xpTotalKey", i % 5000);
    }
    transaction.commit();
}

/// A service over its own data folder holding `players` players, with one logged-in player who claims rewards.
class Store {
public:
    explicit Store(int players) : dir(FreshFolder(fmt::format("players{}", players)))
    {
        Open(); // creates the schema and the seeded players
        backend.reset();
        // The service keeps its database under this name in the data folder.
        FillPlayers(dir / "tavorin.db", players - 1);
        Open();
        auto login = Call("LoginWithCustomId", {{"CustomId", "bench-player"}, {"CreateAccount", true}});
        token = std::string(login.Value().at("SessionTicket").as_string());
        Function("GrantInitialItems", {});
    }
    ~Store()
    {
        backend.reset();
        std::filesystem::remove_all(dir);
    }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// One preview and its grant; throws when either does not answer as the game expects.
    void PreviewAndGrant()
    {
        auto preview = Function("PreviewReward", {{"ItemIds", {"Reward_Campaign_101"}}, {"RewardType", "Campaign"}});
        auto grant = Function("GrantPreviewReward", {{"ItemIds", json::array{}}, {"RewardType", "Campaign"}});
        if (!grant.as_object().contains("Result"))
            throw std::runtime_error("the preview was not granted");
    }

private:
    void Open()
    {
        backend = std::make_unique<service::Service>(
            service::Service::Options{dir, TAVORIN_CONTENT_DIR, [] { return now; }, {}});
    }
    Answer Call(const std::string& name, json::value arguments)
    {
        auto answer = backend->Call(Stamped(Request{name, std::move(arguments), token}));
        if (!answer.Ok())
            throw std::runtime_error(fmt::format("{} failed: {}", name, answer.Error().message));
        return answer;
    }
    json::value Function(const std::string& name, json::object parameter)
    {
        auto answer = Call("ExecuteFunction", {{"FunctionName", name}, {"FunctionParameter", std::move(parameter)}});
        if (answer.Value().as_object().contains("ScriptError"))
            throw std::runtime_error(fmt::format("{} refused: {}", name, json::serialize(answer.Value())));
        return answer.Value();
    }

    std::filesystem::path dir;
    std::unique_ptr<service::Service> backend;
    std::string token;
};

/// One row updated in its own transaction, with the service's durability settings.
class BareCommit {
public:
    BareCommit() : dir(FreshFolder("bare"))
    {
        sql = std::make_unique<SQLite::Database>((dir / "bare.db").string(),
                                                 SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        sql->exec("PRAGMA journal_mode=WAL");
        sql->exec("PRAGMA synchronous=FULL");
        sql->exec("CREATE TABLE balances(id INTEGER PRIMARY KEY, amount INTEGER NOT NULL)");
        sql->exec("INSERT INTO balances VALUES(1, 0)");
        update = std::make_unique<SQLite::Statement>(*sql, "UPDATE balances SET amount = amount + 1 WHERE id = 1");
    }
    ~BareCommit()
    {
        update.reset();
        sql.reset();
        std::filesystem::remove_all(dir);
    }
    BareCommit(const BareCommit&) = delete;
    BareCommit& operator=(const BareCommit&) = delete;

    void Commit()
    {
        SQLite::Transaction transaction(*sql);
        update->exec();
        update->reset();
        transaction.commit();
    }

private:
    std::filesystem::path dir;
    std::unique_ptr<SQLite::Database> sql;
    std::unique_ptr<SQLite::Statement> update;
};

/// Real and processor time per iteration of one benchmark, in seconds.
struct Timing {
    double real = 0;
    double cpu = 0;
};

/// Prints the console table and keeps each benchmark's times for the summary: the median of the repetitions
/// when there are several, else the single run.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs) {
            if (run.error_occurred)
                continue;
            const auto& name = run.run_name.function_name;
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !medians.contains(name))) {
                double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
                timings[name] = {run.GetAdjustedRealTime() / unit, run.GetAdjustedCPUTime() / unit};
            }
            if (median)
                medians.insert(name);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, Timing> timings;

private:
    std::set<std::string> medians;
};

/// The command line with this bench's defaults in front, so that a flag given by hand overrides them: the disk's
/// commit time drifts while other programs write, so the runs are repeated and interleaved and the medians
/// compared.
std::vector<char*> WithDefaults(int argc, char** argv, std::vector<std::string>& defaults)
{
    defaults = {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments{argv[0]};
    for (auto& flag : defaults)
        arguments.push_back(flag.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    arguments.push_back(nullptr);
    return arguments;
}

/// A caller that waits for its answer: the service itself, or one client's own HTTP connection.
using Caller = std::function<Answer(Request)>;

struct Rate {
    double perSecond = 0;
    long lost = 0;
    /// The service's committer thread's processor time per call, in microseconds: the serial path's own cost,
    /// which the disk's drift does not change. 0 where there is no committer.
    double committerMicros = 0;
};

/// The processor time that the thread of this process named `name` has spent so far, in nanoseconds; 0 when
/// there is none.
std::uint64_t ThreadTime(const std::string& name)
{
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string named;
        if (!std::getline(comm, named) || named != name)
            continue;
        std::ifstream schedstat(task.path() / "schedstat");
        std::uint64_t onProcessor = 0;
        schedstat >> onProcessor;
        return onProcessor;
    }
    return 0;
}

/// Bare durable commits from `threads` threads, each with its own connection to one file, for `span`.
Rate BareCommits(int threads, std::chrono::milliseconds span)
{
    auto dir = FreshFolder("bare-crowd");
    {
        SQLite::Database sql((dir / "bare.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        sql.exec("PRAGMA journal_mode=WAL");
        sql.exec("CREATE TABLE balances(id INTEGER PRIMARY KEY, amount INTEGER NOT NULL)");
        for (int i = 0; i < threads; ++i)
            sql.exec(fmt::format("INSERT INTO balances VALUES({}, 0)", i));
    }
    std::atomic<bool> stop = false;
    std::atomic<long> commits = 0;
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i)
        workers.emplace_back([&, i] {
            SQLite::Database sql((dir / "bare.db").string(), SQLite::OPEN_READWRITE, 60000);
            sql.exec("PRAGMA synchronous=FULL");
            SQLite::Statement update(sql, fmt::format("UPDATE balances SET amount = amount + 1 WHERE id = {}", i));
            while (!stop) {
                try {
                    SQLite::Transaction transaction(sql, SQLite::TransactionBehavior::IMMEDIATE);
                    update.exec();
                    update.reset();
                    transaction.commit();
                    ++commits;
                } catch (const SQLite::Exception&) {
                    // A writer that found the file busy past the timeout simply tries again.
                    update.reset();
                }
            }
        });
    auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(span);
    stop = true;
    for (auto& worker : workers)
        worker.join();
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::filesystem::remove_all(dir);
    return {static_cast<double>(commits) / elapsed.count(), 0};
}

/// Reward calls from `clients` players at once, each through its own caller, for `span`. A call lost is one
/// that did not answer as the game expects.
Rate RewardCalls(service::Service& backend, int clients, const std::function<Caller()>& makeCaller,
                 std::chrono::milliseconds span)
{
    static int round = 0;
    ++round;
    std::vector<std::string> tokens;
    for (int i = 0; i < clients; ++i) {
        auto login = backend.Call(
            {"LoginWithCustomId",
             json::object{{"CustomId", fmt::format("crowd-{}-{}", round, i)}, {"CreateAccount", true}}, ""});
        tokens.emplace_back(login.Value().at("SessionTicket").as_string());
    }
    std::atomic<int> ready = 0;
    std::atomic<bool> stop = false;
    std::atomic<long> calls = 0;
    std::atomic<long> lost = 0;
    std::vector<std::thread> threads;
    for (const auto& token : tokens)
        threads.emplace_back([&, token] {
            Caller call = makeCaller();
            const auto Function = [&](const char* name, json::object parameter) {
                auto answer =
                    call({"ExecuteFunction",
                          json::object{{"FunctionName", name}, {"FunctionParameter", std::move(parameter)}}, token});
                ++calls;
                bool ok = answer.Ok() && answer.Value().as_object().contains("Result");
                // The first losses are named, so that a row with losses says what went wrong.
                if (!ok && lost++ < 3)
                    std::fprintf(stderr, "lost %s: %s\n", name,
                                 answer.Ok() ? json::serialize(answer.Value()).c_str()
                                             : answer.Error().message.c_str());
            };
            ++ready;
            while (!stop) {
                Function("PreviewReward", {{"ItemIds", {"Reward_Campaign_101"}}, {"RewardType", "Campaign"}});
                Function("GrantPreviewReward", {{"ItemIds", json::array{}}, {"RewardType", "Campaign"}});
            }
        });
    while (ready < clients)
        std::this_thread::yield();
    long before = calls;
    const auto committerBefore = ThreadTime("committer");
    auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(span);
    long counted = calls - before;
    const auto committerSpent = ThreadTime("committer") - committerBefore;
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    stop = true;
    for (auto& thread : threads)
        thread.join();
    return {static_cast<double>(counted) / elapsed.count(), lost,
            counted > 0 ? static_cast<double>(committerSpent) / 1000.0 / static_cast<double>(counted) : 0.0};
}

/// Sends over a kept HTTP connection of its own and blocks until the answer comes, as a device with nothing
/// else to do would: the load the server sees, without the game's queue, whose handoff to a sending thread and
/// back is the device's time, not the server's.
Caller HttpCaller(const std::string& url)
{
    auto client = std::make_shared<httplib::Client>(url);
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
    return [client](Request request) {
        request = Stamped(std::move(request));
        httplib::Headers headers{{tavorin::protocol::requestIdHeader, request.requestId}};
        if (!request.sessionToken.empty())
            headers.emplace(tavorin::protocol::sessionHeader, request.sessionToken);
        const auto body = json::serialize(request.arguments);
        // A busy server is asked again after a pause, as the game's transport does; anything else is the answer.
        for (auto pause = std::chrono::milliseconds(20);; pause *= 2) {
            auto result = client->Post("/call/" + request.name, headers, body, "application/json");
            Answer answer = result ? tavorin::protocol::DecodeAnswer(result->body)
                                   : tavorin::protocol::Error::Make(tavorin::protocol::ErrorCode::ConnectionError,
                                                                    httplib::to_string(result.error()));
            if (answer.Ok() || !answer.Error().Is(tavorin::protocol::ErrorCode::ServiceUnavailable) ||
                pause > std::chrono::seconds(1))
                return answer;
            std::this_thread::sleep_for(pause);
        }
    };
}

/// Sends through the game's own HTTP transport and waits for the answer.
Caller GameTransportCaller(const std::string& url)
{
    auto transport = std::make_shared<tavorin::protocol::HttpTransport>(url);
    return [transport](Request request) {
        std::optional<Answer> answer;
        transport->Send(std::move(request), [&](Answer got) { answer = std::move(got); });
        while (!answer)
            if (transport->Deliver() == 0)
                transport->WaitForAnswer(std::chrono::milliseconds(100));
        return std::move(*answer);
    };
}

/// What the table of concurrent clients measures: its rows, the players stored, and how long each figure runs.
struct CrowdOptions {
    std::vector<int> clients{1, 4, 16, 64};
    std::vector<int> players{100, 100'000};
    std::chrono::milliseconds span{3000};
    bool only = false; ///< skips the one-client benchmarks.
};

/// The table of concurrent clients: bare commits, the service in process and over HTTP, over a service that
/// holds `players` players. The disk's own rate is one writer's bare commits, taken again beside each row since
/// it drifts while other programs write; bare commits from as many threads as clients are shown too (they only
/// queue for the one file). Answers the HTTP rate of each row, by clients.
std::map<int, double> Crowds(const CrowdOptions& options, int players)
{
    auto dir = FreshFolder("crowd");
    {
        service::Service created({dir, TAVORIN_CONTENT_DIR, [] { return now; }, {}});
    }
    FillPlayers(dir / "tavorin.db", players);
    ::sync();
    service::Service backend({dir, TAVORIN_CONTENT_DIR, [] { return now; }, {}});
    tavorin::protocol::HttpServer server([&backend](const Request& request) { return backend.Call(request); }, {});
    if (!server.Start())
        throw std::runtime_error("the HTTP server cannot start: " + server.Failure());
    const std::string url = fmt::format("http://127.0.0.1:{}", server.Port());
    const auto span = options.span;
    std::printf("\nreward calls from concurrent clients with %d players stored (%.1f s each; lost: calls that did not "
                "answer as expected)\n",
                players, std::chrono::duration<double>(span).count());
    std::printf("%8s %12s %12s %13s %13s %12s %12s %12s %6s %15s\n", "clients", "bare 1 wr/s", "bare N wr/s",
                "in process/s", "HTTP calls/s", "HTTP/bare 1", "HTTP/bare N", "game HTTP/s", "lost", "HTTP commit us");
    std::map<int, double> rates;
    for (int clients : options.clients) {
        auto single = BareCommits(1, span);
        auto bare = clients == 1 ? single : BareCommits(clients, span);
        auto local = RewardCalls(
            backend, clients,
            [&backend] { return Caller([&backend](Request r) { return backend.Call(Stamped(std::move(r))); }); }, span);
        auto http = RewardCalls(
            backend, clients, [&url] { return HttpCaller(url); }, span);
        auto game = RewardCalls(
            backend, clients, [&url] { return GameTransportCaller(url); }, span);
        std::printf("%8d %12.0f %12.0f %13.0f %13.0f %12.2f %12.2f %12.0f %6ld %15.1f\n", clients, single.perSecond,
                    bare.perSecond, local.perSecond, http.perSecond, http.perSecond / single.perSecond,
                    http.perSecond / bare.perSecond, game.perSecond, local.lost + http.lost + game.lost,
                    http.committerMicros);
        std::fflush(stdout);
        rates[clients] = http.perSecond;
    }
    server.Stop();
    std::filesystem::remove_all(dir);
    return rates;
}

std::vector<int> Numbers(std::string_view list)
{
    std::vector<int> numbers;
    while (!list.empty()) {
        auto comma = list.find(',');
        numbers.push_back(std::stoi(std::string(list.substr(0, comma))));
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    if (numbers.empty() || std::ranges::any_of(numbers, [](int n) { return n < 1; }))
        throw std::invalid_argument("a list of positive numbers is expected");
    return numbers;
}

/// Takes this bench's own flags out of the command line, leaving the benchmark library's:
/// --crowd_clients=1,4,16,64, --crowd_players=100,100000, --crowd_seconds=3 and --crowd_only.
CrowdOptions CrowdFlags(int& argc, char** argv)
{
    CrowdOptions options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        auto value = flag.substr(flag.find('=') + 1);
        if (flag.starts_with("--crowd_clients="))
            options.clients = Numbers(value);
        else if (flag.starts_with("--crowd_players="))
            options.players = Numbers(value);
        else if (flag.starts_with("--crowd_seconds="))
            options.span = std::chrono::milliseconds(static_cast<long>(std::stod(std::string(value)) * 1000));
        else if (flag == "--crowd_only")
            options.only = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return options;
}

/// The one-client benchmarks: a bare commit, and a reward pair with 100 and with 100,000 players stored.
void OneClient()
{
    BareCommit bare;
    Store few(100);
    Store many(100'000);
    benchmark::RegisterBenchmark("BareSqliteCommit",
                                 [&](benchmark::State& state) {
                                     for (auto _ : state)
                                         bare.Commit();
                                     state.counters["commits/s"] = benchmark::Counter(
                                         static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
                                 })
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    for (auto* store : {&few, &many})
        benchmark::RegisterBenchmark(store == &few ? "PreviewAndGrant/players:100" : "PreviewAndGrant/players:100000",
                                     [store](benchmark::State& state) {
                                         for (auto _ : state)
                                             store->PreviewAndGrant();
                                         auto calls = 2 * static_cast<double>(state.iterations());
                                         state.counters["calls/s"] =
                                             benchmark::Counter(calls, benchmark::Counter::kIsRate);
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    // Flushes what filling the players wrote, so that it does not slow the first commits measured.
    ::sync();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& t = reporter.timings;
    auto bareTime = t.find("BareSqliteCommit");
    auto fewTime = t.find("PreviewAndGrant/players:100");
    auto manyTime = t.find("PreviewAndGrant/players:100000");
    // Each call of the pair is its own transaction: one client's call rate can at best match the bare commits.
    if (bareTime != t.end() && fewTime != t.end())
        std::printf("one client: reward call rate / bare commit rate: %.2f by wall time, %.2f by processor time\n",
                    2 * bareTime->second.real / fewTime->second.real, 2 * bareTime->second.cpu / fewTime->second.cpu);
    if (fewTime != t.end() && manyTime != t.end())
        std::printf("pair time with 100000 players / with 100: %.2f by wall time, %.2f by processor time "
                    "(the goal is at most 1.5)\n",
                    manyTime->second.real / fewTime->second.real, manyTime->second.cpu / fewTime->second.cpu);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        auto crowd = CrowdFlags(argc, argv);
        std::vector<std::string> defaults;
        auto arguments = WithDefaults(argc, argv, defaults);
        int count = static_cast<int>(arguments.size()) - 1;
        benchmark::Initialize(&count, arguments.data());
        if (!crowd.only)
            OneClient();
        std::map<int, std::map<int, double>> rates;
        for (int players : crowd.players)
            rates[players] = Crowds(crowd, players);
        // The rate over HTTP should not hang on how many players are stored.
        if (rates.size() > 1) {
            const auto& [fewest, first] = *rates.begin();
            const auto& [most, last] = *rates.rbegin();
            for (const auto& [clients, rate] : first)
                std::printf("%d HTTP clients: calls/s with %d players / with %d: %.2f\n", clients, most, fewest,
                            last.at(clients) / rate);
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "service_bench: %s\n", failure.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
