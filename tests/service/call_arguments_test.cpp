// The plain calls and logins read their argument records with the limits the backend has always applied: each
// refusal names the argument and what it must be, and refuses with InvalidArguments before anything changes.

#include "backend_fixture.h"

#include <boost/json.hpp>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;
using tavorin::protocol::ErrorCode;
using tavorin::test::Backend;

// A call, its arguments and the exact message expected back. These calls fail with an error of
// their own, not with the script error that a function run through ExecuteFunction gives.
struct Refusal {
    const char* call;
    json::value arguments;
    std::string message;
};

TEST(CallArguments, LimitsAndKindsAreRefusedWithTheArgumentsName)
{
    Backend backend;
    const auto token = backend.Login("call-arguments");
    // One character past the limit of 32.
    const std::string longId(33, 'x');
    // Most limits are tested one step outside: 101 keys where 100 are allowed, 129 characters
    // where 128 are, 2147483648 where 2147483647 is the largest. The names with a line break, a
    // bell or U+0085 (the bytes c2 85) are between 3 and 25 characters long, so it is the control
    // character that refuses them, although the message speaks of length. An error inside a list
    // or object gives the path to it, as in Statistics[0].Value or Data.a.
    const std::vector<Refusal> refusals = {
        {"GetPlayerData", json::object{{"Keys", json::array{"a", 1}}}, "argument Keys must be a list of texts"},
        {"GetPlayerData", json::object{{"PlayerId", longId}}, "argument PlayerId is longer than 32 characters"},
        {"GetTitleData", json::object{{"Keys", json::array(101, "k")}}, "argument Keys holds more than 100 entries"},
        {"UpdatePlayerData", json::object{{"Data", json::object{{"_boost", "1"}}}},
         "keys starting with _ belong to the server"},
        {"UpdatePlayerData", json::object{{"Data", json::object{{"a", 1}}}}, "argument Data.a must be text"},
        {"AddVirtualCurrency", json::object{{"VirtualCurrency", "GO"}, {"Amount", 0}},
         "argument Amount must be from 1 to 2147483647"},
        {"AddVirtualCurrency", json::object{{"VirtualCurrency", "GOLD"}, {"Amount", 1}},
         "argument VirtualCurrency is longer than 2 characters"},
        {"ConsumeItem", json::object{{"ItemInstanceId", "i"}}, "argument ConsumeCount is missing"},
        {"UpdateStatistics",
         json::object{{"Statistics", json::array{json::object{{"StatisticName", "s"}, {"Value", 1.5}}}}},
         "argument Statistics[0].Value must be an integer"},
        {"UpdateStatistics",
         json::object{
             {"Statistics", json::array{json::object{{"StatisticName", "xpTotalKey"}, {"Value", 2147483648LL}}}}},
         "argument Value must be from 0 to 2147483647"},
        {"GetLeaderboard", json::object{{"StatisticName", "xpTotalKey"}, {"MaxResultsCount", 101}},
         "argument MaxResultsCount must be from 1 to 100"},
        {"UpdateDisplayName", json::object{{"DisplayName", "ab"}}, "a name has 3 to 25 characters"},
        {"UpdateDisplayName", json::object{{"DisplayName", "Line\nbreak"}}, "a name has 3 to 25 characters"},
        {"UpdateDisplayName", json::object{{"DisplayName", "Bell\x07"}}, "a name has 3 to 25 characters"},
        {"UpdateDisplayName", json::object{{"DisplayName", "Next\xc2\x85line"}}, "a name has 3 to 25 characters"},
        {"WritePlayerEvent", json::object{{"EventName", "E"}, {"Body", "text"}}, "argument Body must be an object"},
        {"WritePlayerEvent", json::object{{"EventName", ""}}, "argument EventName must not be empty"},
        {"PurchaseItem", json::object{{"ItemId", "x"}, {"VirtualCurrency", "GO"}, {"Price", -1}},
         "argument Price must be from 0 to 2147483647"},
        {"GetContentChunk", json::object{{"Path", "nowhere"}, {"Offset", 0}}, "nowhere is not downloadable content"},
        {"AndroidDevicePushNotificationRegistration", json::object{{"DeviceToken", " "}},
         "argument DeviceToken is blank"},
        {"LinkDeviceId", json::object{{"DeviceId", "d"}, {"Platform", "Windows"}},
         "argument Platform must be Android or IOS"},
        {"LinkCustomId", json::object{{"CustomId", ""}}, "the identity must not be empty"},
        {"GetPlayerIdsFromGoogleIds", json::object{{"GoogleIds", "g"}}, "argument GoogleIds must be a list of texts"},
        {"LoginWithCustomId", json::object{{"CustomId", std::string(129, 'c')}},
         "argument CustomId is longer than 128 characters"},
        {"LoginWithDeviceId", json::object{{"DeviceId", "d"}, {"Platform", "Android"}, {"CreateAccount", "yes"}},
         "argument CreateAccount must be true or false"},
    };
    // Taken before the loop, so that a refused purchase, consumption or currency grant that still
    // took effect would show as a difference in items or balances at the end.
    const auto before = backend.Call("GetInventory", json::object{}, token).Value();
    for (const auto& [call, arguments, message] : refusals) {
        const auto answer = backend.Call(call, arguments, token);
        // Stops the test on a call that went through, because the next lines read the error of the
        // answer.
        ASSERT_FALSE(answer.Ok()) << call << " " << json::serialize(arguments);
        // The message is compared in full, so rewording one in the service means changing its row
        // here.
        EXPECT_EQ(answer.Error().message, message) << call;
        EXPECT_TRUE(answer.Error().Is(ErrorCode::InvalidArguments)) << call;
    }
    EXPECT_EQ(backend.Call("GetInventory", json::object{}, token).Value(), before);
}

} // namespace

namespace {

// Times leave the service in one fixed UTC form, whatever the day: before 1970, a leap day, the last second of a
// year.
TEST(CallArguments, TimesAreWrittenInUniversalTime)
{
    // The second before 1970 has to fall on the previous day, which division rounding towards zero
    // would miss. The year 2000 is a leap year because it divides by 400, though it ends a
    // century. 1'700'000'000 is the time at which the test backend's clock starts. The last row is
    // the final second with a four-digit year and does not fit in 32 bits.
    const std::vector<std::pair<std::int64_t, std::string>> times = {
        {0, "1970-01-01T00:00:00Z"},
        {-1, "1969-12-31T23:59:59Z"},
        {951'825'600, "2000-02-29T12:00:00Z"},
        {1'704'067'199, "2023-12-31T23:59:59Z"},
        {1'700'000'000, "2023-11-14T22:13:20Z"},
        {253'402'300'799, "9999-12-31T23:59:59Z"},
    };
    // IsoTime takes the seconds directly, so no backend or clock is needed.
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(tavorin::service::IsoTime(seconds), text) << seconds;
}

} // namespace
