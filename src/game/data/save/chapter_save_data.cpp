/*
 * Counts and finds cleared levels in a fixed list of level records, and stores that list under
 * numbered keys. Reading never resizes the list, so it must hold its records before InitFromJSON
 * runs. Null slots count as not cleared.
 */
#include "game/data/save/chapter_save_data.h"

#include "game/data/save/record_json.h"

#include <algorithm>
#include <boost/json/object.hpp>

std::shared_ptr<LevelSaveData> ChapterSaveData::GetLevelSaveDataByIndex(int index) const
{
    if (index < 0 || index >= totalLevels())
        return nullptr;
    return levelData[static_cast<std::size_t>(index)];
}

int ChapterSaveData::totalLevelsCleared() const
{
    return static_cast<int>(
        std::ranges::count_if(levelData, [](const auto& level) { return level && level->IsLevelComplete(); }));
}

int ChapterSaveData::highestLevelCleared() const
{
    // A gap decides the result: with records 0 and 2 cleared and 1 not, this returns 1.
    for (int i = 0; i < totalLevels(); ++i) {
        const auto& level = levelData[static_cast<std::size_t>(i)];
        if (!level || !level->IsLevelComplete())
            return i;
    }
    return 0;
}

boost::json::object ChapterSaveData::ToJSON() const
{
    boost::json::object node;
    node[chapterIDKey] = chapterID;
    // A null slot still writes an empty object, which keeps each later level at its own position
    // when read back.
    for (std::size_t i = 0; i < levelData.size(); ++i)
        node[RecordJson::Key(levelListKey, "_", i)] = levelData[i] ? levelData[i]->ToJSON() : boost::json::object();
    return node;
}

void ChapterSaveData::InitFromJSON(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    chapterID = RecordJson::ConvertText(node, chapterIDKey).value_or(std::string());
    for (std::size_t i = 0; i < levelData.size(); ++i)
        if (levelData[i])
            levelData[i]->InitFromJSON(RecordJson::NodeText(node, RecordJson::Key(levelListKey, "_", i)));
}
