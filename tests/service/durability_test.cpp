// Kills the real server with SIGKILL while a client buys and claims rewards, restarts it on the same folder and
// checks that every acknowledged change survived and that each change is either whole or absent.

#include "protocol/http_transport.h"
#include "protocol/transport.h"
#include "test_content_dir.h"

#include <arpa/inet.h>
#include <atomic>
#include <boost/json.hpp>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <optional>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

namespace json = boost::json;
using namespace std::chrono_literals;
using tavorin::protocol::Answer;
using tavorin::protocol::ErrorCode;
using tavorin::protocol::Request;
using Clock = std::chrono::steady_clock;

/// A loopback port that was free a moment ago: the server binds it again after each kill (the address may be
/// reused while old connections linger, the port is never shared).
class ReservedPort {
public:
    ReservedPort()
    {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        ::close(fd);
    }

    int Port() const { return port; }

private:
    int port = 0;
};

/// True once something accepts TCP connections on the loopback port.
bool Accepts(int port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return connected;
}

/// The server as a child process; the destructor kills and reaps it, so no test path leaves it behind.
class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& dataDir, int port, const std::filesystem::path& log)
        : port(port), log(log)
    {
        std::string portText = std::to_string(port);
        std::string dirText = dataDir.string();
        std::string logText = log.string();
        std::vector<std::string> words = {TAVORIN_SERVER_PATH, "--data-dir", dirText, "--host",
                                          "127.0.0.1",         "--port",     portText};
        std::vector<char*> argv;
        for (auto& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logText.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (posix_spawn(&pid, TAVORIN_SERVER_PATH, &actions, nullptr, argv.data(), environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ServerProcess() { Kill(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// Waits until the server accepts connections; false (with the log in `why`) when it exits or never does.
    bool WaitReady(std::string& why)
    {
        auto deadline = Clock::now() + 20s;
        while (Clock::now() < deadline) {
            int status = 0;
            if (pid <= 0 || ::waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                why = "the server exited at start: " + Log();
                return false;
            }
            if (Accepts(port))
                return true;
            std::this_thread::sleep_for(5ms);
        }
        why = "the server did not start listening: " + Log();
        return false;
    }

    void Kill()
    {
        if (pid <= 0)
            return;
        ::kill(pid, SIGKILL);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        pid = -1;
    }

private:
    std::string Log() const
    {
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    pid_t pid = -1;
    int port;
    std::filesystem::path log;
};

/// A client over the real HTTP transport that waits for each answer.
class Client {
public:
    explicit Client(int port)
        : transport(fmt::format("http://127.0.0.1:{}", port), tavorin::protocol::HttpTransport::Timeouts{2s, 10s})
    {
    }

    /// Sends a new call, with a request id of its own that `last` keeps.
    Answer Call(const std::string& name, json::value arguments)
    {
        last = {name, std::move(arguments), token, tavorin::protocol::NewRequestId()};
        return Resend(last);
    }
    /// Sends a call again as it was, request id and all.
    Answer Resend(const Request& request)
    {
        std::optional<Answer> answer;
        transport.Send(request, [&](Answer got) { answer = std::move(got); });
        auto deadline = Clock::now() + 15s;
        while (!answer && Clock::now() < deadline) {
            transport.Deliver();
            if (!answer)
                std::this_thread::sleep_for(200us);
        }
        return answer.value_or(tavorin::protocol::Error::Make(ErrorCode::ServiceUnavailable, "no answer in time"));
    }
    Answer Function(const std::string& name, json::object parameter)
    {
        return Call("ExecuteFunction", {{"FunctionName", name}, {"FunctionParameter", std::move(parameter)}});
    }

    std::string token;
    Request last;

private:
    tavorin::protocol::HttpTransport transport;
};

/// What the test reads back of the player: the two currencies and items each change touches, and experience.
struct State {
    std::int64_t rerozode = 0;
    std::int64_t gold = 0;
    std::int64_t gems = 0;
    std::int64_t rankUpChips = 0;
    std::int64_t powerUpChips = 0;
    std::int64_t experience = 0;
};

State Read(Client& client)
{
    State state;
    auto inventory = client.Call("GetInventory", json::object{});
    EXPECT_TRUE(inventory.Ok()) << inventory.Error().message;
    if (!inventory.Ok())
        return state;
    const auto& currencies = inventory.Value().at("VirtualCurrency");
    state.rerozode = currencies.at("EM").to_number<std::int64_t>();
    state.gold = currencies.at("GO").to_number<std::int64_t>();
    state.gems = currencies.at("GM").to_number<std::int64_t>();
    for (const auto& item : inventory.Value().at("Inventory").as_array()) {
        auto uses = item.as_object().contains("RemainingUses") ? item.at("RemainingUses").to_number<std::int64_t>() : 1;
        if (item.at("ItemId").as_string() == "Material_RankUpChip")
            state.rankUpChips += uses;
        if (item.at("ItemId").as_string() == "Material_PowerUpChip_S")
            state.powerUpChips += uses;
    }
    auto statistics = client.Call("GetStatistics", {{"StatisticNames", {"xpTotalKey"}}});
    EXPECT_TRUE(statistics.Ok()) << statistics.Error().message;
    if (statistics.Ok())
        for (const auto& statistic : statistics.Value().at("Statistics").as_array())
            if (statistic.at("StatisticName").as_string() == "xpTotalKey")
                state.experience = statistic.at("Value").to_number<std::int64_t>();
    return state;
}

/// The account levels and the gems paid per level gained, read from the same content the server uses.
struct Levels {
    std::vector<std::int64_t> thresholds;
    std::int64_t gemsPerLevel = 0;

    Levels()
    {
        const std::filesystem::path content = TAVORIN_CONTENT_DIR;
        const auto curves = Read(content / "definitions" / "curves.json");
        for (const auto& record : curves.as_array())
            if (record.at("id") == "AccountLevelCurve")
                for (const auto& xp : record.at("interpreter").at("levelRequirementArray").as_array())
                    thresholds.push_back(xp.to_number<std::int64_t>());
        const auto economy = Read(content / "title" / "economy.json");
        gemsPerLevel = economy.at("LevelUpReward").at("Currencies").at("GM").to_number<std::int64_t>();
    }
    static json::value Read(const std::filesystem::path& file)
    {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return json::parse(text.str());
    }
    std::int64_t Level(std::int64_t experience) const
    {
        return std::ranges::count_if(thresholds, [&](std::int64_t xp) { return experience >= xp; });
    }
};

// One purchase: a rank-up chip for 100 rerozode. One grant: the reward below, claimed after its preview.
constexpr std::int64_t chipPrice = 100;
constexpr std::int64_t rewardGold = 120;
constexpr std::int64_t rewardRerozode = 30;
constexpr std::int64_t rewardChips = 2;
// The level pays 40 experience; the title's running event boosts it by half.
constexpr std::int64_t rewardExperience = 60;

const json::object purchase{
    {"ItemId", "Material_RankUpChip"}, {"StoreId", "rank_up_chips"}, {"VirtualCurrency", "EM"}, {"Price", chipPrice}};
const json::object reward{{"ItemIds", {"Reward_Campaign_101"}}, {"RewardType", "Campaign"}};
const json::object claim{{"ItemIds", json::array{}}, {"RewardType", "Campaign"}};

/// The call that was in flight when the server died: whether it took effect is unknown.
enum class InDoubt { Nothing, Purchase, Preview, Grant };

/// What the client saw acknowledged in one run of the server.
struct Acknowledged {
    std::int64_t purchases = 0;
    std::int64_t grants = 0;
    InDoubt inDoubt = InDoubt::Nothing;
    Request doubtful;    ///< the call in doubt, as it was sent.
    std::string failure; ///< an answer that was neither success nor a lost connection.
};

/// The refusals a purchase meets when the purse is spent out or the day's chips are bought: they take nothing.
bool RefusalChangesNothing(const Answer& answer)
{
    return answer.Error().name == "InsufficientFunds" ||
           answer.Error().message == "You have reached the purchase limit for this item.";
}

/// Buys and claims in random order until a call loses its connection.
void Drive(Client& client, std::mt19937& random, Acknowledged& run)
{
    auto lost = [&](const Answer& answer, InDoubt what) {
        if (answer.Ok())
            return false;
        if (answer.Error().IsNetwork()) {
            run.inDoubt = what;
            run.doubtful = client.last;
        } else if (RefusalChangesNothing(answer))
            return true; // spent out or bought the day's chips: a refusal changes nothing, which the totals check
        else
            run.failure = answer.Error().name + ": " + answer.Error().message;
        return true;
    };
    for (;;) {
        if (random() % 2 == 0) {
            auto bought = client.Call("PurchaseItem", purchase);
            if (lost(bought, InDoubt::Purchase))
                return;
            ++run.purchases;
            continue;
        }
        auto preview = client.Function("PreviewReward", reward);
        if (lost(preview, InDoubt::Preview))
            return;
        auto granted = client.Function("GrantPreviewReward", claim);
        if (lost(granted, InDoubt::Grant))
            return;
        if (!granted.Value().as_object().contains("Result")) {
            run.failure = "a fresh preview was not granted: " + json::serialize(granted.Value());
            return;
        }
        ++run.grants;
    }
}

/// Checks `after` against `before` and the acknowledged calls; returns how many grants took effect.
std::int64_t CheckWhole(const State& before, const State& after, const Acknowledged& run, const Levels& levels)
{
    std::int64_t xp = after.experience - before.experience;
    EXPECT_EQ(xp % rewardExperience, 0) << "experience of part of a grant";
    std::int64_t grants = xp / rewardExperience;
    std::int64_t purchases = after.rankUpChips - before.rankUpChips;
    EXPECT_EQ(after.powerUpChips - before.powerUpChips, grants * rewardChips) << "grant items without experience";
    EXPECT_EQ(after.gold - before.gold, grants * rewardGold) << "grant gold without experience";
    EXPECT_EQ(after.rerozode - before.rerozode, grants * rewardRerozode - purchases * chipPrice)
        << "rerozode out of step with " << purchases << " chips and " << grants << " grants";
    EXPECT_EQ(after.gems - before.gems,
              levels.gemsPerLevel * (levels.Level(after.experience) - levels.Level(before.experience)));
    bool purchaseInDoubt = run.inDoubt == InDoubt::Purchase;
    bool grantInDoubt = run.inDoubt == InDoubt::Grant;
    EXPECT_GE(purchases, run.purchases) << "an acknowledged purchase was lost";
    EXPECT_LE(purchases, run.purchases + (purchaseInDoubt ? 1 : 0)) << "a purchase that nobody made";
    EXPECT_GE(grants, run.grants) << "an acknowledged grant was lost";
    EXPECT_LE(grants, run.grants + (grantInDoubt ? 1 : 0)) << "a grant paid twice";
    return grants;
}

TEST(Durability, KilledServerKeepsAcknowledgedChangesWhole)
{
    auto dir = std::filesystem::temp_directory_path() / fmt::format("tavorin-kill-{}", std::random_device{}());
    std::filesystem::create_directories(dir / "data");
    struct Cleanup {
        std::filesystem::path dir;
        ~Cleanup() { std::filesystem::remove_all(dir); }
    } cleanup{dir};
    ReservedPort port;
    ASSERT_NE(port.Port(), 0);
    Levels levels;
    auto seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE(fmt::format("seed {}", seed));

    std::string token;
    std::optional<State> before;
    Acknowledged run;
    int rounds = 0;
    int inDoubt = 0;
    int tookEffect = 0;
    std::int64_t acknowledged = 0;
    auto budget = Clock::now() + 60s;
    constexpr int wantedRounds = 30;
    for (int round = 0; round <= wantedRounds; ++round) {
        ServerProcess server(dir / "data", port.Port(), dir / "server.log");
        std::string why;
        ASSERT_TRUE(server.WaitReady(why)) << why;
        Client client(port.Port());
        if (token.empty()) {
            auto login = client.Call("LoginWithCustomId", {{"CustomId", "durable-buyer"}, {"CreateAccount", true}});
            ASSERT_TRUE(login.Ok()) << login.Error().message;
            token = std::string(login.Value().at("SessionTicket").as_string());
            client.token = token;
            ASSERT_TRUE(client.Function("GrantInitialItems", {}).Ok());
        }
        client.token = token;
        State now = Read(client);
        if (before) {
            std::int64_t grants = CheckWhole(*before, now, run, levels);
            inDoubt += run.inDoubt == InDoubt::Purchase || run.inDoubt == InDoubt::Grant;
            tookEffect += grants > run.grants || now.rankUpChips - before->rankUpChips > run.purchases;
            // The client sends the call in doubt again with its request id, as its transport does when an answer
            // is lost: it is answered, and applied once in all.
            if (run.inDoubt == InDoubt::Grant || run.inDoubt == InDoubt::Purchase) {
                auto again = client.Resend(run.doubtful);
                bool purchaseLost =
                    run.inDoubt == InDoubt::Purchase && now.rankUpChips - before->rankUpChips == run.purchases;
                if (purchaseLost && !again.Ok() && RefusalChangesNothing(again)) {
                    // The lost purchase was the one that spent the purse out or passed the day's limit: its
                    // refusal now is the right answer, and it takes nothing.
                    State refused = Read(client);
                    EXPECT_EQ(refused.rerozode, now.rerozode);
                    EXPECT_EQ(refused.rankUpChips, now.rankUpChips);
                } else {
                    ASSERT_TRUE(again.Ok()) << again.Error().message;
                    State retried = Read(client);
                    if (run.inDoubt == InDoubt::Grant) {
                        EXPECT_TRUE(again.Value().as_object().contains("Result"))
                            << (grants > run.grants ? "a paid claim sent again lost its first answer"
                                                    : "a claim that was lost cannot be made");
                        EXPECT_EQ(retried.experience - before->experience, (run.grants + 1) * rewardExperience);
                    } else {
                        EXPECT_EQ(retried.rankUpChips - before->rankUpChips, run.purchases + 1);
                    }
                    now = retried;
                }
            }
            acknowledged += run.purchases + run.grants;
            if (testing::Test::HasFailure())
                return;
        }
        if (round == wantedRounds || Clock::now() > budget)
            break;
        if (now.rerozode < 50 * chipPrice) {
            ASSERT_TRUE(client.Function("AddCurrency", {{"VirtualCurrency", "EM"}, {"Amount", 100 * chipPrice}}).Ok());
            now = Read(client);
        }
        before = now;
        run = Acknowledged{};

        // Kill at a random moment of the client's work, sometimes before its first call lands.
        auto delay = std::chrono::microseconds(random() % 500'000);
        std::atomic<bool> started = false;
        std::thread driver([&] {
            started = true;
            Drive(client, random, run);
        });
        while (!started)
            std::this_thread::yield();
        std::this_thread::sleep_for(delay);
        server.Kill();
        driver.join();
        ASSERT_TRUE(run.failure.empty()) << run.failure;
        ++rounds;
    }
    EXPECT_GT(rounds, 0);
    std::cout << fmt::format("{} kills, {} acknowledged changes, {} changes in doubt of which {} took effect\n", rounds,
                             acknowledged, inDoubt, tookEffect);
}

} // namespace
