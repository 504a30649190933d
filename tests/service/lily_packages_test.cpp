/*
 * Walks one package through its whole life: nothing before it is owned, one gift a day for seven
 * login days, nothing on the eighth. The fixture's helpers retrieve the day's record, open the
 * gift it names and move the clock on. All of them work on the shared backend and on token, which
 * NextDay replaces, so the steps must run in calendar order.
 */
#include "backend_fixture.h"

namespace {

namespace json = boost::json;

/// A player holding a seven-day package (the test grants it as the receipt's check would).
struct LilyPackages : tavorin::test::StartedPlayers {
    LilyPackages() : StartedPlayers("blessed", "stranger") {}

    // A missing Result is recorded as a failure and becomes an empty array, so at() does not throw
    // here.
    json::array Retrieve()
    {
        auto answer = backend.Function(token, "RetrieveLilyPackage");
        EXPECT_TRUE(answer.as_object().contains("Result")) << json::serialize(answer);
        return answer.as_object().contains("Result") ? answer.at("Result").as_array() : json::array{};
    }
    // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on.
    void Open(const std::string& instanceId)
    {
        auto answer = backend.Call("UnlockContainer", {{"ContainerItemInstanceId", instanceId}}, token);
        ASSERT_TRUE(answer.Ok()) << answer.Error().message;
    }
    // The clock moves before the login, so the new session belongs to the new day.
    void NextDay()
    {
        backend.now += 86400;
        token = backend.Login("blessed");
    }
};

TEST_F(LilyPackages, AnOwnedPackageGivesOneGiftEachLoginDayUntilItsDaysRunOut)
{
    // Without a package the answer is an empty list, not a missing Result.
    EXPECT_TRUE(Retrieve().empty());
    backend.Function(token, "AddItem", {{"ItemIds", {"lb_package1"}}});

    auto first = Retrieve();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].at("PackageId"), "lb_package1");
    EXPECT_EQ(first[0].at("LoginIndex"), 1);
    EXPECT_EQ(first[0].at("LoginCount"), 7);
    EXPECT_EQ(first[0].at("IsGranted"), true);
    EXPECT_EQ(first[0].at("IsClaimed"), false);
    const std::string gift(first[0].at("DailyGiftId").as_string());
    EXPECT_EQ(FindInstance(token, "LB_Package1_Initial"), gift);
    EXPECT_TRUE(FindInstance(other, "LB_Package1_Initial").empty());
    // A second look the same day grants nothing more.
    EXPECT_EQ(Retrieve()[0].at("DailyGiftId"), first[0].at("DailyGiftId"));

    const auto gems = backend.Balance(token, "GM");
    Open(gift);
    EXPECT_EQ(backend.Balance(token, "GM"), gems + 100);
    auto opened = Retrieve();
    EXPECT_EQ(opened[0].at("PackageId"), "LB_Package1_Ticket");
    EXPECT_EQ(opened[0].at("IsClaimed"), true);
    EXPECT_FALSE(FindInstance(token, "LB_Package1_Ticket").empty());
    // The package item is gone once the first gift is opened, yet the loop below still gets gifts
    // for days 2 to 7.
    EXPECT_TRUE(FindInstance(token, "lb_package1").empty());

    for (int day = 2; day <= 7; ++day) {
        NextDay();
        auto record = Retrieve();
        ASSERT_EQ(record.size(), 1u) << day;
        EXPECT_EQ(record[0].at("LoginIndex"), day);
        EXPECT_EQ(record[0].at("IsClaimed"), false);
        EXPECT_EQ(FindInstance(token, "LB_Package1_Consecutive"), record[0].at("DailyGiftId").as_string());
        Open(std::string(record[0].at("DailyGiftId").as_string()));
    }
    NextDay();
    EXPECT_TRUE(Retrieve().empty());
    EXPECT_TRUE(FindInstance(token, "LB_Package1_Ticket").empty());
}

} // namespace
