/*
 * Polls two keys each frame while the developer tools are enabled, one to move the campaign on and
 * reload the battle scene, the other to open the options panel.
 */
#include "game/devtools/battle_shortcuts.h"

#include "engine/input/input_state.h"
#include "engine/scene/world.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/devtools/debug_options_panel.h"
#include "game/devtools/developer_tools.h"
#include "game/shell/scene_transition.h"

void BattleShortcuts::SkipToNextLevel()
{
    const RPGGameManager* battle = RPGGameManager::Instance();
    // Without a running battle the level is scored with 0 turn cycles.
    const int turns = battle ? battle->TurnManager().totalTurnCycles : 0;
    // The scene is loaded only when the move succeeds; otherwise the current one stays.
    if (RPGGameData::Instance().MoveToNextLevelDebug(turns))
        SceneTransition::LoadScene(battleScene, engine::LoadMode::Single, 0.5f);
}

void BattleShortcuts::Update()
{
    if (!DeveloperTools::Enabled())
        return;
    if (engine::Input().GetKeyDown(engine::Key::N))
        SkipToNextLevel();
    if (engine::Input().GetKeyDown(engine::Key::G))
        DebugOptionsPanel::Open();
}
