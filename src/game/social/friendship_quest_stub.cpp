/*
 * Keeps one quest stub alive between scenes and ties it to battle events. The live stub and both
 * events sit in static state, so callers reach them without holding the stub. Awake claims the
 * single place, OnEnable listens for the won mission and for leaving the result screen, and
 * OnDestroy frees the place. CreateStub must fill in Details before EnterRaid or ExitRaid, as both
 * send its creator id.
 */
#include "game/social/friendship_quest_stub.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/backend/inventory_methods.h"
#include "game/backend/preset_event.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle_view/results/rpg_mission_result_canvas_manager.h"

#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::FriendshipQuest {

namespace {

// Kept apart from the component so that listeners can subscribe before a stub exists and stay
// subscribed after one is destroyed.
struct StubState {
    engine::Ref<FriendshipQuestStub> current;
    backend::PresetEvent<backend::Ignore<>> onEntered;
    backend::PresetEvent<backend::Ignore<>> onExited;
};

engine::Static<StubState> state;

} // namespace

FriendshipQuestStub* FriendshipQuestStub::Instance()
{
    return state->current.Get();
}

FriendshipQuestStub& FriendshipQuestStub::CreateStub(const FriendshipQuestDetails& details)
{
    FriendshipQuestStub* stub = Instance();
    if (stub == nullptr)
        stub = &engine::World::Current().CreateNode(nodeName).Add<FriendshipQuestStub>();
    // A stub that is already live is reused: its quest and raid id are overwritten, while
    // raidResult keeps its earlier value.
    stub->Details = details;
    stub->RaidId = details.creatorId;
    return *stub;
}

engine::Event<>& FriendshipQuestStub::OnEntered()
{
    return state->onEntered.Event();
}

engine::Event<>& FriendshipQuestStub::OnExited()
{
    return state->onExited.Event();
}

void FriendshipQuestStub::Awake()
{
    // A second stub removes its own node and returns before touching the shared state, so the
    // first one stays current.
    if (Instance() != nullptr && Instance() != this) {
        Node().Destroy();
        return;
    }
    state->current = this;
    engine::World::Current().DontDestroyOnLoad(Node());
}

void FriendshipQuestStub::OnEnable()
{
    RPGGameManager::OnMissionTypeFinishedSuccessfully().Add(this, &FriendshipQuestStub::ExitRaid);
    RPGMissionResultCanvasManager::onExitMission->Add(this, &FriendshipQuestStub::CloseStub);
}

void FriendshipQuestStub::OnDisable()
{
    RPGGameManager::OnMissionTypeFinishedSuccessfully().Remove(this, &FriendshipQuestStub::ExitRaid);
    RPGMissionResultCanvasManager::onExitMission->Remove(this, &FriendshipQuestStub::CloseStub);
}

void FriendshipQuestStub::OnDestroy()
{
    // A duplicate dropped in Awake also ends here; without this test it would clear the place of
    // the stub still in use.
    if (state->current.Get() == this)
        state->current = nullptr;
}

void FriendshipQuestStub::EnterRaid()
{
    Social::Friends::Raid::FriendsRaidAPI::EnterRaid(
        Details.creatorId, [](const backend::ExecuteFunctionResult&) { spdlog::info("raid entered"); });
    OnEntered().Raise();
}

void FriendshipQuestStub::ExitRaid(GameMode gameMode)
{
    // The event fires for other modes too; those must neither add a point nor trigger the material
    // sync.
    if (gameMode != GameMode::FriendQuest)
        return;
    OnExited().Raise();
    Social::Friends::Raid::FriendsRaidAPI::ExitRaid(Details.creatorId, raidResult, {});
    InventoryMethods::SyncMaterials([] {});
}

void FriendshipQuestStub::CloseStub()
{
    Node().Destroy();
}

} // namespace Brelvik::Tavorin::FriendshipQuest
