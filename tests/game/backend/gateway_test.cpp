/*
 * Runs login and cloud data calls against the fixture's service and checks what comes back, in
 * which order and when. A test connects, normally logs in, and issues calls whose callbacks write
 * into captured locals; the service's answers reach those locals while Pump runs. Login state and
 * the request count belong to static classes, so a call depends on the login made before it, and
 * the logged-out test leaves that step out on purpose.
 */
#include "backend_fixture.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/network_methods.h"
#include "game/backend/playfab_session_core.h"

using HalvernCore::CloudDataUtility::CloudDataUtility;
using HalvernCore::Social::PlayfabSessionCore;

namespace {

// Logging in is left to each test, so that one of them can make its calls without a session.
struct Gateway : BackendFixture {
    // Returns once the profile has arrived. The ASSERT leaves this helper alone and not the
    // calling test, which carries on even after a failed login.
    void LogIn(const std::string& id = "client-test-player")
    {
        PlayfabSessionCore::LoginCustom(id, true);
        ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
    }
};

TEST_F(Gateway, NewAccountIsNamedOnceAndPlayerDataRoundTrips)
{
    Connect();
    std::vector<std::string> order;
    engine::Trackable listener;
    // Registered before the login so the first event is not missed. It records one word per login,
    // which shows both how many events came and whether the account was new.
    PlayfabSessionCore::OnLoginSuccess().Add(&listener, [&](const backend::LoginResult& result) {
        EXPECT_FALSE(PlayfabSessionCore::IsLoggingIn());
        EXPECT_EQ(PlayfabSessionCore::PlayfabId(), result.PlayFabId);
        // Limited to the first login, because by the second one the key from the first may already
        // be there.
        if (order.empty()) {
            EXPECT_FALSE(PlayfabSessionCore::HasEntityKey()) << "the token answer comes later";
        }
        order.push_back(result.NewlyCreated ? "created" : "existing");
    });
    LogIn();
    ASSERT_TRUE(Pump());
    ASSERT_EQ(order, std::vector<std::string>{"created"});
    EXPECT_TRUE(PlayfabSessionCore::HasEntityKey());
    EXPECT_EQ(PlayfabSessionCore::EntityKey().Id, PlayfabSessionCore::PlayfabId());
    // The name update was sent before the profile request, so the stored profile already carries it.
    EXPECT_EQ(PlayfabSessionCore::PlayerProfile()->DisplayName,
              "Player " + PlayfabSessionCore::PlayfabId().substr(0, 6));

    bool saved = false;
    CloudDataUtility::SaveCloud(R"({"regionDataKey_0":{}})", "campaignDataKey", [&] { saved = true; }, {});
    // Both callbacks append to one list, so their relative order can be checked as well as their
    // content.
    std::vector<std::string> steps;
    backend::TextMap loaded;
    // Asks for one stored and one unknown key. The unknown one is reported through the second
    // callback, which runs first, and is left out of the map instead of appearing with an empty
    // value.
    CloudDataUtility::LoadPlayerCloudData(
        std::vector<std::string>{"campaignDataKey", "partyDataKey"},
        [&](const backend::TextMap& map) {
            steps.push_back("result");
            loaded = map;
        },
        [&](const std::vector<std::string>& empty) {
            steps.push_back("empty");
            EXPECT_EQ(empty, std::vector<std::string>{"partyDataKey"});
        });
    ASSERT_TRUE(Pump());
    EXPECT_TRUE(saved);
    EXPECT_EQ(steps, (std::vector<std::string>{"empty", "result"}));
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(*loaded.Find("campaignDataKey"), R"({"regionDataKey_0":{}})");

    // A second login into the same account renames nothing.
    PlayfabSessionCore::LoginCustom("client-test-player", false);
    // No wait for the profile here, since the one from the first login could satisfy it at once.
    ASSERT_TRUE(Pump());
    EXPECT_EQ(order, (std::vector<std::string>{"created", "existing"}));
}

TEST_F(Gateway, AnswersComeOnALaterDeliverInRequestOrder)
{
    Connect();
    LogIn();
    std::vector<int> order;
    // Three writes to the same key, with the values "0", "1" and "2", make the order visible
    // twice: in the callbacks and in the value that is left.
    for (int i = 0; i < 3; ++i)
        CloudDataUtility::SaveCloud(std::to_string(i), "trainingSlotKey", [&order, i] { order.push_back(i); }, {});
    std::string read;
    CloudDataUtility::LoadPlayerCloudData("trainingSlotKey", [&](const std::string& value) {
        order.push_back(9);
        read = value;
    });
    // Checked before pumping, so a callback that ran inside the call would already have left its
    // number here.
    EXPECT_TRUE(order.empty()) << "no answer may run inside the call";
    ASSERT_TRUE(Pump());
    // The read was issued last and is answered last, so it sees the third write and gets "2".
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 9}));
    EXPECT_EQ(read, "2");
}

TEST_F(Gateway, LoggedOutCallsSendNothingAndCallNothingBack)
{
    Connect();
    bool called = false;
    // Success and error callbacks set the same flag, so either kind of answer would fail the test.
    CloudDataUtility::SaveCloud(
        "{}", "campaignDataKey", [&] { called = true; }, [&](const backend::BackendError&) { called = true; });
    CloudDataUtility::LoadPlayerCloudData("campaignDataKey", [&](const std::string&) { called = true; });
    CloudDataUtility::LoadAllInternalCloudData([&](const backend::TextMap&) { called = true; }, {});
    // Nothing pending proves that no request went out, and not merely that its answer was late.
    EXPECT_EQ(backend::BackendClient::Pending(), 0);
    // Only the single-key delete reports back, with an empty error.
    backend::BackendError reported{1, "x", "y"};
    CloudDataUtility::DeleteCloud("campaignDataKey", {}, [&](const backend::BackendError& error) { reported = error; });
    // The result is not checked, because there is no request to wait for; pumping just gives a
    // stray callback its chance to run.
    Pump();
    EXPECT_FALSE(called);
    EXPECT_EQ(reported.code, 0);
    EXPECT_TRUE(reported.message.empty());
}

TEST_F(Gateway, TitleDataReadsAndAMissingKeyFails)
{
    Connect();
    LogIn();
    backend::TextMap all;
    CloudDataUtility::LoadAllInternalCloudData([&](const backend::TextMap& map) { all = map; }, {});
    std::string failed;
    // A wrong success writes "answered", which does not contain the key's name and so fails the
    // search below.
    CloudDataUtility::LoadInternalCloudData(
        "noSuchTitleKey", [&](const std::string&) { failed = "answered"; },
        [&](const backend::BackendError& error) { failed = error.message; });
    ASSERT_TRUE(Pump());
    EXPECT_TRUE(all.Contains("accountStatsKey"));
    EXPECT_NE(failed.find("noSuchTitleKey"), std::string::npos);
}

TEST_F(Gateway, SeparatorSplitsASaveFileIntoOneUpdate)
{
    Connect();
    LogIn();
    CloudDataUtility::SaveCloudSeparator(R"({"a":"1","b":"2","c":"3"})", {}, {});
    // Three members give one pending request, so the keys are saved together and not one by one.
    EXPECT_EQ(backend::BackendClient::Pending(), 1);
    backend::TextMap map;
    // Works on the given text alone: the map is checked before any pump. The key "missing" is
    // skipped and "a", which was not asked for, is left out, leaving just "b".
    CloudDataUtility::JsonSeparator({"b", "missing"}, R"({"a":"1","b":"2"})",
                                    [&](const backend::TextMap& got) { map = got; });
    EXPECT_EQ(map.size(), 1u);
    backend::TextMap loaded;
    CloudDataUtility::LoadPlayerCloudData(std::vector<std::string>{"a", "b", "c"},
                                          [&](const backend::TextMap& got) { loaded = got; });
    ASSERT_TRUE(Pump());
    // All three keys read back separately, so the one update stored each member under its own
    // name.
    EXPECT_EQ(loaded.size(), 3u);
}

} // namespace
