/*
 * Checks the daily reward calendars, the bundles behind them, the stored codex records and the
 * moving gift in a calendar cell. The calendar test builds its tracks with one helper and reads
 * back the list of days made from them, while the bundle and codex record tests work on plain
 * values and JSON text. The badge test records change events, and the last test ticks its own
 * world at sixty steps a second to measure how far a picture tilts.
 */
#include "../heroes/heroes_fixture.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/live/codex/codex_tracker_view.h"
#include "game/live/daily/daily_reward_data.h"
#include "scenes/live/daily_scenes.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace {

using heroes_testing::HeroesTest;
using RewardUtility::Models::DailyRewardData;
using Status = DailyRewardStatus;

// Each day pays ten times its number, so Track(7, 3) runs from 10 of GM on day 1 to 70 chips on
// day 7. `index` counts from one: 3 makes the third day the current one.
DailyRewardData Track(int days, int index)
{
    DailyRewardData track;
    for (int day = 1; day <= days; ++day)
        track.Preview.push_back({"Day" + std::to_string(day), {{day == 1 ? "GM" : "Material_RankUpChip", 10 * day}}});
    track.Index = index;
    return track;
}

struct DailyCalendars : HeroesTest {
    void SetUp() override
    {
        HeroesTest::SetUp();
        Load({"Gems", "Material_RankUpChip"});
    }
};

TEST_F(DailyCalendars, DaysBeforeTheIndexAreClaimedAndCurrencyCodesBecomeTheirCurrencies)
{
    const auto days = DailyRewardDays(Track(7, 3));
    ASSERT_TRUE(days.has_value());
    std::vector<Status> statuses;
    for (const auto& day : *days)
        statuses.push_back(day.status);
    EXPECT_EQ(statuses, (std::vector<Status>{Status::Claimed, Status::Claimed, Status::Current, Status::Available,
                                             Status::Available, Status::Available, Status::Available}));
    // The code GM comes back as Gems, while Material_RankUpChip already equals its master ID and
    // keeps its name.
    EXPECT_EQ((*days)[0].saveableData->masterID, "Gems");
    auto gems = std::dynamic_pointer_cast<SaveableCurrencyData>((*days)[0].saveableData);
    ASSERT_TRUE(gems);
    EXPECT_EQ(gems->currentValue, 10);
    EXPECT_EQ((*days)[1].saveableData->masterID, "Material_RankUpChip");
    // dayIndex counts from zero, unlike the track's Index, so the seventh day has 6.
    EXPECT_EQ((*days)[6].dayIndex, 6);

    // An event that is over gives no list at all instead of an empty one, although the preview
    // still holds seven days.
    auto over = Track(7, 3);
    over.Event.IsEventOver = true;
    EXPECT_FALSE(DailyRewardDays(over).has_value());
}

TEST(DailyRewardBundles, ClearingEmptiesTheBundleAndItsNestedOnesButKeepsTheLinks)
{
    DailyRewardData track;
    EXPECT_FALSE(DailyRewardExtensions::HasRewards(track));
    track.Rewards.Currencies["GO"] = 500;
    track.Rewards.LevelRewards = std::make_shared<RewardUtility::Models::Response::AddBundle>();
    track.Rewards.LevelRewards->Experience = 20;
    EXPECT_TRUE(DailyRewardExtensions::HasRewards(track));
    // The nested bundle is read through the same pointer below, so Clear has to zero it in place;
    // dropping the link would make that read go through null.
    DailyRewardExtensions::Clear(track.Rewards);
    EXPECT_TRUE(track.Rewards.Currencies.empty());
    EXPECT_EQ(track.Rewards.LevelRewards->Experience, 0);
    // The nested bundle still counts as present.
    EXPECT_TRUE(DailyRewardExtensions::HasRewards(track));
}

TEST(CodexRecords, ReadTheStoredStatusesAndTreatMissingRanksAsLocked)
{
    using KTR::Codex::CodexItemData;
    using KTR::Codex::CodexItemDataJsonReader;
    // The second record has a number as its CharacterID and is dropped without losing the good
    // one. A stored 2 means unlocked and a stored 1 newly unlocked.
    const auto reader = CodexItemDataJsonReader::InitFromJson(
        R"([{"CharacterID": "Hero_Aster", "TiersUnlocked": {"1": 2, "2": 1}}, {"CharacterID": 4}])");
    ASSERT_EQ(reader.codexItemDataList.size(), 1u);
    const auto& aster = reader.codexItemDataList.front();
    EXPECT_EQ(aster.GetTierStatus(1), CodexItemData::Status::unlocked);
    EXPECT_EQ(aster.GetTierStatus(2), CodexItemData::Status::newlyUnlocked);
    EXPECT_EQ(aster.GetTierStatus(5), CodexItemData::Status::locked);
    // An object, text that does not parse and an array without records all give an empty list, not
    // an error.
    for (const char* stored : {"{}", "not json", "[1, 2]"})
        EXPECT_TRUE(CodexItemDataJsonReader::InitFromJson(stored).codexItemDataList.empty()) << stored;
}

struct CodexBadge : HeroesTest {};

TEST_F(CodexBadge, RaisesItsChangeOnlyWhenTheFlagChanges)
{
    using KTR::Codex::CodexNotification;
    std::vector<bool> raised;
    CodexNotification::onNotificationValueChange().Add(&listener, [&](bool value) { raised.push_back(value); });
    // The flag belongs to the class, not to an instance. Setting true, true, false gives two
    // events only if it starts out false, and the sequence leaves it false again.
    CodexNotification::SetHasNotification(true);
    CodexNotification::SetHasNotification(true);
    CodexNotification::SetHasNotification(false);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

} // namespace

TEST(DailyRewardCell, TodaysGiftWobblesWhenItsFrameShowsAndSettlesUprightEvenIfTheFrameHides)
{
    engine::World world;
    scenes::live::RegisterDailyTemplates();
    engine::Node& cell = world.Instantiate("DailyRewardCell");
    engine::Node& frame = *cell.Find("CurrentDay");
    const engine::Node& picture = *cell.Find("Picture");
    auto tilt = [&] { return glm::degrees(glm::angle(picture.Rotation())); };
    // Returns the largest tilt seen on the way, not the last one, so a swing that has already
    // passed still counts. The resting angle is read with tilt() afterwards.
    auto run = [&](float seconds) {
        float most = 0;
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            world.Tick(1.0f / 60);
            most = std::max(most, tilt());
        }
        return most;
    };
    // A second with the frame hidden makes the next SetActive(true) a real change from hidden to
    // shown.
    frame.SetActive(false);
    run(1);
    frame.SetActive(true);
    EXPECT_GT(run(0.6f), 10) << "the gift swings when today is marked";
    frame.SetActive(false);
    run(1);
    EXPECT_NEAR(tilt(), 0, 0.01f);
    frame.SetActive(true);
    run(0.55f);
    frame.SetActive(false);
    run(1);
    EXPECT_NEAR(tilt(), 0, 0.01f) << "a frame hidden mid-swing leaves the gift upright";
}
