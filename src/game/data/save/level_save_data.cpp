/*
 * Converts a level result to and from JSON, and turns id text into a number under strict rules.
 */
#include "game/data/save/level_save_data.h"

#include "game/data/save/record_json.h"

#include <charconv>
#include <spdlog/spdlog.h>

std::optional<std::uint16_t> ParseStoredId(std::string_view text)
{
    std::uint16_t id = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), id);
    // The end pointer check refuses trailing characters: "12" gives 12, but "12a" stops early and
    // gives nothing. "65536" fails as out of range, and a sign or leading space is not accepted
    // either.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return id;
}

std::optional<std::uint16_t> LevelSaveData::LevelID() const
{
    return ParseStoredId(levelID);
}

boost::json::object LevelSaveData::ToJSON() const
{
    boost::json::object node;
    node[LEVEL_ID] = levelID;
    node[LEVEL_NAME_ID] = levelName;
    node[LEVEL_TURN_COUNT_ID] = lowestTurnCount;
    return node;
}

void LevelSaveData::InitFromJSON(std::string_view jsonString)
{
    // This must come before parsing, because the code below overwrites all three fields even when
    // the parsed object has no entries.
    if (jsonString == "null") {
        spdlog::error("[LevelSaveData] InitFromJSON Failed, string passed was 'null' ");
        return;
    }
    auto node = RecordJson::ParseObject(jsonString);
    lowestTurnCount = RecordJson::Int(node, LEVEL_TURN_COUNT_ID);
    levelID = RecordJson::Text(node, LEVEL_ID);
    levelName = RecordJson::Text(node, LEVEL_NAME_ID);
}
