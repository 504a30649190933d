#pragma once

#include "game/backend/playfab_session_core.h"
#include "game/core/utilities/singleton.h"

#include <string>
#include <vector>

namespace HalvernCore::HVPlayFab {
class GachaManager;
class PlayFabStore;
} // namespace HalvernCore::HVPlayFab
class CloudInventoryController;

/// The early bootstrap: logs in with the device's identifier as a custom id, then makes the essential objects
/// from their templates and starts them (the recruitment manager, the inventory, which it fetches, and the
/// store, whose shop it loads). The start scene logs in through its own steps and does not use it.
class LoginManager : public HalvernCore::Utilities::Singleton::Singleton<LoginManager> {
public:
    static constexpr const char* OBJECT_NAME = "LoginManager[Singleton]";

    /// Templates of the essential objects, made in this order.
    std::vector<std::string> Prefabs;
    /// The objects made from Prefabs.
    std::vector<engine::Ref<engine::Node>> prefabList;
    engine::Ref<HalvernCore::HVPlayFab::GachaManager> gachaHandler;
    engine::Ref<CloudInventoryController> inventoryHandler;
    engine::Ref<HalvernCore::HVPlayFab::PlayFabStore> storeHandler;

    HalvernCore::HVPlayFab::GachaManager* GachaHandler() const { return gachaHandler.Get(); }
    CloudInventoryController* InventoryManager() const { return inventoryHandler.Get(); }

    void Login();
    void LoadEssentials();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    void OnLoginSucceeded(const backend::LoginResult& result);
    void OnLoginFailed(const backend::BackendError& error);

    bool waitingForLogin = false;
};
