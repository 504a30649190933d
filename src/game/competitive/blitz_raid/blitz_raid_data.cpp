/*
 * Picks the loaded raids for a day by comparing schedule bits, and turns weekdays and schedules
 * into names. Lookups by Schedule accept a raid that runs on further days too, while the lookup by
 * weekday wants that day alone. The pointers returned refer to the list's own raids.
 */
#include "game/competitive/blitz_raid/blitz_raid_data.h"

#include "engine/assets/definition_loader.h"
#include "game/data/definitions/game_definitions.h"

#include <array>
#include <boost/describe/enum_to_string.hpp>

namespace {

bool Holds(ScheduledData::Schedule schedule, ScheduledData::Schedule day)
{
    // Adding bits that are already there changes nothing: 5 | 4 is 5, so 4 is held, while 5 | 2 is
    // 7, so 2 is not.
    return (static_cast<int>(schedule) | static_cast<int>(day)) == static_cast<int>(schedule);
}

} // namespace

const BlitzRaidDataMasterList* BlitzRaidDataMasterList::Load()
{
    return GameDefinitions::Set().Find<BlitzRaidDataMasterList>(assetId);
}

const BlitzRaidData* BlitzRaidDataMasterList::GetAvailableRaidData(ScheduledData::Schedule day) const
{
    for (const BlitzRaidData* raid : DataList())
        if (Holds(raid->DataSchedule(), day))
            return raid;
    return nullptr;
}

const BlitzRaidData* BlitzRaidDataMasterList::GetAvailableRaidData(engine::DayOfWeek weekday) const
{
    // Wednesday is 3 and gives 1 << 3 = 8; a raid with the bits 8 and 16 has 24 and is passed
    // over.
    const int flag = 1 << static_cast<int>(weekday);
    for (const BlitzRaidData* raid : DataList())
        if (static_cast<int>(raid->DataSchedule()) == flag)
            return raid;
    return nullptr;
}

std::vector<const BlitzRaidData*> BlitzRaidDataMasterList::GetAvailableRaidDataList(ScheduledData::Schedule day) const
{
    std::vector<const BlitzRaidData*> found;
    for (const BlitzRaidData* raid : DataList())
        if (Holds(raid->DataSchedule(), day))
            found.push_back(raid);
    return found;
}

void BlitzRaidDataMasterList::LoadAddressableReference(const std::string& name, const engine::Trackable* owner,
                                                       OnFinish onFinish) const
{
    const std::string names[] = {name};
    LoadAddressableReferences(names, owner, std::move(onFinish));
}

void BlitzRaidDataMasterList::UnloadAdressableReference(const std::string& name) const
{
    const std::string names[] = {name};
    UnloadAddressableReferences(names);
}

std::string WeekdayName(engine::DayOfWeek weekday)
{
    static constexpr std::array<const char*, 7> names{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
    // The remainder keeps the index inside the table, so 7 gives Sunday again.
    return names[static_cast<std::size_t>(weekday) % names.size()];
}

std::string ScheduleName(ScheduledData::Schedule schedule)
{
    // A value without an enumerator, such as an unnamed mix of days, yields nullptr here and an
    // empty string below.
    const char* name = boost::describe::enum_to_string(schedule, nullptr);
    return name ? name : std::string();
}
