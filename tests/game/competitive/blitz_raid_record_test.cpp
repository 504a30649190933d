/*
 * Checks that the service keeps a player's raid record for the rest of the day and answers with a
 * fresh one on the next. The test writes the record once and then only moves the fixture's clock
 * and reads again.
 */
#include "../store/store_fixture.h"
#include "game/backend/backend_calls.h"
#include "protocol/calls/player_data.h"

namespace calls = tavorin::protocol::calls;

namespace {

struct BlitzRaidRecord : StoreFixture {
    std::string Read()
    {
        // The optional tells an answer that has not come from an empty one. A missing entry is
        // stored as an empty string, so the wait still ends.
        std::optional<std::string> text;
        backend::Call<calls::GetPlayerData>({std::vector<std::string>{"blitzRaidKey"}, std::nullopt},
                                            [&](const calls::GetPlayerDataResult& got) {
                                                const auto* entry = got.Data.Find("blitzRaidKey");
                                                text = entry ? entry->Value : "";
                                            },
                                            {});
        EXPECT_TRUE(Frames([&] { return text.has_value(); }));
        return text.value_or("");
    }
};

TEST_F(BlitzRaidRecord, ANewDayReadsAsThreeFreshAttempts)
{
    // Late in a universal day: the record written now still stands an hour later, not after midnight.
    *now = 1'700'000'000 / 86400 * 86400 + 22 * 3600;
    // The clock is set before connecting, so the record is written at 22:00.
    Connect();
    LogIn("blitz-record-player");
    const std::string spent =
        R"({"attemptsKey":1,"attemptPointsKey_0":120,"attemptPointsKey_1":80,"attemptPointsKey_2":0})";
    bool written = false;
    calls::UpdatePlayerDataArguments update;
    update.Data.emplace().Set("blitzRaidKey", spent);
    backend::Call<calls::UpdatePlayerData>(update, [&](const tavorin::protocol::Nothing&) { written = true; }, {});
    ASSERT_TRUE(Frames([&] { return written; }));
    EXPECT_EQ(Read(), spent);

    *now += 3600;
    EXPECT_EQ(Read(), spent) << "the same day";
    *now += 3600;
    // Two steps of an hour from 22:00 land exactly on midnight, which already counts as the next
    // day.
    const std::string fresh = Read();
    EXPECT_NE(fresh, spent) << "the next day";
    EXPECT_NE(fresh.find("\"attemptsKey\":3"), std::string::npos) << fresh;
}

} // namespace
