/*
 * Compares the local dungeon schedule with the backend's title data and adds a problem for each
 * difference it finds. Entries are paired by their position in the two lists, so a dungeon that is
 * merely out of order shows up as several differing fields. Nothing is corrected or thrown here:
 * the caller reads the outcome from the problems it passed in.
 */
#include "game/world_map/dungeons/dungeon_schedule_check.h"

#include "engine/assets/content.h"
#include "engine/assets/definition_loader.h"
#include "engine/assets/json.h"
#include "game/world_map/dungeons/dungeon_data.h"

#include <cstddef>
#include <cstdint>
#include <fmt/format.h>
#include <string>
#include <string_view>

namespace {

namespace json = engine::json;

constexpr std::string_view titleFile = "title/dungeons.json";

/// What a pass costs in the backend's week, by the pass currency's name; 1 when it is not listed.
std::int64_t PassCost(const json::value& week, std::string_view keyObject)
{
    // The first pass with a matching name decides. One that matches but has no readable KeyCost
    // costs 1 as well.
    if (const auto* passes = json::Find(week, "Passes"); passes && passes->is_array())
        for (const auto& pass : passes->get_array())
            if (json::String(pass, "KeyObject") == keyObject)
                return json::GetInt64(json::Find(pass, "KeyCost")).value_or(1);
    return 1;
}

} // namespace

void CheckDungeonSchedule(const game::ContentSource& content, game::ContentProblems& problems)
{
    std::string error;
    const auto text = engine::assets::ReadTextFile(content.root / titleFile, error);
    const auto* schedule = content.definitions.Find<DungeonScheduleObject>(DungeonScheduleObject::assetId);
    if (!text || !schedule)
        return; // the title data's own check and the definitions' loader say what is missing
    const auto parsed = json::Parse(*text);
    const auto* dungeons = json::Find(parsed.result, "Dungeons");
    if (!parsed || !dungeons || !dungeons->is_array())
        return;
    const auto& week = dungeons->get_array();
    const std::string file = fmt::format("definitions/{}", schedule->SourceFile());
    // A difference in length is one problem of its own, and the shared positions are still
    // compared: with 7 local entries against 6, positions 0 to 5 are checked.
    if (schedule->_scheduleEntries.size() != week.size())
        problems.Add(file, fmt::format("{}._scheduleEntries", DungeonScheduleObject::assetId),
                     fmt::format("lists {} dungeons where {} lists {}", schedule->_scheduleEntries.size(), titleFile,
                                 week.size()));
    for (std::size_t i = 0; i < schedule->_scheduleEntries.size() && i < week.size(); ++i) {
        // An unresolved entry is skipped without shifting the others, because the index moves on
        // in both lists.
        const auto* entry = schedule->_scheduleEntries[i].Get();
        if (!entry)
            continue;
        const DungeonData& local = entry->dungeonData;
        const json::value& backend = week[i];
        // Without an Easy difficulty this is null, and the level and reward below are then
        // expected to be empty.
        const json::value* easy = json::Find(json::Find(backend, "Difficulties"), "Easy");
        // Generic because the fields are strings, enums and numbers. The message names the field
        // and the backend's position, not the two values.
        const auto differs = [&](std::string_view field, const auto& mine, const auto& theirs) {
            if (mine != theirs)
                problems.Add(fmt::format("definitions/{}", entry->SourceFile()),
                             fmt::format("{}.dungeonData.{}", entry->MasterId(), field),
                             fmt::format("differs from Dungeons[{}] of {}", i, titleFile));
        };
        differs("dungeonID", local.dungeonID, json::String(backend, "DungeonID"));
        differs("dungeonName", local.dungeonName, json::String(backend, "DungeonName"));
        differs("dungeonType", local.dungeonType, DungeonData::ParseType(json::String(backend, "DungeonType")));
        differs("schedule", local.schedule, DungeonData::ParseSchedule(json::String(backend, "Schedule")));
        differs("keyObjectID", local.keyObjectID, json::String(backend, "KeyObject"));
        // The cost is looked up by the local pass name, so a local pass the backend doesn't list
        // is expected to cost 1.
        differs("keyCost", static_cast<std::int64_t>(local.keyCost), PassCost(parsed.result, local.keyObjectID));
        differs("levelDataID", local.levelDataID, easy ? json::String(*easy, "LevelData") : std::string());
        differs("rewardID", local.rewardID, easy ? json::String(*easy, "RewardID") : std::string());
    }
}
