/*
 * Logs in with the device identifier at startup and, after a success, instantiates the listed
 * templates and starts the managers found on them. Start calls Login, which subscribes to the
 * session's events and sends the request; the first answer ends the wait kept in waitingForLogin.
 * A success continues into LoadEssentials, while an error is just logged.
 */
#include "game/shell/login_manager.h"

#include "engine/device/device_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/backend/playfab_session_core.h"
#include "game/shell/analytics_manager.h"
#include "game/store/gacha_manager.h"
#include "game/store/inventory_handler.h"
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
    // Both listeners are added before the request is sent, so even an immediate answer is heard.
    PlayfabSessionCore::OnLoginSuccess().Add(this, &LoginManager::OnLoginSucceeded);
    PlayfabSessionCore::OnLoginError().Add(this, &LoginManager::OnLoginFailed);
    const auto& device = engine::device::DeviceServices::Current();
    PlayfabSessionCore::LoginCustom(device.DeviceUniqueIdentifier(), true);
}

// One answer ends the wait: the events also carry the answers of logins that others start.
void LoginManager::OnLoginSucceeded(const backend::LoginResult& /*result*/)
{
    // The exchange clears the flag before LoadEssentials runs, so another success raised during
    // loading returns here instead of making the essentials twice.
    if (!std::exchange(waitingForLogin, false))
        return;
    LoadEssentials();
}

void LoginManager::OnLoginFailed(const backend::BackendError& error)
{
    if (std::exchange(waitingForLogin, false))
        spdlog::info("Result: {}", error.message);
}

namespace {

// The one the run uses: an earlier essential when there is one, and then this copy goes at once, so that it
// neither hears nor answers anything.
template <class T> T* Kept(engine::Node& instance, T& made, T* live)
{
    // A null pointer means there is no live object yet, and an equal one means the accessor
    // already returns the new copy. Either way the new copy is kept.
    if (live == nullptr || live == &made)
        return &made;
    instance.SetActive(false);
    instance.Destroy();
    return live;
}

} // namespace

void LoginManager::LoadEssentials()
{
    HVAnalytics::AnalyticsManager::Instance().SendGlobalEvent("PLAYER_ENTERED_MAINSCREEN");
    spdlog::info("Loading essentials. {} items.", Prefabs.size());
    auto& world = engine::World::Current();
    for (const std::string& prefab : Prefabs) {
        // A missing template costs just its own object; the loop goes on with the rest.
        if (!engine::World::HasTemplate(prefab)) {
            spdlog::error("[LoginManager] no template {}", prefab);
            continue;
        }
        engine::Node& instance = world.Instantiate(prefab, &Node());
        // Recorded before Kept runs, so an entry may belong to a copy that is destroyed just
        // below.
        prefabList.emplace_back(&instance);
        // Only the first of the three found on an instance is handled.
        if (auto* gacha = instance.Get<GachaManager>()) {
            gachaHandler = Kept(instance, *gacha, &GachaManager::Instance());
            spdlog::info("Gacha Manager found? True");
        } else if (auto* inventory = instance.Get<InventoryHandler>()) {
            inventoryHandler = Kept(instance, *inventory, &InventoryHandler::Instance());
            spdlog::info("Inventory Manager found? True");
            // Called through the handler rather than the local pointer, because Kept may have
            // destroyed the new copy and returned the earlier one. The store below follows the
            // same rule.
            inventoryHandler->GetInventory();
        } else if (auto* store = instance.Get<PlayFabStore>()) {
            storeHandler = Kept(instance, *store, PlayFabStore::Instance());
            spdlog::info("PlayFabStore Found ");
            storeHandler->LoadShop();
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
