#pragma once

#include "game/backend/playfab_session_core.h"
#include "game/core/utilities/singleton.h"
#include "game/store/gacha_manager.h"
#include "game/store/inventory_handler.h"
#include "game/store/playfab_store.h"

#include <string>
#include <vector>

/// The early bootstrap: logs in with the device's identifier as a custom id, then makes the essential objects
/// from their templates and starts them (the recruitment manager, the older inventory gateway, which it fetches,
/// and the store, whose shop it loads). The start scene logs in through its own steps and does not use it. An
/// essential the run already holds (the start scene makes the store and the recruitment manager) is not doubled:
/// the bootstrap takes the one there is and lets its own copy go.
class LoginManager : public HalvernCore::Utilities::Singleton::Singleton<LoginManager> {
public:
    static constexpr const char* OBJECT_NAME = "LoginManager[Singleton]";

    /// Templates of the essential objects, made in this order.
    std::vector<std::string> Prefabs;
    /// The objects made from Prefabs.
    std::vector<engine::Ref<engine::Node>> prefabList;
    engine::Ref<HalvernCore::HVPlayFab::GachaManager> gachaHandler;
    engine::Ref<InventoryHandler> inventoryHandler;
    engine::Ref<HalvernCore::HVPlayFab::PlayFabStore> storeHandler;

    HalvernCore::HVPlayFab::GachaManager* GachaHandler() const { return gachaHandler.Get(); }
    InventoryHandler* InventoryManager() const { return inventoryHandler.Get(); }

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
