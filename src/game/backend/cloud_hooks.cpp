/*
 * Fills the callable slots of the two shared record objects, `InventoryCloud` and
 * `PlayerDataCloud`, with functions that forward to the static gateways. The inventory slots
 * report success at most, while the player-data slots report both outcomes. Statistics are sent
 * with a direct protocol call instead, so that path does its own login check and error routing.
 */
#include "game/backend/cloud_hooks.h"

#include "game/backend/backend_calls.h"
#include "game/backend/backend_client.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/login_check.h"
#include "game/backend/virtual_currency_codes.h"
#include "game/data/save/inventory_cloud.h"
#include "game/data/save/player_data_cloud.h"
#include "protocol/calls/statistics.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace backend {

namespace {

namespace json = boost::json;
using HalvernCore::CloudDataUtility::CloudDataUtility;
using HalvernCore::CloudInventoryUtility::CloudInventoryUtility;
using namespace HalvernCore::Models::Response;

// The records hand over answer callbacks that may be empty; an empty one is simply not run.
template <typename Callback> void RunIfSet(const Callback& callback)
{
    if (callback)
        callback();
}

void UpdateStatistic(const std::string& statistic, int value, PlayerDataCloud::Callback onSuccess,
                     PlayerDataCloud::Callback onFail)
{
    // While logged out neither callback runs, so a caller must not wait for one of them.
    if (!backend::RequireLogin())
        return;
    Call<tavorin::protocol::calls::UpdateStatistics>(
        {{{statistic, value}}},
        [onSuccess = std::move(onSuccess)](const tavorin::protocol::Nothing&) { RunIfSet(onSuccess); },
        [onFail = std::move(onFail)](const BackendError& error) {
            // This call does not pass through a gateway method, so the shared error routing is run
            // here, before the caller hears of the failure.
            CloudDataUtility::OnError(error);
            RunIfSet(onFail);
        });
}

/// The backend names a currency by its two-letter code; the records name it by master id.
std::string CurrencyCode(const std::string& masterID)
{
    // An id without a known code is passed on unchanged.
    return VirtualCurrencyToKeyChecker(masterID).value_or(masterID);
}

} // namespace

void InstallCloudHooks()
{
    auto& inventory = *InventoryCloud::instance;
    // The items in the answer are dropped, so the records learn nothing from this hook.
    inventory.AddItems = [](const std::vector<std::string>& itemIds) {
        CloudInventoryUtility::AddItem(itemIds, [](const CloudInventoryUtility::Items&) {});
    };
    // `done` runs on a successful answer only; no failure handler is handed over, and the same
    // holds for both currency hooks.
    inventory.RemoveItem = [](const std::string& itemInstanceId, int quantity, InventoryCloud::Done done) {
        CloudInventoryUtility::RemoveItem(itemInstanceId, quantity,
                                          [done = std::move(done)](const ModifyItem&) { RunIfSet(done); });
    };
    inventory.AddCurrency = [](const std::string& masterID, int amount, InventoryCloud::Done done) {
        CloudInventoryUtility::AddCurrency(CurrencyCode(masterID), amount,
                                           [done = std::move(done)](const Currency&) { RunIfSet(done); });
    };
    inventory.RemoveCurrency = [](const std::string& masterID, int amount, InventoryCloud::Done done) {
        CloudInventoryUtility::RemoveCurrency(CurrencyCode(masterID), amount,
                                              [done = std::move(done)](const Currency&) { RunIfSet(done); });
    };

    auto& playerData = *PlayerDataCloud::instance;
    playerData.SaveCloud = [](const std::string& key, const std::string& text, PlayerDataCloud::Callback onSuccess,
                              PlayerDataCloud::Callback onFail) {
        // The record passes key then text, the gateway takes text then key. Both are strings, so a
        // swap would still compile and would store the key as data. The gateway routes the error
        // itself, hence `onFail` needs no `OnError` here.
        CloudDataUtility::SaveCloud(
            text, key, [onSuccess = std::move(onSuccess)] { RunIfSet(onSuccess); },
            [onFail = std::move(onFail)](const BackendError&) { RunIfSet(onFail); });
    };
    playerData.UpdateStatistic = UpdateStatistic;
}

} // namespace backend
