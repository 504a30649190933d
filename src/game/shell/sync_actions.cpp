#include "game/shell/sync_actions.h"

#include "engine/flow/action_factory.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/player_data_controller.h"
#include "game/backend/server_time_utility.h"
#include "game/shell/startup_scene.h"
#include "game/store/playfab_store.h"

#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::Login::FlowdeckIntegration {
namespace {

template <class T> T* Named(engine::Node& owner, const std::string& path)
{
    engine::Node* node = path.empty() ? &owner : engine::World::Current().Find(path);
    return node ? node->Get<T>() : nullptr;
}

void Status(const std::string& text)
{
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
    controller->OnPlayerDataFetched.Add(this, &SyncAccountData::Fetched);
    controller->GetPlayerData();
}

void SyncAccountData::OnExit()
{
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

void RegisterSyncActions()
{
    auto& actions = engine::flow::Actions();
    actions.Add<SyncAccountData>("SyncAccountData");
    actions.Add<FetchCloudInventory>("FetchCloudInventory");
}

} // namespace Brelvik::Tavorin::Login::FlowdeckIntegration
