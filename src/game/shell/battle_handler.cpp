/*
 * Opens the game mode screens over the main menu's battle page, either from its click handlers or
 * from Start on the way back from a battle. Start reads the stored level record and calls the same
 * handler a tap would, so both ways share one path. The blitz raid needs a second step: once its
 * scene is requested, a routine waits on the installed hooks before it opens the menu. Enabling
 * the page also renews the lock on the friendship quests.
 */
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

namespace {

// Built on the first call, so the hooks can be installed at any point of the start-up; until then
// both pointers are null.
BattleHandler::BlitzRaidHooks& BlitzRaid()
{
    static BattleHandler::BlitzRaidHooks hooks;
    return hooks;
}

} // namespace

void BattleHandler::SetBlitzRaidHooks(BlitzRaidHooks hooks)
{
    BlitzRaid() = hooks;
}

void BattleHandler::OnClickBlitzRaid()
{
    auto& world = engine::World::Current();
    if (world.FindScene(blitzRaidScene) == nullptr)
        world.LoadScene(blitzRaidScene, engine::LoadMode::Additive);
    // Runs even when the scene was already loaded, so a further tap still brings the menu up.
    blitzRaidMenu.Restart(this, ShowBlitzRaidMenuRoutine());
}

engine::Routine BattleHandler::ShowBlitzRaidMenuRoutine()
{
    // Without a menuReady hook the wait ends on its first test, and without showMenu the routine
    // then ends with nothing opened.
    co_await engine::Until([] { return BlitzRaid().menuReady == nullptr || BlitzRaid().menuReady(); });
    if (BlitzRaid().showMenu)
        BlitzRaid().showMenu();
}

void BattleHandler::OnEnable()
{
    MainMenuScenePrefab::OnEnable();
    CheckIfFriendshipQuestAccessible();
}

void BattleHandler::CheckIfFriendshipQuestAccessible()
{
    using namespace Brelvik::Social::Friends;
    // Locking first keeps the entry shut while the answer is pending, and an empty list leaves it
    // so; an entry opened on an earlier visit closes again until the new answer.
    SetFriendshipQuestOpen(false);
    // The answer can come after the page is gone, so the callback holds a reference it can test
    // instead of a bare this.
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
    // The null test has to come first. The title matches anywhere in its text, so a Story level
    // titled "Prologue 2" opens no screen.
    if (level == nullptr || level->Title().find("Prologue") != std::string::npos)
        return;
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
    case GameMode::BlitzRaid:
        // Once: the raid does not open again each time the player comes back to the page.
        RPGGameData::Instance().SetLevelData(nullptr);
        OnClickBlitzRaid();
        break;
    default:
        break;
    }
}

BattleHandlerSingleton* BattleHandlerSingleton::Instance()
{
    return _Instance->Get();
}

void BattleHandlerSingleton::Awake()
{
    *_Instance = this;
}

void BattleHandlerSingleton::OnDestroy()
{
    // If a newer instance has already registered itself in Awake, the old one's destruction must
    // not clear that entry.
    if (_Instance->Get() == this)
        *_Instance = nullptr;
}

void BattleHandlerSingleton::SetRaycasterEnabled(bool on)
{
    if (battleHandlerGraphicRaycaster)
        battleHandlerGraphicRaycaster->SetBlocksRaycasts(on);
}
