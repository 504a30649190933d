/*
 * Writes the current level's title into its label at start, and leaves the label alone without a
 * level.
 */
#include "game/battle_view/results/rpg_game_level_data_ui.h"

#include "engine/ui/text.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"

void RPGGameLevelDataUI::Start()
{
    const LevelData* level = RPGGameData::Instance().LevelData();
    if (levelName && level)
        levelName->SetText(level->Title());
}
