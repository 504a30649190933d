/*
 * Keeps a shared list of first-purchase bonus entries and wraps three server functions: reading
 * those entries, claiming a bonus and reading purchase limits. LoadGemPurchaseRewards and
 * UpdateGemRewardList both go through GetCurrentRewards and append what it delivers with
 * SetGemRewardList; they differ in when the old entries go. A call that reaches the server can
 * still answer with a script error, so the answer callbacks look at the error as well as the
 * result.
 */
#include "game/store/shop_utility.h"

#include "engine/scene/statics.h"
#include "game/backend/network_methods.h"
#include "game/store/server_purchase_results.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace json = boost::json;
using HalvernCore::Models::Result::LimitInfo;
namespace wire = tavorin::protocol::functions;

namespace {

engine::Static<std::vector<GemPurchaseReward>> gemRewards;

/// A script error of these functions ends the call: it is logged and nobody is called back.
bool Failed(const backend::ExecuteFunctionResult& result)
{
    if (!result.Error)
        return false;
    spdlog::error("{} failed: {}", result.FunctionName, result.Error->Name);
    return true;
}

} // namespace

// Hands out the list itself, not a copy. A later load or refill changes it under the holder, and
// references to single entries end with the next clear or growth.
std::vector<GemPurchaseReward>& ShopUtility::CurrenntGemRewardList()
{
    return *gemRewards;
}

void ShopUtility::SetCurrenntGemRewardList(std::vector<GemPurchaseReward> list)
{
    *gemRewards = std::move(list);
}

void ShopUtility::SetGemRewardList(const GemPurchaseReward& reward)
{
    spdlog::debug("Adding Gem Reward: {} {}", reward.id, reward.value);
    // No search for an entry with the same id is made, so code that refills the list has to clear
    // it first or the ids appear twice.
    gemRewards->push_back(reward);
}

// Reads the typed Result and leaves the shared list alone; the callers decide whether to store the
// entries.
std::vector<GemPurchaseReward>
ShopUtility::CurrentRewards(const backend::FunctionAnswer<wire::GetCurrentRewards>& result)
{
    std::vector<GemPurchaseReward> rewards;
    if (result.Result)
        for (const auto& entry : *result.Result)
            rewards.push_back({entry.id, entry.value});
    return rewards;
}

void ShopUtility::GetCurrentRewards(std::function<void()>, RewardsCallback OnRewardStatusReceived,
                                    ErrorCallback OnError)
{
    backend::Execute<wire::GetCurrentRewards>(
        {}, true,
        [OnRewardStatusReceived =
             std::move(OnRewardStatusReceived)](const backend::FunctionAnswer<wire::GetCurrentRewards>& result) {
            if (Failed(result))
                return;
            // The raw FunctionResult serves the log alone. An answer without a typed result still
            // calls back, with an empty list.
            if (result.FunctionResult)
                spdlog::info("{}", json::serialize(*result.FunctionResult));
            if (OnRewardStatusReceived)
                OnRewardStatusReceived(CurrentRewards(result));
        },
        [OnError = std::move(OnError)](const backend::BackendError& error) {
            if (OnError)
                OnError(error);
        });
}

void ShopUtility::LoadGemPurchaseRewards()
{
    // The list is cleared in the answer and not before the call, so a call error or a script error
    // leaves the earlier entries in place.
    GetCurrentRewards(
        {},
        [](const std::vector<GemPurchaseReward>& rewards) {
            // Every shop load (each start through the start scene) brings the whole list: it replaces the last.
            gemRewards->clear();
            for (const auto& reward : rewards) {
                SetGemRewardList(reward);
                spdlog::debug("1st Purchase Reward: {} Status: {}", reward.id, reward.value ? "True" : "False");
            }
        },
        [](const backend::BackendError& error) { spdlog::error("{}", error.name); });
}

void ShopUtility::UpdateGemRewardList()
{
    gemRewards->clear();
    // The list is already empty here, so the answer just appends. The empty error callback is
    // allowed because GetCurrentRewards tests its callbacks before it calls them.
    GetCurrentRewards({},
                      [](const std::vector<GemPurchaseReward>& rewards) {
                          for (const auto& reward : rewards)
                              SetGemRewardList(reward);
                      },
                      {});
}

std::optional<json::object>
ShopUtility::ExecutePurchaseReward(const backend::FunctionAnswer<wire::InitializeBonusGems>& result)
{
    // The test for an empty list has to come before front(), which is undefined on an empty
    // container. When several instances were granted, the first is returned and the others are
    // passed over.
    if (!result.Result || result.Result->empty())
        return std::nullopt;
    return result.Result->front();
}

void ShopUtility::PurchaseGemReward(const std::string& itemKey, std::function<void(const json::object&)> onItemInstance,
                                    std::function<void()>, ErrorCallback OnError)
{
    // OnError is copied into both callbacks, since either may need it. Moving it into one could
    // leave the other with an empty function, which its test would then skip in silence.
    backend::Execute<wire::InitializeBonusGems>(
        {itemKey}, true,
        [onItemInstance = std::move(onItemInstance),
         OnError](const backend::FunctionAnswer<wire::InitializeBonusGems>& result) {
            if (Failed(result))
                return;
            auto instance = ExecutePurchaseReward(result);
            if (!instance) {
                // Nothing granted to show: the caller hears it as an error rather than waiting on.
                spdlog::error("InitializeBonusGems granted nothing");
                if (OnError)
                    OnError(backend::BackendError::Make(tavorin::protocol::ErrorCode::InvalidRequest,
                                                        "The bonus could not be paid."));
                return;
            }
            if (onItemInstance)
                onItemInstance(*instance);
        },
        [OnError](const backend::BackendError& error) {
            if (OnError)
                OnError(error);
        });
}

void ShopUtility::GetPurchaseLimit(LimitsCallback OnSuccess, ErrorCallback OnError)
{
    backend::Execute<wire::GetPurchaseLimits>(
        {}, true,
        [OnSuccess, OnError](const backend::FunctionAnswer<wire::GetPurchaseLimits>& result) {
            // Result and error are looked at separately: an answer that holds both delivers its
            // limits first and then goes on to the error lines.
            if (result.Result) {
                const auto limits = HalvernCore::Models::Result::LimitInfoList(*result.Result);
                if (OnSuccess)
                    OnSuccess(limits);
            }
            if (!result.Error)
                return;
            for (const auto& line : result.Logs) {
                // Of three lines, one "Info", one "Error" with data and one "Error" without, just
                // the last is reported.
                if (line.Level != "Error" || line.Data)
                    continue;
                backend::BackendError error{1071, "InvalidRequest", line.Message};
                if (OnError)
                    OnError(error);
                // The caller's handler runs before the general network check, here and for a call
                // error below.
                Brelvik::Social::NetworkMethods::CheckNetworkError(error);
            }
        },
        [OnError](const backend::BackendError& error) {
            if (OnError)
                OnError(error);
            Brelvik::Social::NetworkMethods::CheckNetworkError(error);
        });
}
