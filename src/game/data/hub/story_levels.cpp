/*
 * Looks up the story level that comes after a given one by walking the region definitions in list
 * order and matching on level id. The caller gets a pointer to the definition itself and has to
 * expect null.
 */
#include "game/data/hub/story_levels.h"

#include "game/data/definitions/level_data.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"

#include <algorithm>

// The regions' definitions, not the loaded list: a battle keeps only its own region loaded.
const LevelData* StoryLevelAfter(const LevelData* played)
{
    const RegionDataMasterList* regions = RPGGameData::Instance().regionDataMasterList;
    if (!played || !regions)
        return nullptr;
    const auto& list = regions->m_DataListRefs;
    for (std::size_t r = 0; r < list.size(); ++r) {
        const RegionData* region = list[r].Get();
        if (!region)
            continue;
        const auto& levels = region->m_LevelDataList;
        // Matched by id, not by address, so another instance of the same level is still found.
        const auto at =
            std::ranges::find_if(levels, [&](const auto& level) { return level && level->Id == played->Id; });
        if (at == levels.end())
            continue;
        if (std::next(at) != levels.end())
            return std::next(at)->Get();
        // Regions without levels are passed over: with regions of 3, 0 and 2 levels, the third
        // level of the first is followed by the first level of the third.
        for (std::size_t n = r + 1; n < list.size(); ++n)
            if (const RegionData* following = list[n].Get(); following && !following->m_LevelDataList.empty())
                return following->m_LevelDataList.front().Get();
        return nullptr;
    }
    return nullptr;
}
