#include "service/functions/world_map/title_content.h"

#include "service/content/title_reader.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <string>

namespace tavorin::service::functions {

namespace {

/// The mask of a schedule text: tokens joined by bare commas; unknown tokens are a content error.
int ScheduleMask(const TitleReader& reader, const std::string& key, const std::string& text)
{
    static const std::map<std::string, int, std::less<>> tokens = {
        {"Sunday", 1},  {"Monday", 2},    {"Tuesday", 4},   {"Wednesday", 8}, {"Thursday", 16},
        {"Friday", 32}, {"Saturday", 64}, {"Weekdays", 62}, {"Weekends", 65}, {"All", 127}};
    int mask = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = std::min(text.find(',', start), text.size());
        auto found = tokens.find(std::string_view(text).substr(start, end - start));
        if (found == tokens.end())
            reader.Fail(key, fmt::format("unknown day in \"{}\"", text));
        mask |= found->second;
        start = end + 1;
    }
    return mask;
}

void LoadDungeons(TitleContent& content, const std::filesystem::path& folder)
{
    TitleReader reader(folder / "dungeons.json");
    auto root = reader.Root();
    reader.Only(root, "", {"Passes", "Dungeons"});
    const auto& passes = reader.Need(root, "", "Passes");
    if (!passes.is_array())
        reader.Fail("Passes", "must be a list");
    for (std::size_t i = 0; i < passes.get_array().size(); ++i) {
        std::string at = fmt::format("Passes[{}]", i);
        auto entry = reader.Object(passes.get_array()[i], at);
        reader.Only(entry, at, {"KeyObject", "KeyCost"});
        DungeonPass pass{reader.Text(entry, at, "KeyObject"), "", reader.Integer(entry, at, "KeyCost", 1, 1)};
        auto currency = std::ranges::find(content.currencies, pass.keyObject, &Currency::name);
        if (currency == content.currencies.end())
            reader.Fail(at + ".KeyObject", "names no currency");
        pass.code = currency->code;
        content.passes.push_back(std::move(pass));
    }
    const auto& dungeons = reader.Need(root, "", "Dungeons");
    if (!dungeons.is_array())
        reader.Fail("Dungeons", "must be a list");
    for (std::size_t i = 0; i < dungeons.get_array().size(); ++i) {
        std::string at = fmt::format("Dungeons[{}]", i);
        auto entry = reader.Object(dungeons.get_array()[i], at);
        reader.Only(entry, at,
                    {"DungeonID", "DungeonType", "DungeonName", "KeyObject", "Description", "Schedule", "ShowSchedule",
                     "ShowEnemyIntel", "LootShowType", "Difficulties"});
        Dungeon dungeon;
        dungeon.dungeonId = reader.Text(entry, at, "DungeonID");
        dungeon.dungeonType = reader.Text(entry, at, "DungeonType");
        if (dungeon.dungeonType != "Affinity" && dungeon.dungeonType != "RuridozoRush" && dungeon.dungeonType != "Exp")
            reader.Fail(at + ".DungeonType", "must be Affinity, RuridozoRush or Exp");
        dungeon.dungeonName = reader.Text(entry, at, "DungeonName");
        dungeon.keyObject = reader.Text(entry, at, "KeyObject");
        if (content.Pass(dungeon.keyObject) == nullptr)
            reader.Fail(at + ".KeyObject", "names no pass");
        dungeon.description = reader.Text(entry, at, "Description");
        dungeon.scheduleText = reader.Text(entry, at, "Schedule");
        dungeon.schedule = ScheduleMask(reader, at + ".Schedule", dungeon.scheduleText);
        dungeon.showSchedule = reader.Bool(entry, at, "ShowSchedule", true);
        dungeon.showEnemyIntel = reader.Bool(entry, at, "ShowEnemyIntel", true);
        dungeon.lootShowType = reader.Text(entry, at, "LootShowType");
        auto levels = reader.Object(reader.Need(entry, at, "Difficulties"), at + ".Difficulties");
        for (std::string_view difficulty : {"Easy", "Normal", "Hard", "Extreme"}) {
            std::string where = at + ".Difficulties." + std::string(difficulty);
            auto record = reader.Object(reader.Need(levels, at + ".Difficulties", difficulty), where);
            reader.Only(record, where, {"LevelData", "RewardID"});
            DungeonRecord level{reader.Text(record, where, "LevelData"), reader.Text(record, where, "RewardID")};
            if (content.Bundle(level.rewardId) == nullptr)
                reader.Fail(where + ".RewardID", "no such bundle " + level.rewardId);
            dungeon.difficulties[std::string(difficulty)] = std::move(level);
        }
        content.dungeons.push_back(std::move(dungeon));
    }
    for (std::string_view type : {"RuridozoRush", "Exp"})
        if (std::ranges::find(content.dungeons, type, &Dungeon::dungeonType) == content.dungeons.end())
            reader.Fail("Dungeons", fmt::format("needs a dungeon of type {}: the game always lists one", type));
}

} // namespace

void LoadWorldMapTitle(TitleContent& content, const TitleSource& title)
{
    LoadDungeons(content, title.folder);
}

} // namespace tavorin::service::functions
