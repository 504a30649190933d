/*
 * Checks how raids are chosen by day, that the stored definitions cover the whole week, and how
 * the raid timer is written. A schedule is a set of day bits, and the master list can be asked
 * with such a set or with a single weekday, which follow different matching rules. The first test
 * builds its own raids, the second reads the loaded definitions.
 */
#include "engine/assets/definition_loader.h"
#include "game/competitive/blitz_raid/blitz_raid_data.h"
#include "game/competitive/blitz_raid/blitz_raid_manager.h"
#include "engine/scene/world.h"
#include "game/data/definitions/game_definitions.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Schedule = ScheduledData::Schedule;

std::unique_ptr<BlitzRaidData> Raid(Schedule schedule)
{
    auto raid = std::make_unique<BlitzRaidData>();
    raid->m_DataSchedule = schedule;
    return raid;
}

TEST(BlitzRaidSchedule, TheWeekdayLookupFindsOnlySingleDayRaids)
{
    auto weekdays = Raid(Schedule::Weekdays);
    auto monday = Raid(Schedule::Monday);
    auto weekends = Raid(Schedule::Weekends);
    // The list is given plain pointers, so the raids are declared before it and outlive it.
    BlitzRaidDataMasterList list;
    list.SetDataList({weekdays.get(), monday.get(), weekends.get()});

    EXPECT_EQ(list.GetAvailableRaidData(Schedule::Monday), weekdays.get()) << "the first whose days hold Monday";
    EXPECT_EQ(list.GetAvailableRaidData(engine::DayOfWeek::Monday), monday.get()) << "exactly Monday, not Weekdays";
    EXPECT_EQ(list.GetAvailableRaidData(engine::DayOfWeek::Sunday), nullptr) << "Weekends is never a weekday's raid";
    EXPECT_EQ(list.GetAvailableRaidData(Schedule::Weekends), weekends.get());
    EXPECT_EQ(list.GetAvailableRaidDataList(Schedule::Monday),
              (std::vector<const BlitzRaidData*>{weekdays.get(), monday.get()}));
    EXPECT_EQ(list.GetAvailableRaidDataList(Schedule::None).size(), 3u) << "None matches every raid";
    // A raid must hold all the days asked for: Weekdays has Friday without Saturday, and Weekends
    // has Saturday without Friday.
    EXPECT_TRUE(list.GetAvailableRaidDataList(static_cast<Schedule>(96)).empty()) << "Friday and Saturday";

    list.SetDataList({});
    EXPECT_EQ(list.GetAvailableRaidData(engine::DayOfWeek::Monday), nullptr);
}

TEST(BlitzRaidSchedule, EveryWeekdayHasItsRaidStoredUnderItsName)
{
    engine::World world;
    const auto* list = BlitzRaidDataMasterList::Load();
    ASSERT_NE(list, nullptr);
    for (int day = 0; day < 7; ++day) {
        const auto weekday = static_cast<engine::DayOfWeek>(day);
        const auto* raid = GameDefinitions::Set().Find<BlitzRaidData>(WeekdayName(weekday));
        ASSERT_NE(raid, nullptr) << WeekdayName(weekday);
        // Days count from Sunday as 0, so Monday is 1 << 1 = 2 and Saturday is 1 << 6 = 64.
        EXPECT_EQ(static_cast<int>(raid->DataSchedule()), 1 << day);
        EXPECT_EQ(ScheduleName(raid->DataSchedule()), WeekdayName(weekday)) << "released under the name it loads by";
        ASSERT_NE(raid->LevelData(), nullptr);
        EXPECT_EQ(raid->LevelData()->LevelGameMode(), GameMode::BlitzRaid);
        EXPECT_NE(raid->BattleMapObjectRef(), nullptr);
    }
}

TEST(BlitzRaidTimer, ReadsAsMinutesAndSeconds)
{
    // Fractions are cut off, negative times read as zero and whole hours are dropped: 3725 seconds
    // are 62 minutes and 5 seconds, shown as 02:05.
    const std::pair<float, const char*> cases[] = {{60, "01:00"}, {59.5f, "00:59"}, {9, "00:09"},
                                                   {0, "00:00"},  {-3, "00:00"},    {3725, "02:05"}};
    for (auto [seconds, text] : cases)
        EXPECT_EQ(BlitzRaidManager::ToHHMM(seconds), text) << seconds;
}

} // namespace
