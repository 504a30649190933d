/*
 * Fills content.dungeons and content.passes from two sources that must agree: the definitions give
 * the week, each dungeon's details and its Easy level, while dungeons.json gives the three harder
 * levels. LoadDungeons builds one Dungeon per schedule entry with the small helpers, then checks
 * the finished list as a whole. Faults in a definition go through definitions.Fail and faults in
 * the file through reader.Fail, so the message points at the right source. The currencies and
 * bundles in content must be loaded before this runs, since passes and rewards are checked against
 * them.
 */
#include "service/functions/world_map/title_content.h"

#include "service/content/definitions.h"
#include "service/content/title_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fmt/format.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tavorin::service::functions {

namespace {

/// A week mask (Sunday 1 to Saturday 64) as the dungeon records spell it: "All", "Weekdays", "Weekends", or the
/// days from Monday to Sunday joined by bare commas.
std::string ScheduleText(int mask)
{
    if (mask == 127)
        return "All";
    // Monday to Friday is 2 + 4 + 8 + 16 + 32 = 62, and the weekend below is Sunday 1 + Saturday
    // 64 = 65.
    if (mask == 62)
        return "Weekdays";
    if (mask == 65)
        return "Weekends";
    // Sunday stands last although its bit is the lowest, because the text follows this table's
    // order: mask 3 gives "Monday,Sunday".
    static constexpr std::array<std::pair<int, std::string_view>, 7> days = {{{2, "Monday"},
                                                                              {4, "Tuesday"},
                                                                              {8, "Wednesday"},
                                                                              {16, "Thursday"},
                                                                              {32, "Friday"},
                                                                              {64, "Saturday"},
                                                                              {1, "Sunday"}}};
    std::string text;
    // The comma goes in only once a day has been written, so mask 10 (2 + 8) gives
    // "Monday,Wednesday" with no comma at either end.
    for (const auto& [bit, name] : days)
        if ((mask & bit) != 0)
            text += (text.empty() ? "" : ",") + std::string(name);
    return text;
}

/// The game's dungeon types by the names the dungeon records send.
std::string DungeonType(const Definitions& definitions, const std::string& id, const std::string& type)
{
    if (type == "Afinity")
        return "Affinity";
    if (type == "GoldRush")
        return "RuridozoRush";
    if (type == "Exp")
        return "Exp";
    definitions.Fail(id, "dungeonData.dungeonType", "must be Afinity, GoldRush or Exp");
}

/// The text at dungeonData.`field` of a dungeon definition, or `fallback` where the definition leaves it out.
std::string DungeonText(const Definitions& definitions, const std::string& id, std::string_view field,
                        std::optional<std::string_view> fallback = std::nullopt)
{
    const std::string path = "dungeonData." + std::string(field);
    const auto* value = definitions.At(id, path);
    // The fallback covers only a missing value; one of the wrong type still fails below. An empty
    // fallback counts as given, because the optional is tested and not its text.
    if (value == nullptr && fallback)
        return std::string(*fallback);
    if (value == nullptr || !value->is_string())
        definitions.Fail(id, path, value ? "must be text" : "missing");
    return std::string(value->get_string());
}

// A flag the definition leaves out counts as true, so a dungeon has to say false to hide
// something.
bool DungeonFlag(const Definitions& definitions, const std::string& id, std::string_view field)
{
    const std::string path = "dungeonData." + std::string(field);
    const auto* value = definitions.At(id, path);
    if (value != nullptr && !value->is_bool())
        definitions.Fail(id, path, "must be true or false");
    return value == nullptr || value->get_bool();
}

/// The pass a dungeon asks for: one cost per pass, the same in every dungeon that takes it.
void AddPass(TitleContent& content, const Definitions& definitions, const std::string& id, const Dungeon& dungeon)
{
    const std::int64_t cost = definitions.Integer(id, "dungeonData.keyCost", 1);
    // The first dungeon to name a pass adds it and later ones only compare: if the first asks 2
    // and another asks 3, loading fails on the second.
    if (const auto* known = content.Pass(dungeon.keyObject)) {
        if (known->keyCost != cost)
            definitions.Fail(id, "dungeonData.keyCost",
                             fmt::format("differs from {} that another dungeon asks: a pass costs the same everywhere",
                                         known->keyCost));
        return;
    }
    // Dungeons name the currency, but the pass also keeps its code, so the currency has to be
    // known here.
    const auto currency = std::ranges::find(content.currencies, dungeon.keyObject, &Currency::name);
    if (currency == content.currencies.end())
        definitions.Fail(id, "dungeonData.keyObjectID", "names no currency");
    content.passes.push_back({dungeon.keyObject, currency->code, cost});
}

/// The dungeons are the game's week (the DungeonSchedule definition and the dungeons it lists, with each one's
/// easy level and reward); content/title/dungeons.json adds the levels and rewards of the harder difficulties.
void LoadDungeons(TitleContent& content, const std::filesystem::path& folder, const Definitions& definitions)
{
    TitleReader reader(folder / "dungeons.json");
    auto root = reader.Root();
    reader.Only(root, "", {"Dungeons"});
    const auto harder = reader.Object(reader.Need(root, "", "Dungeons"), "Dungeons");
    constexpr std::string_view week = "DungeonSchedule";
    const auto& entries = definitions.List(week, "_scheduleEntries");
    // The index is kept for the fault messages, which name the position in the schedule.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].is_string())
            definitions.Fail(week, fmt::format("_scheduleEntries.{}", i), "must name a dungeon");
        const std::string id(entries[i].get_string());
        Dungeon dungeon;
        dungeon.dungeonId = DungeonText(definitions, id, "dungeonID");
        dungeon.dungeonType = DungeonType(definitions, id, DungeonText(definitions, id, "dungeonType", "Afinity"));
        dungeon.dungeonName = DungeonText(definitions, id, "dungeonName", "");
        dungeon.keyObject = DungeonText(definitions, id, "keyObjectID");
        dungeon.description = DungeonText(definitions, id, "description", "");
        const auto mask = definitions.Integer(id, "dungeonData.schedule", 1);
        // All seven day bits add up to 127, so anything above holds a bit that is no day. The
        // check comes before the cast to int, which could otherwise cut a large value down.
        if (mask > 127)
            definitions.Fail(id, "dungeonData.schedule", "must join day bits from Sunday 1 to Saturday 64");
        dungeon.schedule = static_cast<int>(mask);
        dungeon.scheduleText = ScheduleText(dungeon.schedule);
        dungeon.showSchedule = DungeonFlag(definitions, id, "showSchedule");
        dungeon.showEnemyIntel = DungeonFlag(definitions, id, "showEnemyIntel");
        dungeon.lootShowType = DungeonText(definitions, id, "lootShowType", "GuaranteedDrop");
        // AddPass reads dungeon.keyObject, so it must follow the line that sets it.
        AddPass(content, definitions, id, dungeon);
        DungeonRecord easy{DungeonText(definitions, id, "levelDataID"), DungeonText(definitions, id, "rewardID")};
        if (content.Bundle(easy.rewardId) == nullptr)
            definitions.Fail(id, "dungeonData.rewardID", "no such bundle " + easy.rewardId);
        dungeon.difficulties["Easy"] = std::move(easy);
        // The file is keyed by the dungeonID text inside the definition, not by the definition's
        // own id from the schedule.
        const std::string at = "Dungeons." + dungeon.dungeonId;
        auto levels = reader.Object(reader.Need(harder, "Dungeons", dungeon.dungeonId), at);
        reader.Only(levels, at, {"Normal", "Hard", "Extreme"});
        // Each harder difficulty is needed for each dungeon, so together with Easy a loaded
        // dungeon has four.
        for (std::string_view difficulty : {"Normal", "Hard", "Extreme"}) {
            std::string where = at + "." + std::string(difficulty);
            auto record = reader.Object(reader.Need(levels, at, difficulty), where);
            reader.Only(record, where, {"LevelData", "RewardID"});
            DungeonRecord level{reader.Text(record, where, "LevelData"), reader.Text(record, where, "RewardID")};
            if (content.Bundle(level.rewardId) == nullptr)
                reader.Fail(where + ".RewardID", "no such bundle " + level.rewardId);
            dungeon.difficulties[std::string(difficulty)] = std::move(level);
        }
        // Compares dungeonID texts, so two different definitions that share one are caught as well
        // as an entry listed twice.
        if (std::ranges::find(content.dungeons, dungeon.dungeonId, &Dungeon::dungeonId) != content.dungeons.end())
            definitions.Fail(week, fmt::format("_scheduleEntries.{}", i), "repeats " + dungeon.dungeonId);
        content.dungeons.push_back(std::move(dungeon));
    }
    // The loop above proves that each dungeon of the week has an entry in the file; this is the
    // other direction, and catches entries left over for a dungeon that is not scheduled. It needs
    // the complete list.
    for (const auto& entry : harder)
        if (std::ranges::find(content.dungeons, std::string_view(entry.key()), &Dungeon::dungeonId) ==
            content.dungeons.end())
            reader.Fail("Dungeons." + std::string(entry.key()), "is no dungeon of the week");
    // These are the translated names, so the first stands for GoldRush in the definitions. No
    // Affinity dungeon is required.
    for (std::string_view type : {"RuridozoRush", "Exp"})
        if (std::ranges::find(content.dungeons, type, &Dungeon::dungeonType) == content.dungeons.end())
            definitions.Fail(week, "_scheduleEntries",
                             fmt::format("needs a dungeon of type {}: the game always lists one", type));
}

} // namespace

void LoadWorldMapTitle(TitleContent& content, const TitleSource& title)
{
    title.Read([&] { LoadDungeons(content, title.folder, title.definitions); });
}

} // namespace tavorin::service::functions
