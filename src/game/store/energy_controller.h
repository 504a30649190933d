#pragma once

#include "engine/events/multicast.h"
#include "engine/time/date_time.h"
#include "game/backend/backend_client.h"
#include "game/core/events/serializable_event.h"
#include "game/core/utilities/singleton.h"
#include "protocol/calls/inventory.h"
#include "protocol/functions/store.h"

#include <boost/json/object.hpp>
#include <functional>
#include <string>

namespace engine::ui {
class Text;
}
class CurrencyObject;

/// Spends energy for levels on the server, mirrors the server's "EN" (recharging) and "PE" (purchased) balances
/// into the account, and shows the time to the next recharged unit as "mm:ss" while below the cap.
class EnergyController : public HalvernCore::Utilities::Singleton::Singleton<EnergyController> {
public:
    /// The argument of "ConsumeEnergy": the level's id in decimal.
    using ConsumeEnergyRequest = tavorin::protocol::functions::ConsumeEnergyArguments;

    /// The currency AddEnergy raises; the default energy when unset.
    const CurrencyObject* energyObject = nullptr;
    /// The countdown text; enabled only while the countdown runs.
    engine::Ref<engine::ui::Text> energyTimer;
    /// Runs once, after the first clock synchronisation.
    VexaEvents::SerializableEvent<> OnStart;

    /// The cap of the countdown decisions: the hub's energy limit when the controller was made.
    int maxEnergy() const { return maxEnergy_; }
    bool IsInitialized() const { return isInitialize; }

    /// Adds energy locally; nothing but its empty first handler raises it.
    static engine::Event<int>& OnTimeFluctuation();
    /// Asks every listening controller to refresh from the server.
    static engine::Event<>& OnRefreshEnergy();

    /// Spends the level's energy on the server. `OnSuccess` hears true when it was spent and false when there was
    /// too little; `OnFailure` hears that the spend did not happen at all (logged out, a failed call, no answer),
    /// so a waiting box can close and nothing starts.
    void ConsumeEnergy(const std::string& levelIDKey, std::function<void(bool)> OnSuccess,
                       std::function<void()> OnFailure = {});
    /// Refetches the inventory and mirrors both balances and the next recharge time.
    void RefreshEnergyData();
    /// Adds a positive amount to the local energy only.
    void AddEnergy(int amount);
    /// Writes "mm:ss"; a span that has passed by a whole second or more leaves the text as it is.
    void UpdateEnergyTimer(engine::TimeSpan span);

    /// Mirrors the cached inventory's balances into the account, energy capped at the hub's limit, and lets every
    /// controller show or hide its countdown for them.
    static void StoreCachedBalances();
    /// Writes a local currency balance with cloud saving off and marks it changed.
    static void SetLocalBalance(const std::string& masterId, int value);
    /// Stores the backend's energy capped in the local record and what lies above the cap in the hub.
    static void SetLocalEnergy(int backendEnergy, int cap);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInventory(const tavorin::protocol::calls::GetInventoryResult& inventory, int localEnergy);
    /// Every fetch of the inventory, whoever asked, brings the server's energy to the header and its countdown.
    void OnInventorySynced();
    /// The cached balances changed (a spend): the countdown shows while energy is below its cap.
    void OnCachedBalances();
    void SetTimerShown(bool shown);
    void SyncClock();

    int maxEnergy_ = 0;
    bool isInitialize = false;
};
