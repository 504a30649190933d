#include "game/shell/login_manager.h"

#include "engine/device/device_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/playfab_session_core.h"
#include "game/shell/analytics_manager.h"
#include "game/store/gacha_manager.h"
#include "game/store/playfab_store.h"

#include <spdlog/spdlog.h>
#include <utility>

using HalvernCore::HVPlayFab::GachaManager;
using HalvernCore::HVPlayFab::PlayFabStore;
using HalvernCore::Social::PlayfabSessionCore;

void LoginManager::Awake()
{
    Initialize();
    Node().SetName(OBJECT_NAME);
}

void LoginManager::Start()
{
    prefabList.clear();
    Login();
}

void LoginManager::Login()
{
    waitingForLogin = true;
    PlayfabSessionCore::OnLoginSuccess().Add(this, &LoginManager::OnLoginSucceeded);
    PlayfabSessionCore::OnLoginError().Add(this, &LoginManager::OnLoginFailed);
    const auto& device = engine::device::DeviceServices::Current();
    PlayfabSessionCore::LoginCustom(device.DeviceUniqueIdentifier(), true);
}

// One answer ends the wait: the events also carry the answers of logins that others start.
void LoginManager::OnLoginSucceeded(const backend::LoginResult& /*result*/)
{
    if (!std::exchange(waitingForLogin, false))
        return;
    LoadEssentials();
}

void LoginManager::OnLoginFailed(const backend::BackendError& error)
{
    if (std::exchange(waitingForLogin, false))
        spdlog::info("Result: {}", error.message);
}

void LoginManager::LoadEssentials()
{
    HVAnalytics::AnalyticsManager::Instance().SendGlobalEvent("PLAYER_ENTERED_MAINSCREEN");
    spdlog::info("Loading essentials. {} items.", Prefabs.size());
    auto& world = engine::World::Current();
    for (const std::string& prefab : Prefabs) {
        if (!engine::World::HasTemplate(prefab)) {
            spdlog::error("[LoginManager] no template {}", prefab);
            continue;
        }
        engine::Node& instance = world.Instantiate(prefab, &Node());
        prefabList.emplace_back(&instance);
        // Only the first of the three found on an instance is handled.
        if (auto* gacha = instance.Get<GachaManager>()) {
            gachaHandler = gacha;
            spdlog::info("Gacha Manager found? True");
        } else if (auto* inventory = instance.Get<CloudInventoryController>()) {
            inventoryHandler = inventory;
            spdlog::info("Inventory Manager found? True");
            inventory->RetrieveCloudInventory();
        } else if (auto* store = instance.Get<PlayFabStore>()) {
            storeHandler = store;
            spdlog::info("PlayFabStore Found ");
            store->LoadShop();
        }
    }
}

void LoginManager::OnDisable()
{
    PlayfabSessionCore::OnLoginSuccess().Remove(this, &LoginManager::OnLoginSucceeded);
    PlayfabSessionCore::OnLoginError().Remove(this, &LoginManager::OnLoginFailed);
}

void LoginManager::OnApplicationQuit()
{
    Dispose();
}
