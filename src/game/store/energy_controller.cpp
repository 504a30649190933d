/*
 * Keeps the account's energy and purchased energy in step with the backend and shows or hides the
 * recharge countdown. Balances arrive by two paths: RefreshEnergyData fetches the inventory and
 * ends in OnInventory, while StoreCachedBalances reads the InventoryAPI cache and notifies the
 * enabled controllers. Both paths can announce the next recharge time to CustomIntervalEvent,
 * whose countdown comes back to UpdateEnergyTimer. When energy is found below the cap, SyncClock
 * sets the game clock and runs OnStart, and isInitialize keeps that from repeating.
 */
#include "game/store/energy_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/ui/text.h"
#include "game/backend/backend_calls.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/data_caches.h"
#include "game/backend/login_check.h"
#include "game/backend/network_methods.h"
#include "game/backend/preset_event.h"
#include "game/backend/time_manager.h"
#include "game/core/ui/currency_display_group.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/store/custom_interval_event.h"
#include "protocol/functions/store.h"

#include <boost/json.hpp>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace json = boost::json;

namespace {

// The last event links the static StoreCachedBalances, which has no instance, to the controllers
// that are enabled at the time.
struct EnergyEvents {
    backend::PresetEvent<backend::Ignore<int>, int> onTimeFluctuation;
    engine::Event<> onRefreshEnergy;
    engine::Event<> onCachedBalances;
};

engine::Static<EnergyEvents> events;

std::string EnergyId()
{
    return MasterIDManager::DefaultResources().energy.MasterId();
}

std::string PurchasedEnergyId()
{
    return MasterIDManager::DefaultResources().purchasedEnergy.MasterId();
}

int Balance(const tavorin::protocol::calls::GetInventoryResult& inventory, std::string_view code)
{
    const auto* value = inventory.VirtualCurrency.Find(code);
    // A currency the inventory does not list counts as 0, the same as an empty balance.
    return value ? static_cast<int>(*value) : 0;
}

std::optional<engine::DateTime> NextRecharge(const tavorin::protocol::calls::GetInventoryResult& inventory,
                                             std::string_view code)
{
    const auto* record = inventory.VirtualCurrencyRechargeTimes.Find(code);
    // Without a record there is no time to announce, and OnInventory then leaves the current
    // target alone.
    if (record == nullptr)
        return std::nullopt;
    return engine::DateTime::TryParse(record->RechargeTime);
}

int LocalEnergy()
{
    return RPGGameData::Instance().AccountData().GetSaveableCurrencyCurrentValue(EnergyId());
}

} // namespace

engine::Event<int>& EnergyController::OnTimeFluctuation()
{
    return events->onTimeFluctuation.Event();
}

engine::Event<>& EnergyController::OnRefreshEnergy()
{
    return events->onRefreshEnergy;
}

void EnergyController::Awake()
{
    // The cap has to be set before the refresh, because OnInventory measures the answer against
    // it.
    maxEnergy_ = RPGGameData::Instance().maxEnergyLimit;
    RefreshEnergyData();
}

void EnergyController::Start()
{
    isInitialize = false;
}

// Each handler added here is removed in OnDisable with the same object and method, so a disabled
// controller gets no ticks or balance changes. Keep the two lists matched when adding one.
void EnergyController::OnEnable()
{
    HalvernCore::TimeManagement::CustomIntervalEvent::OnUpdateCountdown().Add(this,
                                                                              &EnergyController::UpdateEnergyTimer);
    OnTimeFluctuation().Add(this, &EnergyController::AddEnergy);
    OnRefreshEnergy().Add(this, &EnergyController::RefreshEnergyData);
    Brelvik::Social::InventoryAPI::OnInventoryUpdated().Add(this, &EnergyController::OnInventorySynced);
    events->onCachedBalances.Add(this, &EnergyController::OnCachedBalances);
}

void EnergyController::OnDisable()
{
    HalvernCore::TimeManagement::CustomIntervalEvent::OnUpdateCountdown().Remove(this,
                                                                                 &EnergyController::UpdateEnergyTimer);
    OnTimeFluctuation().Remove(this, &EnergyController::AddEnergy);
    OnRefreshEnergy().Remove(this, &EnergyController::RefreshEnergyData);
    Brelvik::Social::InventoryAPI::OnInventoryUpdated().Remove(this, &EnergyController::OnInventorySynced);
    events->onCachedBalances.Remove(this, &EnergyController::OnCachedBalances);
}

void EnergyController::SetLocalBalance(const std::string& masterId, int value)
{
    auto& account = RPGGameData::Instance().AccountData();
    // An existing stack is written directly and therefore marked dirty by hand; an account without
    // one goes through AddVirtualCurrency.
    if (auto stack = account.GetSaveableCurrencyData(masterId)) {
        stack->currentValue = value;
        stack->SetDirty();
    } else {
        account.AddVirtualCurrency(masterId, value, false);
    }
}

void EnergyController::SetLocalEnergy(int backendEnergy, int cap)
{
    // Energy over the cap is split off: 130 from the backend with a cap of 100 stores 100 and
    // leaves 30 in energyAboveCap. With 80 the surplus is 0, which also clears an older one.
    SetLocalBalance(EnergyId(), std::min(backendEnergy, cap));
    RPGGameData::Instance().energyAboveCap = std::max(0, backendEnergy - cap);
}

void EnergyController::StoreCachedBalances()
{
    using Brelvik::Social::InventoryAPI;
    int cap = RPGGameData::Instance().maxEnergyLimit;
    SetLocalBalance(PurchasedEnergyId(), InventoryAPI::GetVirtualCurrency("PE"));
    SetLocalEnergy(InventoryAPI::GetVirtualCurrency("EN"), cap);
    // Raised last, so the listeners run with both new balances already in the account.
    events->onCachedBalances.Raise();
}

// A spend or a resynchronisation changed the balances without a refresh of their own: the countdown starts when
// energy falls below the cap and goes when it is full again, and the first time below the cap sets the clock.
void EnergyController::OnCachedBalances()
{
    using Brelvik::Social::InventoryAPI;
    // Both kinds of energy count together: 60 EN and 50 PE against a cap of 100 are not below it,
    // so the countdown is hidden.
    bool below = InventoryAPI::GetVirtualCurrency("EN") + InventoryAPI::GetVirtualCurrency("PE") < maxEnergy_;
    if (below)
        if (auto recharge = InventoryAPI::GetVirtualCurrencyRechargeTime("EN"))
            HalvernCore::TimeManagement::CustomIntervalEvent::OnSetNextEvent().Raise(recharge->RechargeTime);
    SetTimerShown(below);
    if (auto* header = CurrencyDisplayGroup::Instance())
        header->UpdateCurrencyDisplays();
    if (below && !isInitialize)
        SyncClock();
}

void EnergyController::RefreshEnergyData()
{
    // Read now and carried along, because OnInventory overwrites the account's energy before it
    // makes its first test.
    int localEnergy = LocalEnergy();
    HalvernCore::CloudInventoryUtility::CloudInventoryUtility::RetrieveCloudInventory(
        [self = engine::Ref<EnergyController>(this),
         localEnergy](const tavorin::protocol::calls::GetInventoryResult& inventory) {
            if (auto* live = self.Get())
                live->OnInventory(inventory, localEnergy);
        },
        [](int) { spdlog::info("InventoryEmpty"); });
}

// The first test is of the energy the account held before the fetch, the second of the server's.
void EnergyController::OnInventory(const tavorin::protocol::calls::GetInventoryResult& inventory, int localEnergy)
{
    int energy = Balance(inventory, "EN");
    int purchased = Balance(inventory, "PE");
    auto next = NextRecharge(inventory, "EN");
    spdlog::info("Energy {} : Local {} : Max {} : PurchasedEnergy {}", energy, localEnergy, maxEnergy_, purchased);
    SetLocalEnergy(energy, RPGGameData::Instance().maxEnergyLimit);
    SetLocalBalance(PurchasedEnergyId(), purchased);
    // The two tests can differ: with 90 held locally, 100 on the server, none purchased and a cap
    // of 100, the recharge time is announced but the timer stays hidden.
    if (localEnergy + purchased < maxEnergy_) {
        if (next)
            HalvernCore::TimeManagement::CustomIntervalEvent::OnSetNextEvent().Raise(*next);
        SetTimerShown(energy + purchased < maxEnergy_);
    } else {
        SetTimerShown(false);
    }
    if (auto* header = CurrencyDisplayGroup::Instance())
        header->UpdateCurrencyDisplays();
    if (isInitialize)
        return;
    // At the cap isInitialize stays false, so a later drop below it can still start the clock
    // through OnCachedBalances.
    if (energy + purchased < maxEnergy_) {
        SyncClock();
    } else {
        SetTimerShown(false);
        spdlog::info("reached max cap");
    }
}

void EnergyController::OnInventorySynced()
{
    StoreCachedBalances();
    OnCachedBalances();
}

void EnergyController::SyncClock()
{
    HalvernCore::CloudDataUtility::CloudDataUtility::GetServerTime(
        [self = engine::Ref<EnergyController>(this)](const engine::DateTime& time) {
            auto* live = self.Get();
            // Refreshes and spends overlap: the first answer sets the clock and runs OnStart.
            if (live == nullptr || live->isInitialize)
                return;
            // SyncTime comes before OnStart, so whatever that starts runs after the clock has been
            // given the server's time.
            HalvernCore::TimeManagement::TimeManager::SyncTime(time);
            live->OnStart.Invoke();
            live->isInitialize = true;
        });
}

void EnergyController::SetTimerShown(bool shown)
{
    // Switches the text component alone; its node stays as it is.
    if (auto* timer = energyTimer.Get())
        timer->SetEnabled(shown);
}

// Spends the energy of a level on the backend and reports one of three outcomes. OnSuccess(true)
// means it was spent, OnSuccess(false) that the backend answered but did not grant it, and
// OnFailure that there was no login, no result or a failed call. Callers must therefore read the
// flag and not take OnSuccess alone for a spend. Either callback may be empty.
void EnergyController::ConsumeEnergy(const std::string& levelIDKey, std::function<void(bool)> OnSuccess,
                                     std::function<void()> OnFailure)
{
    if (!backend::RequireLogin()) {
        if (OnFailure)
            OnFailure();
        return;
    }
    backend::Execute<tavorin::protocol::functions::ConsumeEnergy>(
        ConsumeEnergyRequest{levelIDKey}, true,
        [OnSuccess, OnFailure](const backend::FunctionAnswer<tavorin::protocol::functions::ConsumeEnergy>& result) {
            if (!result.Result) {
                // A missing result counts as a failure with or without an error; the error only
                // decides whether something is logged.
                if (result.Error)
                    Brelvik::Social::PlayFabExtensions::LogError(result);
                if (OnFailure)
                    OnFailure();
                return;
            }
            if (!result.Result->Success) {
                if (OnSuccess)
                    OnSuccess(false);
                return;
            }
            // The fetch is only started here, so OnSuccess(true) may run before the new balances
            // are stored. Its callback uses no instance and works even if the controller has gone
            // by then.
            Brelvik::Social::InventoryAPI::FetchInventory([] { StoreCachedBalances(); });
            if (OnSuccess)
                OnSuccess(true);
        },
        [OnFailure](const backend::BackendError& error) {
            Brelvik::Social::NetworkMethods::CheckNetworkError(error);
            if (OnFailure)
                OnFailure();
        });
}

void EnergyController::UpdateEnergyTimer(engine::TimeSpan span)
{
    // Once the recharge time has passed the seconds turn negative, and the text keeps its last
    // value.
    if (span.Seconds() < 0)
        return;
    // Both parts are padded to two digits: 4 minutes and 5 seconds read 04:05.
    if (auto* timer = energyTimer.Get())
        timer->SetText(fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds()));
}

void EnergyController::AddEnergy(int amount)
{
    // Zero and negative amounts are dropped, so this path can add energy but not take it.
    if (amount <= 0)
        return;
    // A set energyObject decides which currency is credited, with the default energy as the
    // fallback; if neither exists, nothing is added.
    const auto* currency = energyObject ? energyObject : MasterIDManager::DefaultResources().energy.Get();
    if (currency == nullptr)
        return;
    // The gain is local and is not sent to the backend from here. For the default energy, the next
    // StoreCachedBalances or OnInventory replaces it with the backend's balance.
    auto& account = RPGGameData::Instance().AccountData();
    if (auto stack = account.GetSaveableCurrencyData(currency->MasterId()))
        stack->AdjustCurrentVal(amount);
    else
        account.AddVirtualCurrency(currency->MasterId(), amount, false);
}
