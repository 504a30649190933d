#include "backend_fixture.h"
#include "protocol/transport.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace {

namespace json = boost::json;
using tavorin::protocol::Answer;
using tavorin::protocol::Error;
using tavorin::protocol::ErrorCode;
using tavorin::protocol::Request;
using tavorin::test::Backend;

/// Reaches the service, then loses the answer of each call's first `drops` attempts on the way back: the server
/// has committed, the client hears nothing and sends the call again, as it does over a failing network.
class DroppingTransport final : public tavorin::protocol::QueuedTransport {
public:
    DroppingTransport(Backend& backend, int drops) : backend(backend), drops(drops)
    {
        SetAttempts(drops + 1, std::chrono::milliseconds(1));
    }
    ~DroppingTransport() override { Stop(); }

    int performed = 0;

private:
    Answer Perform(const Request& request) override
    {
        Answer answer = backend.service->Call(request);
        if (performed++ % (drops + 1) < drops)
            return Error::Make(ErrorCode::ServiceUnavailable, "the answer was lost");
        return answer;
    }

    Backend& backend;
    int drops;
};

Answer Through(DroppingTransport& transport, Request request)
{
    std::optional<Answer> answer;
    transport.Send(std::move(request), [&](Answer got) { answer = std::move(got); });
    while (!answer) {
        transport.Deliver();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return std::move(*answer);
}

Answer Function(DroppingTransport& transport, const std::string& token, const std::string& name, json::object parameter)
{
    return Through(transport, {"ExecuteFunction", {{"FunctionName", name}, {"FunctionParameter", parameter}}, token});
}

std::int64_t Experience(Backend& backend, const std::string& token)
{
    auto stats = backend.Call("GetStatistics", {{"StatisticNames", {"xpTotalKey"}}}, token).Value();
    const auto& list = stats.at("Statistics").as_array();
    return list.empty() ? 0 : list[0].at("Value").as_int64();
}

// The reward of a won level, whose answer is lost twice after the server committed it: the third attempt gets
// the very same grant, paid once, and the level's progress and its reward stay together.
TEST(RepeatedRequest, ALostRewardAnswerIsAnsweredAgainAndPaidOnce)
{
    Backend backend;
    auto token = backend.Login("unlucky");
    DroppingTransport transport(backend, 2);
    const json::object reward{{"ItemIds", {"Reward_Campaign_101"}}, {"RewardType", "Campaign"}};
    ASSERT_TRUE(Function(transport, token, "PreviewReward", reward).Ok());
    const auto goldBefore = backend.Balance(token, "GO");

    auto granted =
        Function(transport, token, "GrantPreviewReward", {{"ItemIds", json::array{}}, {"RewardType", "Campaign"}});
    ASSERT_TRUE(granted.Ok()) << granted.Error().message;
    ASSERT_TRUE(granted.Value().as_object().contains("Result"));
    // The level's 40, boosted by half by the title's running event.
    EXPECT_EQ(granted.Value().at("Result").at("Experience"), 60);
    EXPECT_EQ(transport.performed, 6);
    EXPECT_EQ(Experience(backend, token), 60);
    EXPECT_EQ(backend.Balance(token, "GO"), goldBefore + 120);

    // A plain spend behaves the same; refusals are never stored, so they are decided afresh.
    auto spent = Through(transport, {"SubtractVirtualCurrency", {{"VirtualCurrency", "GO"}, {"Amount", 20}}, token});
    ASSERT_TRUE(spent.Ok());
    EXPECT_EQ(backend.Balance(token, "GO"), goldBefore + 100);
    auto refused =
        Through(transport, {"SubtractVirtualCurrency", {{"VirtualCurrency", "GO"}, {"Amount", 1000000}}, token});
    EXPECT_TRUE(refused.Error().Is(ErrorCode::InsufficientFunds));
}

// The answer of a request id comes from the database, so it outlives the service; an id is one call's only.
TEST(RepeatedRequest, AnIdKeepsItsFirstAnswerAcrossRestartsAndBelongsToOneCall)
{
    Backend backend;
    auto token = backend.Login("restarter");
    const auto before = backend.Balance(token, "GO");
    Request add{"AddVirtualCurrency", json::object{{"VirtualCurrency", "GO"}, {"Amount", 5}}, token, "id-0001"};
    auto first = backend.service->Call(add);
    ASSERT_TRUE(first.Ok());
    backend.Open();
    auto again = backend.service->Call(add);
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(json::serialize(again.Value()), json::serialize(first.Value()));
    EXPECT_EQ(backend.Balance(token, "GO"), before + 5);

    Request other{"SubtractVirtualCurrency", json::object{{"VirtualCurrency", "GO"}, {"Amount", 5}}, token, "id-0001"};
    EXPECT_TRUE(backend.service->Call(other).Error().Is(ErrorCode::InvalidRequest));
    EXPECT_EQ(backend.Balance(token, "GO"), before + 5);
}

// Answers are kept ten minutes. Many that fall due together are forgotten a few at a time over the next calls,
// not in one go, and each is forgotten all the same: its id then runs the call anew.
TEST(RepeatedRequest, AnswersAreForgottenAfterTenMinutesEvenManyAtOnce)
{
    Backend backend;
    auto token = backend.Login("forgetful");
    const auto Add = [&](const std::string& id) {
        return backend.service->Call(
            {"AddVirtualCurrency", json::object{{"VirtualCurrency", "GO"}, {"Amount", 1}}, token, id});
    };
    const auto before = backend.Balance(token, "GO");
    constexpr int sent = 600;
    for (int i = 0; i < sent; ++i)
        ASSERT_TRUE(Add(fmt::format("old-{}", i)).Ok());
    backend.now += 9 * 60;
    ASSERT_TRUE(Add("old-0").Ok()); // still known: not applied again
    EXPECT_EQ(backend.Balance(token, "GO"), before + sent);

    backend.now += 2 * 60;
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(Add(fmt::format("new-{}", i)).Ok());
    ASSERT_TRUE(Add("old-0").Ok());
    ASSERT_TRUE(Add(fmt::format("old-{}", sent - 1)).Ok());
    EXPECT_EQ(backend.Balance(token, "GO"), before + sent + 5 + 2);
}

// Calls from many threads are committed in groups; each one is still applied whole and exactly once.
TEST(RepeatedRequest, ConcurrentCallsCommittedTogetherEachCountOnce)
{
    Backend backend;
    auto token = backend.Login("crowd");
    const auto before = backend.Balance(token, "GO");
    std::vector<std::thread> clients;
    std::atomic<int> refused = 0;
    for (int client = 0; client < 8; ++client)
        clients.emplace_back([&, client] {
            for (int call = 0; call < 25; ++call) {
                const std::string id = fmt::format("crowd-{}-{}", client, call);
                Request add{"AddVirtualCurrency", json::object{{"VirtualCurrency", "GO"}, {"Amount", 1}}, token, id};
                // Every other call is sent twice, as a retry would.
                for (int copy = 0; copy < 1 + call % 2; ++copy)
                    refused += backend.service->Call(add).Ok() ? 0 : 1;
                // A refusal inside a group undoes only itself.
                Request bad{"SubtractVirtualCurrency", json::object{{"VirtualCurrency", "GO"}, {"Amount", 1 << 30}},
                            token, id + "-bad"};
                refused += backend.service->Call(bad).Ok() ? 0 : 1;
            }
        });
    for (auto& client : clients)
        client.join();
    EXPECT_EQ(refused, 8 * 25);
    EXPECT_EQ(backend.Balance(token, "GO"), before + 8 * 25);
}

/// Closes the backend's service and opens its database directly, to make it as an older release left it.
std::unique_ptr<SQLite::Database> Reopened(Backend& backend)
{
    backend.service.reset();
    return std::make_unique<SQLite::Database>((backend.dir / "tavorin.db").string(), SQLite::OPEN_READWRITE);
}

// A database of the release before, whose answers were kept by their ids alone: after the upgrade each still
// answers its repeated call, and the oldest are still the first forgotten.
TEST(RepeatedRequest, AnswersKeptBeforeTheUpgradeStillAnswerAndAreForgotten)
{
    Backend backend;
    auto token = backend.Login("upgraded");
    const auto before = backend.Balance(token, "GO");
    const auto Add = [&](const std::string& id) {
        return backend.service->Call(
            {"AddVirtualCurrency", json::object{{"VirtualCurrency", "GO"}, {"Amount", 1}}, token, id});
    };
    auto first = Add("kept");
    ASSERT_TRUE(first.Ok());
    auto sql = Reopened(backend);
    sql->exec("ALTER TABLE answered_requests RENAME TO answered_now;"
              "CREATE TABLE answered_requests(request_id TEXT PRIMARY KEY, name TEXT NOT NULL, answer TEXT NOT "
              "NULL, answered_at INTEGER NOT NULL) WITHOUT ROWID;"
              "CREATE INDEX answered_requests_by_time ON answered_requests(answered_at);"
              "INSERT INTO answered_requests SELECT request_id, name, answer, answered_at FROM answered_now;"
              "DROP TABLE answered_now; PRAGMA user_version=11;");
    {
        // Stored under an id that sorts after the other, but given long before it.
        SQLite::Statement stale(*sql, "INSERT INTO answered_requests SELECT 'zz-stale', name, answer, answered_at - "
                                      "3600 FROM answered_requests WHERE request_id = 'kept'");
        ASSERT_EQ(stale.exec(), 1);
    }
    sql.reset();
    backend.Open();
    auto again = Add("kept");
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(json::serialize(again.Value()), json::serialize(first.Value()));
    EXPECT_EQ(backend.Balance(token, "GO"), before + 1);
    // The stale answer went with the first batch after the upgrade, so its id runs the call anew.
    ASSERT_TRUE(Add("zz-stale").Ok());
    EXPECT_EQ(backend.Balance(token, "GO"), before + 2);
}

// A reward previewed before the upgrade that keeps previews in the tree of their players' ids is still granted,
// once, after it.
TEST(RepeatedRequest, APreviewMadeBeforeTheUpgradeIsGrantedOnceAfterIt)
{
    Backend backend;
    auto token = backend.Login("previewer");
    const auto gold = backend.Balance(token, "GO");
    const json::object campaign{{"ItemIds", json::array{}}, {"RewardType", "Campaign"}};
    backend.Function(token, "PreviewReward", {{"ItemIds", {"Reward_Campaign_101"}}, {"RewardType", "Campaign"}});
    Reopened(backend)->exec("ALTER TABLE previews RENAME TO previews_now;"
                            "CREATE TABLE previews(player_id TEXT PRIMARY KEY REFERENCES accounts, reward_type TEXT "
                            "NOT NULL, preview_id TEXT NOT NULL, body TEXT NOT NULL);"
                            "INSERT INTO previews SELECT player_id, reward_type, preview_id, body FROM previews_now;"
                            "DROP TABLE previews_now; PRAGMA user_version=12;");
    backend.Open();
    auto granted = backend.Function(token, "GrantPreviewReward", campaign);
    EXPECT_EQ(granted.at("Result").at("Currencies").at("GO").as_int64(), 120);
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 120);
    EXPECT_FALSE(backend.Function(token, "GrantPreviewReward", campaign).as_object().contains("Result"));
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 120);
}

} // namespace
