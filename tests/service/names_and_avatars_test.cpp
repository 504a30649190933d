/*
 * Checks what the server decides about display names and avatars: which names are clean and well
 * formed, what a change costs, and which choices are stored. The name tests run a sequence on one
 * account, where each rename changes the price of the next, so their order matters. Prices are
 * checked twice, in the quoted cost and in the GM balance.
 */
#include "backend_fixture.h"

namespace {

namespace json = boost::json;
using tavorin::test::Backend;

// Gives null when the function answered without a Result; the at() or as_array() that follows then
// throws and fails the test.
json::value Result(const json::value& answer)
{
    return answer.as_object().contains("Result") ? answer.at("Result") : json::value{};
}

TEST(Names, TheServerJudgesNames)
{
    Backend backend;
    auto token = backend.Login("judged");
    // The two verdicts are independent: a name can be well formed and still profane, or the
    // reverse.
    struct Case {
        const char* name;
        bool profane;
        bool alphanumeric;
    };
    // Single spaces between words are allowed, but not a leading or a double one. Profanity goes
    // by whole words in any letter case: Shelly passes although it contains the letters of a
    // listed word, and IDIOT is caught in capitals.
    for (const Case& c :
         {Case{"Skyrunner", false, true}, Case{"Sky Runner 7", false, true}, Case{"Sky  Runner", false, false},
          Case{" Sky", false, false}, Case{"Sky_Runner", false, false}, Case{"Hell Raiser", true, true},
          Case{"Shelly", false, true}, Case{"big IDIOT!", true, false}}) {
        auto judged = Result(backend.Function(token, "IsNameValid", {{"newName", c.name}}));
        EXPECT_EQ(judged.at("isProfane").as_bool(), c.profane) << c.name;
        EXPECT_EQ(judged.at("isAlphanumeric").as_bool(), c.alphanumeric) << c.name;
    }
}

TEST(Names, TheFirstChosenNameIsFreeAndEachLaterOneIsChargedOnce)
{
    Backend backend;
    auto token = backend.Login("renamer");
    auto rival = backend.Login("rival");
    backend.Function(token, "GrantInitialItems");
    // Asks the server each time, because the price changes with the renames between the calls.
    auto cost = [&] { return Result(backend.Function(token, "GetNameChangeCost")); };
    auto rename = [&](const std::string& name) {
        return backend.Call("UpdateDisplayName", {{"DisplayName", name}}, token);
    };
    ASSERT_TRUE(backend.Call("UpdateDisplayName", {{"DisplayName", "Taken Name"}}, rival).Ok());
    // The name a new account is given costs nothing and leaves the free change.
    ASSERT_TRUE(rename("Player 1A2B3C").Ok());
    // The generated name was accepted, yet the quote is still 0: it did not use up the free
    // change.
    EXPECT_EQ(cost().at("currencyAmount").as_int64(), 0);
    EXPECT_TRUE(Result(backend.Function(token, "IsNameChangeFree")).at("isFree").as_bool());

    const auto gems = backend.Balance(token, "GM");
    auto taken = rename("Taken Name");
    ASSERT_FALSE(taken.Ok());
    // The code for a name that another player already has, which differs from the 1059 for missing
    // gems below.
    EXPECT_EQ(taken.Error().code, 1058);
    // One name is too short at 2 characters and the other too long at 26.
    for (const char* wrong : {"Ab", "A name of twenty-six chars"})
        EXPECT_FALSE(rename(wrong).Ok()) << wrong;
    EXPECT_EQ(cost().at("currencyAmount").as_int64(), 0) << "refused names are no change";

    // The first chosen name costs nothing, but uses up the free change: the quote rises from 0 to
    // 100 GM.
    ASSERT_TRUE(rename("Skyrunner").Ok());
    EXPECT_EQ(backend.Balance(token, "GM"), gems);
    auto next = cost();
    EXPECT_EQ(next.at("currencyAmount").as_int64(), 100);
    EXPECT_EQ(next.at("currencyCode").as_string(), "GM");
    EXPECT_FALSE(Result(backend.Function(token, "IsNameChangeFree")).at("isFree").as_bool());

    ASSERT_TRUE(rename("Skyrunner").Ok()) << "the same name again is no change";
    EXPECT_EQ(backend.Balance(token, "GM"), gems);
    ASSERT_TRUE(rename("Stormcaller").Ok());
    EXPECT_EQ(backend.Balance(token, "GM"), gems - 100);

    // Without the price the name stays as it was.
    backend.Call("SubtractVirtualCurrency", {{"VirtualCurrency", "GM"}, {"Amount", gems - 100}}, token);
    // The call above spent the rest, so the balance is 0 against a price of 100. The profile must
    // still show Stormcaller, so a rename that can't be paid for must not be stored.
    auto poor = rename("Windwalker");
    ASSERT_FALSE(poor.Ok());
    EXPECT_EQ(poor.Error().code, 1059);
    auto profile = backend.Call("GetPlayerProfile", json::object{}, token).Value();
    EXPECT_EQ(profile.at("PlayerProfile").at("DisplayName").as_string(), "Stormcaller");
}

TEST(Avatars, EveryAccountMayShowTheUnlockedAvatarsAndStoresItsChoice)
{
    Backend backend;
    auto token = backend.Login("avatar-player");
    auto unlocked = Result(backend.Function(token, "GetUnlockedAvatars")).as_array();
    EXPECT_EQ(unlocked.size(), 6u);
    EXPECT_EQ(unlocked.front().as_string(), "avatar.aster");
    ASSERT_TRUE(backend.Call("UpdateAvatarUrl", {{"ImageUrl", "avatar.bramble"}}, token).Ok());
    auto profile = backend.Call("GetPlayerProfile", json::object{}, token).Value();
    EXPECT_EQ(profile.at("PlayerProfile").at("AvatarUrl").as_string(), "avatar.bramble");
    // An avatar string of 65 characters is refused.
    EXPECT_FALSE(backend.Call("UpdateAvatarUrl", {{"ImageUrl", std::string(65, 'a')}}, token).Ok());
}

} // namespace
