/*
 * Sends each kind of shop purchase to the backend and passes the answer on as events. Every call
 * follows one pattern: a readable result is reported to analytics and raised as a success,
 * refusals in the same answer are raised as failures, and a call that fails altogether goes to a
 * separate error callback. Some successes are announced only while somebody listens. Screens such
 * as ResearchCenterHandler never get a return value; they learn the outcome from these events.
 */
#include "game/backend/backend_calls.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/data_caches.h"
#include "game/backend/function_log_errors.h"
#include "game/backend/network_methods.h"
#include "game/shell/analytics_manager.h"
#include "game/store/gacha_manager.h"
#include "game/store/playfab_store.h"
#include "game/store/purchase_event_names.h"
#include "game/store/server_purchase_results.h"
#include "protocol/functions/backend.h"
#include "protocol/functions/store.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>
#include <cctype>
#include <spdlog/spdlog.h>

namespace HalvernCore::HVPlayFab {

namespace {

using HalvernCore::Models::Request::PurchaseLimitType;
using HalvernCore::Models::Request::PurchaseType;
using HalvernCore::Models::Response::ItemInstanceData;
namespace Result = HalvernCore::Models::Result;
using tavorin::protocol::ErrorCode;
namespace wire = tavorin::protocol::functions;

std::string Upper(std::string text)
{
    // The character is taken as unsigned char because toupper is undefined for negative values
    // other than EOF, which plain char can hold for non-ASCII text.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string EventPart(std::string name, std::string_view dropped)
{
    return PurchaseEventPart(std::move(name), dropped);
}

std::string CatalogDisplayName(const std::string& itemId)
{
    return CachedDisplayName(itemId);
}

void SendPurchaseEvent(const std::string& name)
{
    HVAnalytics::AnalyticsManager::Instance().SendPlayerEvent(name);
}

/// The refusals of an answer: one per "Error" line without data; an answer with neither a result it can read nor
/// such a line is one refusal too (code 1071, the script error's message), so a screen that waits on it always
/// hears its end. A result that does not read as its record counts as no result.
template <class F> std::vector<backend::BackendError> Refusals(const backend::FunctionAnswer<F>& result)
{
    auto refusals = backend::ErrorLogLines(result, ErrorCode::InvalidRequest);
    // The fallback applies only when nothing else explains the silence. An answer with a result
    // and no error lines yields an empty list, which is the ordinary success.
    if (refusals.empty() && !result.Result)
        refusals.push_back(backend::BackendError::Make(ErrorCode::InvalidRequest,
                                                       result.Error && !result.Error->Message.empty()
                                                           ? result.Error->Message
                                                           : std::string("The purchase could not be confirmed.")));
    return refusals;
}

/// Every refusal of the answer, announced on the store's failure event.
template <class F> void AnnounceRefusals(const backend::FunctionAnswer<F>& result)
{
    // With no refusals the loop does nothing, so callers may run this after every answer,
    // successful or not. The second argument, the currency code, is left blank because the
    // answer's errors do not name one.
    for (const auto& error : Refusals(result))
        PlayFabStore::OnVCPurchaseFail().Raise(error.message, "");
}

} // namespace

// Makes an event name part from a display name: drops the given characters, turns spaces into
// underscores and raises the case. "Rank-Up Chips" with "-" dropped becomes "RANKUP_CHIPS"; with
// "'" dropped instead it stays "RANK-UP_CHIPS". Callers drop different characters, so changing
// their argument changes the event's name.
std::string PurchaseEventPart(std::string name, std::string_view dropped)
{
    std::erase_if(name, [dropped](char c) { return dropped.find(c) != std::string_view::npos; });
    std::ranges::replace(name, ' ', '_');
    return Upper(std::move(name));
}

// Gives an empty string when the item is not found, has no display name or has one that is not
// text. Event names built from it then end after their prefix.
std::string CachedDisplayName(const std::string& itemId)
{
    const auto item = Brelvik::Social::CatalogAPI::GetCatalogItem(itemId);
    const auto* name = item ? item->if_contains("DisplayName") : nullptr;
    return name && name->is_string() ? std::string(name->get_string()) : std::string();
}

// Announces results through GachaManager instead of the store's own events. An answer may hold
// both a result and error lines, in which case success is raised first and each refusal after it.
void PlayFabStore::PurchaseGacha(const std::string& productID, PurchaseType purchaseType)
{
    backend::Execute<wire::PurchaseGacha>(
        {productID, boost::describe::enum_to_string(purchaseType, "Currency")}, true,
        [productID, purchaseType](const backend::FunctionAnswer<wire::PurchaseGacha>& result) {
            const auto refusals = Refusals(result);
            if (result.Result) {
                const char* prefix = purchaseType == PurchaseType::Ticket ? "SHOP_PURCHASED_RC_"
                                     : purchaseType == PurchaseType::Free ? "SHOP_PURCHASED_FREE_"
                                                                          : "SHOP_PURCHASED_VC_";
                SendPurchaseEvent(prefix + EventPart(CatalogDisplayName(productID), "-"));
                // The pack is handed over before the event is raised, so it has already been
                // delivered when listeners learn of the purchase.
                GachaManager::PackResult(Result::PurchaseGacha::From(*result.Result));
                GachaManager::OnPurchaseGachaItem().Raise(productID);
            }
            for (const auto& error : refusals)
                GachaManager::OpenPackResultFailed().Raise(error);
        },
        [](const backend::BackendError& error) {
            Brelvik::Social::NetworkMethods::CheckNetworkError(error);
            GachaManager::OpenPackResultFailed().Raise(error);
        });
}

void PlayFabStore::PurchaseEnergy(const CatalogItem& catalogItem)
{
    backend::Execute<wire::PurchaseEnergy>(
        {catalogItem.ItemId}, true,
        [catalogItem](const backend::FunctionAnswer<wire::PurchaseEnergy>& result) {
            // Without a listener the amounts are neither read nor reported to analytics, but
            // refusals are still announced below.
            if (result.Result && OnEnergyPurchaseSuccess().HasListeners()) {
                const auto amounts = Result::EnergyPurchaseResult(*result.Result);
                SendPurchaseEvent("SHOP_PURCHASED_VC_" + EventPart(catalogItem.DisplayName, ""));
                OnEnergyPurchaseSuccess().Raise(amounts, catalogItem);
            }
            AnnounceRefusals(result);
        },
        [](const backend::BackendError& error) {
            // When nobody listens for failures, the network check is skipped as well.
            if (!OnVCPurchaseFail().HasListeners())
                return;
            Brelvik::Social::NetworkMethods::CheckNetworkError(error);
            OnVCPurchaseFail().Raise(error.message, "");
        });
}

// Reports to the caller's own callbacks and, for failures, to the shared failure event too. Either
// callback may be empty. A caller that also listens to the event hears each failure twice.
void PlayFabStore::PurchaseInventorySlot(HalvernCore::Models::Request::LimitType type,
                                         std::function<void(const ItemInstanceData&)> OnSuccess,
                                         std::function<void(const backend::BackendError&)> OnFail)
{
    using Slot = tavorin::protocol::functions::PurchaseInventorySlot;
    backend::Execute<Slot>(
        {boost::describe::enum_to_string(type, "Material")}, true,
        [OnSuccess, OnFail](const backend::FunctionAnswer<Slot>& result) {
            if (result.Result) {
                const auto item = ItemInstanceData::From(*result.Result);
                SendPurchaseEvent("SHOP_PURCHASED_VC_" + Upper(item.ItemId));
                if (OnSuccess)
                    OnSuccess(item);
            }
            // OnFail runs once per refusal, so an answer with two error lines calls it twice.
            for (const auto& error : Refusals(result)) {
                if (OnFail)
                    OnFail(error);
                OnVCPurchaseFail().Raise(error.message, "");
            }
        },
        [OnFail](const backend::BackendError& error) {
            // Read once, before OnFail runs, because that callback may add or remove listeners;
            // the network check and the event thus follow the same decision.
            const bool heard = OnVCPurchaseFail().HasListeners();
            if (heard)
                Brelvik::Social::NetworkMethods::CheckNetworkError(error);
            if (OnFail)
                OnFail(error);
            if (heard)
                OnVCPurchaseFail().Raise(error.message, "");
        });
}

// The answer reaches one audience: listeners for the bulk success if there are any, otherwise the
// reward hub, which is told only that something was bought and gets no record of it.
void PlayFabStore::BulkPurchase(const std::string& ItemId, int Qty)
{
    backend::Execute<wire::BulkPurchase>(
        {ItemId, Qty}, true,
        [ItemId, Qty](const backend::FunctionAnswer<wire::BulkPurchase>& result) {
            if (result.Result) {
                if (OnBulkPurchaseSuccess().HasListeners()) {
                    const auto bought = Result::BulkPurchase::From(*result.Result);
                    // The amount is sent as text, so a quantity of 5 is reported as "5".
                    HVAnalytics::AnalyticsManager::Instance().SendPlayerEvent(
                        "SHOP_PURCHASED_VC_" + EventPart(CatalogDisplayName(ItemId), "-"),
                        boost::json::object{{"Amount", boost::json::serialize(boost::json::value(Qty))}}, {});
                    OnBulkPurchaseSuccess().Raise(bought);
                } else if (OnRewardHub().HasListeners()) {
                    OnRewardHub().Raise();
                }
            }
            AnnounceRefusals(result);
        },
        [](const backend::BackendError& error) {
            Brelvik::Social::NetworkMethods::CheckNetworkError(error);
            OnVCPurchaseFail().Raise(error.message, "");
        });
}

// Shares its success event with BulkPurchase, so a listener such as
// ResearchCenterHandler::BulkPurchase handles both and cannot tell from the event which call was
// made.
void PlayFabStore::PurchaseWithLimits(const std::string& ItemId, PurchaseLimitType limitType)
{
    backend::Execute<wire::PurchaseWithLimits>(
        {ItemId, boost::describe::enum_to_string(limitType, "VirtualCurrency")}, true,
        [ItemId, limitType](const backend::FunctionAnswer<wire::PurchaseWithLimits>& result) {
            if (result.Result) {
                if (OnBulkPurchaseSuccess().HasListeners()) {
                    const auto bought = Result::BulkPurchase::From(*result.Result);
                    // The prefix records how the item was paid for; any type other than RealWorld
                    // and Free counts as virtual currency.
                    const char* prefix = limitType == PurchaseLimitType::RealWorld ? "SHOP_PURCHASED_RC_"
                                         : limitType == PurchaseLimitType::Free    ? "SHOP_PURCHASED_FREE_"
                                                                                   : "SHOP_PURCHASED_VC_";
                    SendPurchaseEvent(prefix + EventPart(CatalogDisplayName(ItemId), "'"));
                    spdlog::info("[PurchaseWithLimits] {}", boost::json::serialize(*result.FunctionResult));
                    // Raised after the analytics event and the log line, so both are written
                    // before listeners start to change the account and the screen.
                    OnBulkPurchaseSuccess().Raise(bought);
                } else if (limitType == PurchaseLimitType::Free && OnRewardHub().HasListeners()) {
                    // Reached only for free purchases without a bulk listener; a paid one in that
                    // case is not announced as a success.
                    OnRewardHub().Raise();
                }
            }
            AnnounceRefusals(result);
        },
        [](const backend::BackendError& error) {
            spdlog::info("called");
            OnVCPurchaseFail().Raise(error.message, "");
        });
}

} // namespace HalvernCore::HVPlayFab
