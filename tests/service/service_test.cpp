/*
 * Runs the whole service on a temporary data folder, called directly, through the in-process
 * transport and over HTTP on the local machine. Backend owns the folder, the clock and the
 * service, and its helpers wrap the common calls. Through turns a transport's callback into a
 * plain return value, so the same account journey can run over either transport. The remaining
 * tests cover concurrent spending, refused arguments, reward previews, energy recharge, and
 * reopening the database, both intact and altered. Time passes for the service only when a test
 * moves the clock.
 */
#include "protocol/http_server.h"
#include "protocol/http_transport.h"
#include "protocol/in_process_transport.h"
#include "service/service.h"
#include "service/storage/database.h"
#include "test_content_dir.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <array>
#include <atomic>
#include <boost/json.hpp>
#include <chrono>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <random>
#include <sstream>
#include <thread>

namespace {

namespace json = boost::json;
namespace fs = std::filesystem;
using tavorin::protocol::Answer;
using tavorin::protocol::Request;

/// A fresh data folder and service with a clock the test moves.
struct Backend {
    fs::path dir;
    // Atomic because the service reads it through the clock lambda on whichever thread runs a
    // call, and the HTTP and racing tests make calls from other threads.
    std::atomic<std::int64_t> now{1'700'000'000};
    std::unique_ptr<tavorin::service::Service> service;

    Backend()
    {
        // The random suffix keeps tests and parallel runs out of each other's database.
        dir = fs::temp_directory_path() / fmt::format("tavorin-test-{}", std::random_device{}());
        fs::create_directories(dir);
        Open();
    }
    ~Backend()
    {
        // The service is closed first, so its database is no longer open when the folder is
        // deleted.
        service.reset();
        fs::remove_all(dir);
    }
    void Open()
    {
        // The old service goes before the new one is built, so two of them never hold the same
        // database. Calling Open again therefore acts as a restart on the same data. If the
        // constructor throws, service stays null, and the destructor copes with that.
        service.reset();
        // The clock lambda keeps a pointer to this Backend, which must stay where it is; the
        // atomic member already rules out copying it.
        service = std::make_unique<tavorin::service::Service>(
            tavorin::service::Service::Options{dir, TAVORIN_CONTENT_DIR, [this] { return now.load(); }, {}});
    }
    Answer Call(const std::string& name, json::value arguments, const std::string& token = "")
    {
        return service->Call(Request{name, std::move(arguments), token});
    }
    std::string Login(const std::string& id)
    {
        // The first login with an id creates the account, and later ones open the same account
        // with a further ticket. The two-device test depends on this.
        auto answer = Call("LoginWithCustomId", {{"CustomId", id}, {"CreateAccount", true}});
        EXPECT_TRUE(answer.Ok());
        return std::string(answer.Value().at("SessionTicket").as_string());
    }
    json::value Function(const std::string& token, const std::string& name, json::object parameter = {})
    {
        // Failure has two levels here. A function that refuses still gives an answer that is Ok,
        // only without a Result in its value; the check below catches a call that failed as a
        // whole.
        auto answer = Call("ExecuteFunction", {{"FunctionName", name}, {"FunctionParameter", parameter}}, token);
        EXPECT_TRUE(answer.Ok()) << (answer.Ok() ? "" : answer.Error().message);
        return answer.Ok() ? answer.Value() : json::value{};
    }
    std::int64_t Balance(const std::string& token, const std::string& code)
    {
        // Asks the service each time, so a balance that recharges is read as of the clock's
        // current time.
        return Call("GetInventory", json::object{}, token).Value().at("VirtualCurrency").at(code).as_int64();
    }
};

/// Runs one call through a transport and waits for its answer on this thread.
Answer Through(tavorin::protocol::Transport& transport, Request request)
{
    std::optional<Answer> answer;
    transport.Send(std::move(request), [&](Answer got) { answer = std::move(got); });
    // Callers may rely on Send returning before their callback runs; the callback has to wait for
    // Deliver.
    EXPECT_FALSE(answer) << "answers must not arrive inside Send";
    // Deliver runs the callback on this thread, so answer needs no lock. With a pause of 1 ms
    // each, 2000 rounds wait at least two seconds before giving up.
    for (int i = 0; i < 2000 && !answer; ++i) {
        transport.Deliver();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A call that got no answer in time comes back as a default Error, so the caller sees a
    // failure instead of an empty optional.
    return answer.value_or(tavorin::protocol::Error{});
}

// Needs a backend on which this device has never logged in, since it expects a newly created
// account with an empty inventory. A failed ASSERT leaves only this function; the calling test
// carries on after it.
void NewAccountJourney(tavorin::protocol::Transport& transport)
{
    auto login = Through(
        transport,
        {"LoginWithDeviceId", {{"DeviceId", "device-1"}, {"Platform", "Android"}, {"CreateAccount", true}}, ""});
    ASSERT_TRUE(login.Ok()) << login.Error().message;
    EXPECT_TRUE(login.Value().at("NewlyCreated").as_bool());
    std::string token(login.Value().at("SessionTicket").as_string());

    auto inventory = Through(transport, {"GetInventory", json::object{}, token});
    ASSERT_TRUE(inventory.Ok());
    EXPECT_TRUE(inventory.Value().at("Inventory").as_array().empty());
    // The currency is listed before the account has earned any, so a client can read it without
    // checking for the key.
    EXPECT_TRUE(inventory.Value().at("VirtualCurrency").as_object().contains("PE"));

    auto grant = Through(transport, {"ExecuteFunction", {{"FunctionName", "GrantInitialItems"}}, token});
    ASSERT_TRUE(grant.Ok());
    EXPECT_FALSE(grant.Value().at("Result").as_array().empty());
    // The starter grant works once per account. The repeat is still an Ok answer, but it has no
    // Result and carries one log entry.
    auto again = Through(transport, {"ExecuteFunction", {{"FunctionName", "GrantInitialItems"}}, token});
    ASSERT_TRUE(again.Ok());
    EXPECT_FALSE(again.Value().as_object().contains("Result"));
    EXPECT_EQ(again.Value().at("Logs").as_array().size(), 1u);

    // The value is JSON text stored as a string, and it must come back character for character.
    auto saved = Through(transport, {"UpdatePlayerData", {{"Data", {{"partyDataKey", "{\"party.0\":{}}"}}}}, token});
    ASSERT_TRUE(saved.Ok());
    auto read = Through(transport, {"GetPlayerData", {{"Keys", {"partyDataKey", "campaignDataKey"}}}, token});
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.Value().at("Data").at("partyDataKey").at("Value").as_string(), "{\"party.0\":{}}");
    // A key that was asked for but never stored is left out of the answer, not returned as null.
    EXPECT_FALSE(read.Value().at("Data").as_object().contains("campaignDataKey"));

    // Sent without CreateAccount, so it has to find the account made above; the matching PlayerId
    // shows that it did.
    auto relogin = Through(transport, {"LoginWithDeviceId", {{"DeviceId", "device-1"}, {"Platform", "Android"}}, ""});
    ASSERT_TRUE(relogin.Ok());
    EXPECT_FALSE(relogin.Value().at("NewlyCreated").as_bool());
    EXPECT_EQ(relogin.Value().at("PlayerId"), login.Value().at("PlayerId"));
}

TEST(Service, NewAccountOverInProcessTransport)
{
    Backend backend;
    tavorin::protocol::InProcessTransport transport([&](const Request& r) { return backend.service->Call(r); });
    NewAccountJourney(transport);
}

TEST(Service, NewAccountOverHttpAndBadRequests)
{
    // Declared before the server, so it is destroyed after it: the server's handler calls into
    // this service by reference.
    Backend backend;
    tavorin::protocol::HttpServer::Options options;
    options.contentRoot = TAVORIN_CONTENT_DIR;
    // The server is given a list besides the folder. A file that lies under the content root but
    // is not on the list, such as the coupons below, gets a 404.
    options.contentFiles = backend.service->DownloadableFiles();
    ASSERT_FALSE(options.contentFiles.empty());
    tavorin::protocol::HttpServer server([&](const Request& r) { return backend.service->Call(r); }, options);
    ASSERT_TRUE(server.Start());
    std::string url = fmt::format("http://127.0.0.1:{}", server.Port());
    tavorin::protocol::HttpTransport transport(url);
    NewAccountJourney(transport);

    httplib::Client raw(url);
    // Properly closed brackets, so this is well-formed JSON whose only oddity is being nested 100
    // levels deep.
    std::string deep(100, '[');
    deep += std::string(100, ']');
    // Broken JSON, the deep nesting, and 2 << 20 = 2,097,152 blanks. Each must get an HTTP answer
    // other than 200, not a dropped connection.
    for (const std::string& body : {std::string("{nope"), deep, std::string(2 << 20, ' ')}) {
        auto result = raw.Post("/call/GetInventory", body, "application/json");
        ASSERT_TRUE(result);
        EXPECT_NE(result->status, 200);
    }
    EXPECT_EQ(raw.Get("/content/" + options.contentFiles.front())->status, 200);
    // Title data (the coupons, the reward tables) is the server's own, whoever asks.
    EXPECT_EQ(raw.Get("/content/title/coupons.json")->status, 404);
    // Both paths try to climb out of the content root, the first with plain dots and the second
    // with %2e, the encoded dot, which a check made before decoding would miss.
    EXPECT_EQ(raw.Get("/content/../CMakeLists.txt")->status, 404);
    EXPECT_EQ(raw.Get("/content/title/%2e%2e/%2e%2e/CMakeLists.txt")->status, 404);
    EXPECT_TRUE(Through(transport, {"GetServerTime", json::object{}, "bad-token"})
                    .Error()
                    .Is(tavorin::protocol::ErrorCode::NotAuthenticated));
    // With the server stopped, the same transport has to report a network error, which callers can
    // tell apart from a refusal by the service.
    server.Stop();
    auto lost = Through(transport, {"GetServerTime", json::object{}, ""});
    EXPECT_TRUE(lost.Error().IsNetwork());
}

TEST(Service, RefusedCallChangesNothingAndRacesHaveOneWinner)
{
    Backend backend;
    auto token = backend.Login("racer");
    backend.Function(token, "GrantInitialItems");
    auto gems = backend.Balance(token, "GM");
    // One gem more than the account holds, the smallest amount that has to be refused.
    auto refused = backend.Call("SubtractVirtualCurrency", {{"VirtualCurrency", "GM"}, {"Amount", gems + 1}}, token);
    EXPECT_TRUE(refused.Error().Is(tavorin::protocol::ErrorCode::InsufficientFunds));
    EXPECT_EQ(backend.Balance(token, "GM"), gems);

    std::atomic<int> wins = 0;
    std::vector<std::thread> racers;
    // Each thread asks for the entire balance, so after one succeeds there is nothing left for the
    // other three. A balance check made apart from the subtraction could let two through.
    for (int i = 0; i < 4; ++i)
        racers.emplace_back([&] {
            if (backend.Call("SubtractVirtualCurrency", {{"VirtualCurrency", "GM"}, {"Amount", gems}}, token).Ok())
                ++wins;
        });
    for (auto& racer : racers)
        racer.join();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(backend.Balance(token, "GM"), 0);
}

// Two devices of one player, each with its own session and connection to the server, spend a balance that
// pays once, both through the store and through a server function: one wins each round and the balance and
// the goods agree with the wins.
TEST(Service, TwoClientsOverHttpCannotBothSpendOneBalance)
{
    Backend backend;
    tavorin::protocol::HttpServer server([&](const Request& r) { return backend.service->Call(r); }, {});
    ASSERT_TRUE(server.Start());
    const std::string url = fmt::format("http://127.0.0.1:{}", server.Port());
    // Two tickets for one account, which is why reading every balance through tokens[0] also shows
    // what the other device spent.
    const std::array tokens{backend.Login("two-devices"), backend.Login("two-devices")};
    backend.Function(tokens[0], "GrantInitialItems");
    const auto Gold = [&] { return backend.Balance(tokens[0], "GO"); };

    const json::object purchase{
        {"ItemId", "Currency_Gold_1000"}, {"StoreId", "gold_shop"}, {"VirtualCurrency", "GM"}, {"Price", 50}};
    const json::object spend{{"FunctionName", "RemoveCurrency"},
                             {"FunctionParameter", {{"VirtualCurrency", "GM"}, {"Amount", 50}}}};
    for (int round = 0; round < 6; ++round) {
        // Exactly one price in the purse.
        const auto gems = backend.Balance(tokens[0], "GM");
        if (gems > 50)
            backend.Function(tokens[0], "RemoveCurrency", {{"VirtualCurrency", "GM"}, {"Amount", gems - 50}});
        else if (gems < 50)
            backend.Function(tokens[0], "AddCurrency", {{"VirtualCurrency", "GM"}, {"Amount", 50 - gems}});
        ASSERT_EQ(backend.Balance(tokens[0], "GM"), 50);
        // Even rounds buy from the store and odd rounds call the function, three of each in six
        // rounds.
        const bool store = round % 2 == 0;
        const auto goldBefore = Gold();

        std::atomic<int> ready = 0;
        std::atomic<int> wins = 0;
        std::vector<std::thread> devices;
        for (const auto& token : tokens)
            devices.emplace_back([&, token] {
                tavorin::protocol::HttpTransport transport(url);
                ++ready;
                // Each device builds its transport first and then waits for the other, so the two
                // calls go out nearly together. The 2 has to equal the number of tokens: a larger
                // number would never be reached.
                while (ready < 2)
                    std::this_thread::yield();
                auto answer = store ? Through(transport, {"PurchaseItem", purchase, token})
                                    : Through(transport, {"ExecuteFunction", spend, token});
                // Ok alone does not prove a win, because a refused function also answers Ok. A
                // purchase is recognised by its Items and a function by its Result.
                if (answer.Ok() && answer.Value().as_object().contains(store ? "Items" : "Result"))
                    ++wins;
            });
        for (auto& device : devices)
            device.join();
        EXPECT_EQ(wins, 1) << (store ? "purchase" : "function") << " round " << round;
        EXPECT_EQ(backend.Balance(tokens[0], "GM"), 0);
        // One purchase brings 1000 gold, so two winners would show as 2000. The function only
        // removes gems, and gold must stay put in its rounds.
        EXPECT_EQ(Gold(), goldBefore + (store ? 1000 : 0));
    }
    server.Stop();
}

TEST(Service, HostileArgumentsAreRefused)
{
    Backend backend;
    auto mine = backend.Login("owner");
    // This account never receives the starter grant, so it owns nothing, and the cases naming
    // myItem point at something that belongs to the other player.
    auto other = backend.Login("thief");
    auto items = backend.Function(mine, "GrantInitialItems").at("Result").as_array();
    std::string myItem(items.front().at("ItemInstanceId").as_string());
    using tavorin::protocol::ErrorCode;
    struct Case {
        const char* name;
        json::value arguments;
        ErrorCode expected;
    };
    // Each case is sent with the thief's token. The expected code matters as much as the refusal:
    // a valid request for the owner's item must give ItemNotOwned, while a count of 0 for it is an
    // argument error.
    std::vector<Case> cases = {
        {"SubtractVirtualCurrency", json::object{{"VirtualCurrency", "GM"}}, ErrorCode::InvalidArguments},
        {"SubtractVirtualCurrency", {{"VirtualCurrency", "GM"}, {"Amount", "5"}}, ErrorCode::InvalidArguments},
        {"AddVirtualCurrency", {{"VirtualCurrency", "GM"}, {"Amount", -5}}, ErrorCode::InvalidArguments},
        {"AddVirtualCurrency", {{"VirtualCurrency", "GM"}, {"Amount", 1e300}}, ErrorCode::InvalidArguments},
        {"AddVirtualCurrency", {{"VirtualCurrency", "XX"}, {"Amount", 1}}, ErrorCode::InvalidArguments},
        {"ConsumeItem", {{"ItemInstanceId", myItem}, {"ConsumeCount", 1}}, ErrorCode::ItemNotOwned},
        {"ConsumeItem", {{"ItemInstanceId", myItem}, {"ConsumeCount", 0}}, ErrorCode::InvalidArguments},
        {"UnlockContainer", {{"ContainerItemInstanceId", myItem}}, ErrorCode::ContainerNotOwned},
        {"UpdatePlayerData", {{"Data", {{"k", 5}}}}, ErrorCode::InvalidArguments},
        {"GetStatistics", {{"StatisticNames", "xpTotalKey"}}, ErrorCode::InvalidArguments},
        {"NoSuchCall", json::object{}, ErrorCode::UnknownCall},
        {"GetInventory", json::array{}, ErrorCode::InvalidArguments},
    };
    for (const auto& c : cases) {
        auto answer = backend.Call(c.name, c.arguments, other);
        ASSERT_FALSE(answer.Ok()) << c.name << " " << json::serialize(c.arguments);
        EXPECT_TRUE(answer.Error().Is(c.expected)) << c.name << " gave " << answer.Error().name;
    }
    // 2147483647 is the largest signed 32-bit value, so on top of the gems already held the sum
    // would no longer fit.
    auto overflow = backend.Call("AddVirtualCurrency", {{"VirtualCurrency", "GM"}, {"Amount", 2147483647}}, mine);
    EXPECT_TRUE(overflow.Error().Is(ErrorCode::InvalidArguments));
    // These go through ExecuteFunction, where a refusal is an Ok answer with a ScriptError in
    // place of the Result. The level is expected as text: the number 101 is refused here, while
    // the string "101" works in the energy test.
    std::vector<std::pair<std::string, json::object>> functions = {
        {"ConsumeEnergy", {}},
        {"ConsumeEnergy", {{"LevelKey", 101}}},
        {"ConsumeEnergy", {{"LevelKey", "-1"}}},
        {"ConsumeEnergy", {{"LevelKey", "99999"}}},
        {"AddItem", {{"ItemIds", {"Not_An_Item"}}}},
        {"RemoveCurrency", {{"VirtualCurrency", "GM"}, {"Amount", 1000000}}},
        {"PreviewReward", {{"ItemIds", {"Reward_Campaign_101"}}, {"RewardType", "Nope"}}},
    };
    for (const auto& [name, parameter] : functions) {
        auto answer = backend.Function(other, name, parameter).as_object();
        EXPECT_FALSE(answer.contains("Result")) << name << " " << json::serialize(parameter);
        EXPECT_TRUE(answer.contains("ScriptError")) << name;
    }
    EXPECT_EQ(backend.Call("GetInventory", json::object{}, other).Value().at("Inventory").as_array().size(), 0u);
    EXPECT_TRUE(backend.Call("GetInventory", json::object{}, "").Error().Is(ErrorCode::NotAuthenticated));
}

// The game reads the account's experience from "accountStatsKey" at login, so the grant writes it there too:
// from the title's default on a new account, and onto a stored record without touching its other fields. The
// title's running event boosts experience by half: the level's 40 come as 60.
TEST(Service, GrantedExperienceReachesTheAccountRecord)
{
    Backend backend;
    auto token = backend.Login("veteran");
    backend.Function(token, "GrantInitialItems");
    json::object reward{{"ItemIds", {"Reward_Campaign_101"}}, {"RewardType", "Campaign"}};
    // A claim names no item. It pays what the last preview of the same reward type drew, so its
    // list is empty and only the type has to match.
    json::object claim{{"ItemIds", json::array{}}, {"RewardType", "Campaign"}};
    // Reads the record afresh at each use. The stored value is JSON text inside the answer, hence
    // the second parse.
    auto stats = [&] {
        auto data = backend.Call("GetPlayerData", {{"Keys", {"accountStatsKey"}}}, token).Value();
        return json::parse(data.at("Data").at("accountStatsKey").at("Value").as_string()).as_object();
    };
    backend.Function(token, "PreviewReward", reward);
    backend.Function(token, "GrantPreviewReward", claim);
    EXPECT_EQ(stats().at("currentXPKey").as_int64(), 60);
    EXPECT_EQ(stats().at("displayNamekey").as_string(), "New Account");

    json::object named{{"currentXPKey", 40}, {"displayNamekey", "Mira"}};
    backend.Call("UpdatePlayerData", {{"Data", {{"accountStatsKey", json::serialize(named)}}}}, token);
    backend.Function(token, "PreviewReward", reward);
    backend.Function(token, "GrantPreviewReward", claim);
    // A claim of nothing adds nothing.
    backend.Function(token, "GrantPreviewReward", claim);
    // The stored 40 plus one boosted grant of 60. If the repeated claim had paid too, this would
    // be 160.
    EXPECT_EQ(stats().at("currentXPKey").as_int64(), 100);
    EXPECT_EQ(stats().at("displayNamekey").as_string(), "Mira");
}

TEST(Service, PreviewPaidOnceAndEnergyRecharges)
{
    Backend backend;
    auto token = backend.Login("hero");
    backend.Function(token, "GrantInitialItems");
    auto gold = backend.Balance(token, "GO");
    json::object reward{{"ItemIds", {"Reward_Campaign_101"}}, {"RewardType", "Campaign"}};
    auto preview = backend.Function(token, "PreviewReward", reward);
    EXPECT_EQ(preview.at("Result").at("Currencies").at("GO").as_int64(), 120);
    EXPECT_EQ(backend.Balance(token, "GO"), gold);
    // A claim of another reward type pays nothing and leaves the preview to its own claim.
    json::object otherClaim{{"ItemIds", json::array{}}, {"RewardType", "DailyMissions"}};
    EXPECT_FALSE(backend.Function(token, "GrantPreviewReward", otherClaim).as_object().contains("Result"));
    json::object claim{{"ItemIds", json::array{}}, {"RewardType", "Campaign"}};
    auto granted = backend.Function(token, "GrantPreviewReward", claim);
    // The level's 40, boosted by half by the title's running event.
    EXPECT_EQ(granted.at("Result").at("Experience").as_int64(), 60);
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 120);
    EXPECT_FALSE(backend.Function(token, "GrantPreviewReward", claim).as_object().contains("Result"));
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 120);

    auto energy = backend.Balance(token, "EN");
    auto spent = backend.Function(token, "ConsumeEnergy", {{"LevelKey", "103"}});
    EXPECT_TRUE(spent.at("Result").at("Success").as_bool());
    EXPECT_EQ(backend.Balance(token, "EN"), energy - 4);
    // One unit of energy returns every 360 seconds. These 730 seconds give two units with 10
    // seconds over, so a balance 4 below the start rises to 2 below it.
    backend.now += 360 * 2 + 10;
    EXPECT_EQ(backend.Balance(token, "EN"), energy - 2);
    // Time enough for 100 units, but recharging stops at 10.
    backend.now += 360 * 100;
    EXPECT_EQ(backend.Balance(token, "EN"), 10);
    // Level 101 costs 3, so three runs take the balance from 10 to 7, 4 and 1. The fourth cannot
    // be paid: it still has a Result, but with Success false, and the last unit is kept. The clock
    // stands still meanwhile, so nothing recharges.
    for (int i = 0; i < 3; ++i)
        backend.Function(token, "ConsumeEnergy", {{"LevelKey", "101"}});
    EXPECT_FALSE(backend.Function(token, "ConsumeEnergy", {{"LevelKey", "101"}}).at("Result").at("Success").as_bool());
    EXPECT_EQ(backend.Balance(token, "EN"), 1);

    // Restarts the service on the same folder, so the gold read below comes from what was written
    // to disk.
    backend.Open();
    token = backend.Login("hero");
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 120);
}

std::string Bytes(const fs::path& file)
{
    // Binary mode keeps the platform from translating line ends, so the comparison is byte for
    // byte.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Service, DamagedOrNewerDatabaseIsRefusedAndUntouched)
{
    Backend backend;
    // The service has already created the database; it is closed here so that the test can change
    // the file by itself.
    backend.service.reset();
    fs::path file = backend.dir / "tavorin.db";
    {
        SQLite::Database newer(file.string(), SQLite::OPEN_READWRITE);
        // Leaving write-ahead logging moves any logged pages into the main file, so comparing that
        // one file covers the whole database.
        newer.exec("PRAGMA journal_mode=DELETE");
        // Marks the database with a schema number above what the service accepts. The block then
        // closes the connection before the bytes are read.
        newer.exec("PRAGMA user_version=99");
    }
    auto before = Bytes(file);
    // The failed Open leaves service null, so nothing holds the file while it is compared and then
    // overwritten.
    EXPECT_THROW(backend.Open(), tavorin::service::storage::StorageFault);
    EXPECT_EQ(Bytes(file), before);

    {
        std::ofstream garbage(file, std::ios::binary | std::ios::trunc);
        garbage << std::string(8192, 'x');
    }
    // Removes leftover log files so that SQLite has only the overwritten file to go by. Removing a
    // file that does not exist is no error here.
    fs::remove(file.string() + "-wal");
    fs::remove(file.string() + "-shm");
    before = Bytes(file);
    EXPECT_THROW(backend.Open(), tavorin::service::storage::StorageFault);
    EXPECT_EQ(Bytes(file), before);
}

} // namespace
