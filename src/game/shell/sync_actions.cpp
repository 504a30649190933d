/*
 * Three flow actions that load the account data, load the inventory and settle whether the player
 * must pick a name. The first two find a controller, subscribe to its report, start the request
 * and finish when the report comes; leaving the state unsubscribes them. The third uses no
 * controller: it asks the backend directly, and its callbacks check that the action still exists
 * and is active. RegisterSyncActions makes them known to the action factory by name.
 */
#include "game/shell/sync_actions.h"

#include "engine/flow/action_factory.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/backend/backend_calls.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/network_methods.h"
#include "game/backend/player_data_controller.h"
#include "game/backend/playfab_session_core.h"
#include "game/backend/server_time_utility.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/shell/startup_scene.h"
#include "game/social/player_name.h"
#include "game/store/playfab_store.h"
#include "protocol/calls/social.h"

#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::Login::FlowdeckIntegration {
namespace {

// Null both when no node has that path and when the node lacks a T, so callers need a single
// check.
template <class T> T* Named(engine::Node& owner, const std::string& path)
{
    engine::Node* node = path.empty() ? &owner : engine::World::Current().Find(path);
    return node ? node->Get<T>() : nullptr;
}

void Status(const std::string& text)
{
    // The status line belongs to the start scene; when that scene is not loaded the text is
    // dropped.
    if (auto* scene = StartUpScene::Current())
        scene->SetStatus(text);
}

} // namespace

void SyncAccountData::OnEnter()
{
    controller = Named<PlayerDataController>(Owner(), *playerDataController);
    if (!controller) {
        spdlog::error("SyncAccountData: no PlayerDataController at \"{}\"", *playerDataController);
        return;
    }
    Status("Loading your account ...");
    // Subscribed before the request, so a report raised during GetPlayerData itself is not missed.
    controller->OnPlayerDataFetched.Add(this, &SyncAccountData::Fetched);
    controller->GetPlayerData();
}

void SyncAccountData::OnExit()
{
    // Empty when OnEnter found no controller, in which case nothing was subscribed.
    if (controller)
        controller->OnPlayerDataFetched.Remove(this, &SyncAccountData::Fetched);
}

void FetchCloudInventory::OnEnter()
{
    controller = Named<CloudInventoryController>(Owner(), *cloudInventoryController);
    if (!controller) {
        spdlog::error("FetchCloudInventory: no CloudInventoryController at \"{}\"", *cloudInventoryController);
        return;
    }
    Status("Loading your inventory ...");
    controller->OnInventoryFetched.Add(this, &FetchCloudInventory::Fetched);
    controller->RetrieveCloudInventory();
    if (auto* store = HalvernCore::HVPlayFab::PlayFabStore::Instance())
        store->LoadShop();
    ServerTimeUtility::Instance().Try_UpdateServerTime();
}

void FetchCloudInventory::OnExit()
{
    if (controller)
        controller->OnInventoryFetched.Remove(this, &FetchCloudInventory::Fetched);
}

void CheckPlayerName::OnEnter()
{
    // Asked afresh: the copy kept since the login may predate the name a new account is given.
    engine::Ref<CheckPlayerName> self = this;
    backend::Call<tavorin::protocol::calls::GetPlayerProfile>(
        {},
        [self](const tavorin::protocol::calls::GetPlayerProfileResult& got) {
            // An answer can arrive after the state was left or the action destroyed; acting on it
            // then would finish or send an event for a state that no longer runs.
            if (self && self->Active())
                self->Decide(got.PlayerProfile.DisplayName.value_or(""));
        },
        [self](const backend::BackendError& error) {
            if (!self || !self->Active())
                return;
            spdlog::warn("the player's name could not be read: {}", error.message);
            Social::NetworkMethods::CheckNetworkError(error);
            Social::NetworkMethods::RaiseUnlessRouted(error);
        });
}

void CheckPlayerName::Decide(const std::string& displayName)
{
    using HalvernCore::Social::PlayfabSessionCore;
    const auto& entity = PlayfabSessionCore::EntityKey();
    // The given name is looked up by the entity id, with the PlayFab id standing in while the
    // entity key is empty.
    const std::string given =
        PlayfabSessionCore::GivenDisplayName(entity.Id.empty() ? PlayfabSessionCore::PlayfabId() : entity.Id);
    if (!KTR::Names::NeedsFirstName(displayName, given, RPGGameData::Instance().AccountData())) {
        Finish();
        return;
    }
    // The form speaks for itself; the line under it would still tell of the last load.
    Status("");
    SendEvent(*onNameNeeded);
}

void RegisterSyncActions()
{
    auto& actions = engine::flow::Actions();
    actions.Add<SyncAccountData>("SyncAccountData");
    actions.Add<FetchCloudInventory>("FetchCloudInventory");
    actions.Add<CheckPlayerName>("CheckPlayerName");
}

} // namespace Brelvik::Tavorin::Login::FlowdeckIntegration
