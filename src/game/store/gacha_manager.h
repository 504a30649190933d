#pragma once

#include "engine/events/multicast.h"
#include "game/backend/backend_client.h"
#include "game/backend/level_rewards_utility.h"
#include "game/core/utilities/singleton.h"
#include "game/store/server_purchase_results.h"

#include <string>

namespace HalvernCore::HVPlayFab {

/// Relays recruitment results to the screens that listen, and opens owned containers on the backend. The
/// start-up scene makes it; it lives for the whole run.
class GachaManager : public HalvernCore::Utilities::Singleton::Singleton<GachaManager> {
public:
    using ContainerResult = Feature::LevelRewards::Models::Result::UnlockContainerItemResult;

    /// Whether a manager has registered (the start-up scene makes one only then).
    static bool Exists() { return s_Instance->Get() != nullptr; }

    /// A recruitment succeeded; raised before OnPurchaseGachaItem.
    static engine::Event<const HalvernCore::Models::Result::PurchaseGacha&>& OpenPackResultListener();
    /// A recruitment or a container opening failed.
    static engine::Event<const backend::BackendError&>& OpenPackResultFailed();
    /// The item id a successful recruitment was made with (the ticket's id for a ticket pull).
    static engine::Event<const std::string&>& OnPurchaseGachaItem();
    /// A container opened.
    static engine::Event<const ContainerResult&>& OnContainerOpenSuccess();

    /// Asks the backend to open one owned container of that item id. Only the listeners present now hear the
    /// answer. Logged out, OpenPackResultFailed hears "User Not Logged In!" at once.
    static void OpenContainer(const std::string& itemContainerId);
    /// Raises OpenPackResultListener with a recruitment result.
    static void PackResult(const HalvernCore::Models::Result::PurchaseGacha& result);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    void LogPurchase(const std::string& itemId);
    void LogPackOpened(const HalvernCore::Models::Result::PurchaseGacha& result);
    void RouteFailure(const backend::BackendError& error);
};

} // namespace HalvernCore::HVPlayFab
