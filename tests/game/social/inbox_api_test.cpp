/*
 * Covers the inbox: notices with stored read flags, gifts that are containers in the player's
 * inventory, and the badge that reports either. The fixture logs in before each test body, and its
 * helpers turn callback reads into return values by running frames. Read flags are kept as player
 * data under InboxAPI::KEY, so a notice can be read on the device before the backend knows of it.
 * The record tests need no backend and work on parsed JSON.
 */
#include "../store/store_fixture.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "game/backend/backend_calls.h"
#include "game/backend/data_caches.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/social/inbox_api.h"
#include "game/social/inbox_gift_panel.h"
#include "protocol/functions/shell.h"

#include <boost/json.hpp>

using namespace Brelvik::Social::Inbox;
using Brelvik::Social::PlayerDataAPI;

namespace {

struct Inbox : StoreFixture {
    void SetUp() override
    {
        StoreFixture::SetUp();
        Connect();
        LogIn("inbox-player");
    }

    std::vector<InboxNotice> Notices()
    {
        std::optional<std::vector<InboxNotice>> got;
        InboxAPI::GetNotices([&](std::vector<InboxNotice> notices) { got = std::move(notices); });
        EXPECT_TRUE(Frames([&] { return got.has_value(); }));
        return got.value_or(std::vector<InboxNotice>{});
    }

    // Asks for the containers tagged InboxGift; the tests find them only after GrantStarter has
    // run.
    std::vector<InboxGift> Gifts()
    {
        std::optional<std::vector<InboxGift>> got;
        InboxAPI::GetGifts([&](std::vector<InboxGift> gifts) { got = std::move(gifts); }, {"InboxGift"});
        EXPECT_TRUE(Frames([&] { return got.has_value(); }));
        return got.value_or(std::vector<InboxGift>{});
    }

    // Runs the backend function that gives the starting items, two of which are gifts. The ASSERT
    // returns from this method only, so the calling test goes on after a failure.
    void GrantStarter()
    {
        bool done = false;
        backend::Execute<tavorin::protocol::functions::GrantInitialItems>(std::nullopt, false,
                                                                          [&](const auto&) { done = true; }, {});
        ASSERT_TRUE(Frames([&] { return done; }));
    }
};

TEST_F(Inbox, NoticesStartUnreadAndKeepTheirReadFlags)
{
    auto notices = Notices();
    ASSERT_EQ(notices.size(), 3u);
    for (const auto& notice : notices)
        EXPECT_FALSE(notice.isSeen) << notice.id;
    // The first reading stored one state a notice.
    auto stored = boost::json::parse(PlayerDataAPI::Data().at(InboxAPI::KEY).value);
    EXPECT_EQ(ReadNoticeStates(stored).size(), 3u);

    notices[1].isSeen = true;
    // With true the states are also sent to the backend, and frames must run before the local copy
    // is dropped.
    InboxAPI::UpdateUserNoticeStates(notices, true);
    ASSERT_TRUE(Frames());
    // Without the local copy the next read has to get the flag from the backend, which proves it
    // was stored there.
    PlayerDataAPI::ClearData();
    auto again = Notices();
    EXPECT_FALSE(again[0].isSeen);
    EXPECT_TRUE(again[1].isSeen);
}

TEST_F(Inbox, GiftsAreTheTaggedContainersAndAClaimGrantsThemOnce)
{
    GrantStarter();
    auto gifts = Gifts();
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0].header, "Welcome Gift");
    EXPECT_EQ(gifts[0].subheader, "Gems, gold and chips to start your journey.") << "no expiry, the description alone";
    EXPECT_EQ(gifts[0].timestamp.size(), 8u) << "yy/MM/dd";
    EXPECT_TRUE(gifts[0].isSeen);
    EXPECT_NE(gifts[0].containerId, gifts[1].containerId);

    // Gives 0 for a claim that worked, the backend's error code for a refused one, and -1 if
    // neither callback ran in time.
    auto claim = [&](const std::string& id) {
        std::optional<int> code;
        InboxAPI::ClaimGift(
            id, [&](const auto&) { code = 0; }, [&](const backend::BackendError& error) { code = error.code; });
        EXPECT_TRUE(Frames([&] { return code.has_value(); }));
        return code.value_or(-1);
    };
    // Held by reference, so the size read after the claim is the live one.
    auto& gear = RPGGameData::Instance().AccountData().inventorySaveData.ownedEquipables;
    const auto gearBefore = gear.ownedEquipables.size();
    EXPECT_EQ(claim(gifts[1].containerId), 0);
    EXPECT_EQ(gear.ownedEquipables.size(), gearBefore + 1) << "the blade is on the account before any sync";
    EXPECT_EQ(claim(gifts[1].containerId), 1018) << "a claimed gift is gone";

    // The claimed gift must be missing from a new fetch, while the other one stays.
    std::optional<std::vector<InboxGift>> left;
    InboxAPI::FetchGifts(std::function<void(std::vector<InboxGift>)>([&](auto found) { left = std::move(found); }),
                         {"InboxGift"});
    ASSERT_TRUE(Frames([&] { return left.has_value(); }));
    ASSERT_EQ(left->size(), 1u);
    EXPECT_EQ(left->front().header, "Welcome Gift");
}

TEST(InboxRecords, StoredFormsThatAreNoListReadAsNothing)
{
    // Three values that are no list, and a list whose entry has a number for its id; each gives an
    // empty result and no exception.
    for (const char* text : {"{}", "null", "3", "[{\"id\": 4}]"})
        EXPECT_TRUE(ReadNotices(boost::json::parse(text)).empty()) << text;
    auto states = ReadNoticeStates(boost::json::parse(R"([{"id": "a", "isSeen": true}, {"id": "b"}])"));
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(states[0].isSeen);
    // A state without the flag counts as unread.
    EXPECT_FALSE(states[1].isSeen);
}

TEST(InboxRecords, ContentsPanelSumsCurrenciesThenItemsThenCustomEntries)
{
    using namespace Brelvik::Tavorin::Inbox;
    auto gift = [](const char* catalogItem) {
        InboxGift made;
        made.catalogItem = boost::json::parse(catalogItem).as_object();
        return made;
    };
    const auto box = gift(R"({"ItemId": "a", "Container": {"ItemContents": ["Chip", "Chip", "Blade"],
                              "VirtualCurrencyContents": {"GM": 100, "GO": 5}}})");
    const auto custom = gift(R"({"ItemId": "c",
        "CustomData": "[{\"objectId\": \"Fragment\", \"amount\": 2}, {\"objectId\": \"Fragment\", \"amount\": 3}]",
                                 "Container": {"ItemContents": ["Hidden"], "VirtualCurrencyContents": {"EM": 9}}})");
    const auto odd = gift(
        R"({"ItemId": "o", "CustomData": {"rpgObjectId": "x"}, "Container": {"VirtualCurrencyContents": {"XX": 1}}})");
    // The box counts twice: 2 * 100 gems, 2 * 5 gold, 2 * 2 chips and 2 blades. The custom gift
    // gives 2 + 3 = 5 fragments and its container is ignored. The odd gift's CustomData is an
    // object rather than text, so its container counts, and its unknown currency code gets a blank
    // name.
    auto rows = SumGiftContents({box, box, custom, odd});
    std::vector<std::pair<std::string, std::int64_t>> shown;
    for (const auto& row : rows)
        shown.emplace_back(row.key, row.amount);
    const std::vector<std::pair<std::string, std::int64_t>> expected{{"Gems", 200}, {"Gold", 10}, {" ", 1},
                                                                     {"Chip", 4},   {"Blade", 2}, {"Fragment", 5}};
    EXPECT_EQ(shown, expected) << "custom data replaces its gift's contents; an object is no custom data";
}

TEST_F(Inbox, TheBadgeFollowsTheLocalReadFlagsAndTheGifts)
{
    engine::RegisterScene("BadgeBase", [](engine::Scene& scene) { scene.AddRoot("Badge").Add<UnreadNoticeSensor>(); });
    world->LoadScene("BadgeBase");
    ASSERT_TRUE(Frames());
    auto* sensor = world->ActiveScene().Roots().front()->Get<UnreadNoticeSensor>();
    ASSERT_NE(sensor, nullptr);
    std::vector<bool> raised;
    // Keeps the reported values in order, so the last entry is what the icon was last told.
    sensor->onCheck.AddListener(sensor, [&](bool shown) { raised.push_back(shown); });
    ASSERT_TRUE(Frames([&] { return sensor->hasUnread; }));
    EXPECT_FALSE(sensor->hasGifts) << "no gift before the starter grant";

    // Reading every notice on the device is enough for the badge; nothing need reach the backend yet.
    auto notices = Notices();
    for (auto& notice : notices)
        notice.isSeen = true;
    // Cleared so that the wait below ends on a check made after the update and not on an earlier
    // one.
    raised.clear();
    InboxAPI::UpdateUserNoticeStates(notices, false);
    EXPECT_EQ(backend::BackendClient::Pending(), 0);
    ASSERT_TRUE(Frames([&] { return !raised.empty(); }));
    EXPECT_FALSE(sensor->ShouldEnableIcon());
    EXPECT_FALSE(raised.back());

    GrantStarter();
    // Gifts are read from the inventory, so the badge learns of the grant once that has been
    // fetched.
    Brelvik::Social::InventoryAPI::FetchInventory({});
    ASSERT_TRUE(Frames([&] { return sensor->hasGifts; }));
    EXPECT_TRUE(raised.back());
}

} // namespace
