#include "game/shell/battle_handler.h"

#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/social/friendship_quest_details.h"

void BattleHandler::OnClickStory()
{
    auto& world = engine::World::Current();
    if (world.FindScene(levelSelectScene) == nullptr)
        world.LoadScene(levelSelectScene, engine::LoadMode::Additive);
}

void BattleHandler::OnClickDungeon()
{
    auto& world = engine::World::Current();
    if (world.FindScene(dungeonsScene) == nullptr)
        world.LoadScene(dungeonsScene, engine::LoadMode::Additive);
}

void BattleHandler::OnClickFriendshipQuest()
{
    Brelvik::Tavorin::FriendshipQuest::FriendshipQuestAPI::ShowScreen();
}

void BattleHandler::Start()
{
    const LevelData* level = RPGGameData::Instance().LevelData();
    if (level == nullptr || level->Title().find("Prologue") != std::string::npos)
        return;
    // The other modes' screens reopen here as they join the menu.
    switch (level->LevelGameMode()) {
    case GameMode::Story:
        OnClickStory();
        break;
    case GameMode::DailyMission_Exp:
    case GameMode::DailyMission_Ruridozo:
    case GameMode::DailyMission_Affinty:
        OnClickDailyMission();
        break;
    case GameMode::FriendQuest:
        OnClickFriendshipQuest();
        break;
    default:
        break;
    }
}

namespace {

engine::Static<engine::Ref<BattleHandlerSingleton>> battlePage;

} // namespace

BattleHandlerSingleton* BattleHandlerSingleton::Instance()
{
    return battlePage->Get();
}

void BattleHandlerSingleton::Awake()
{
    *battlePage = this;
}

void BattleHandlerSingleton::OnDestroy()
{
    if (battlePage->Get() == this)
        *battlePage = nullptr;
}

void BattleHandlerSingleton::SetRaycasterEnabled(bool on)
{
    if (battleHandlerGraphicRaycaster)
        battleHandlerGraphicRaycaster->SetBlocksRaycasts(on);
}
