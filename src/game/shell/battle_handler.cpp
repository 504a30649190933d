#include "game/shell/battle_handler.h"

#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/social/friends_api.h"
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

void BattleHandler::OnClickArena()
{
    auto& world = engine::World::Current();
    if (world.FindScene(arenaScene) == nullptr)
        world.LoadScene(arenaScene, engine::LoadMode::Additive);
}

void BattleHandler::OnEnable()
{
    MainMenuScenePrefab::OnEnable();
    CheckIfFriendshipQuestAccessible();
}

void BattleHandler::CheckIfFriendshipQuestAccessible()
{
    using namespace Brelvik::Social::Friends;
    SetFriendshipQuestOpen(false);
    const engine::Ref<BattleHandler> self(this);
    FriendsAPI::GetFriends(FriendFetch::Accepted, [self](std::vector<FriendInfo> friends) {
        if (self)
            self->OnFriendsFetched(friends);
    });
}

void BattleHandler::OnFriendsFetched(const std::vector<Brelvik::Social::Friends::FriendInfo>& friends)
{
    if (!friends.empty())
        SetFriendshipQuestOpen(true);
}

void BattleHandler::SetFriendshipQuestOpen(bool open)
{
    if (friendshipQuestButton)
        friendshipQuestButton->SetInteractable(open);
    if (friendshipQuestLockPanel)
        friendshipQuestLockPanel->SetActive(!open);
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
    case GameMode::Arena:
        OnClickArena();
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
