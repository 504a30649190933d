#include "game/store/shop_utility.h"

#include "engine/scene/statics.h"
#include "game/backend/network_methods.h"
#include "game/store/server_purchase_results.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace json = boost::json;
using HalvernCore::Models::Result::LimitInfo;

namespace {

engine::Static<std::vector<GemPurchaseReward>> gemRewards;

std::string Text(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

/// A script error of these functions ends the call: it is logged and nobody is called back.
bool Failed(const backend::ExecuteFunctionResult& result)
{
    if (!result.Error)
        return false;
    spdlog::error("{} failed: {}", result.FunctionName, result.Error->Name);
    return true;
}

} // namespace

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
    spdlog::warn("Adding Gem Reward: {} {}", reward.id, reward.value);
    gemRewards->push_back(reward);
}

std::vector<GemPurchaseReward> ShopUtility::CurrentRewards(const backend::ExecuteFunctionResult& result)
{
    std::vector<GemPurchaseReward> rewards;
    const auto* list = result.FunctionResult ? result.FunctionResult->if_array() : nullptr;
    if (list == nullptr)
        return rewards;
    for (const auto& entry : *list)
        if (const auto* object = entry.if_object()) {
            const auto* value = object->if_contains("value");
            rewards.push_back({Text(*object, "id"), value && value->is_bool() && value->get_bool()});
        }
    return rewards;
}

void ShopUtility::GetCurrentRewards(std::function<void()>, RewardsCallback OnRewardStatusReceived,
                                    ErrorCallback OnError)
{
    backend::BackendClient::ExecuteFunction(
        "GetCurrentRewards", std::nullopt, true,
        [OnRewardStatusReceived = std::move(OnRewardStatusReceived)](const backend::ExecuteFunctionResult& result) {
            if (Failed(result))
                return;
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
    GetCurrentRewards(
        {},
        [](const std::vector<GemPurchaseReward>& rewards) {
            // Every shop load (each start through the start scene) brings the whole list: it replaces the last.
            gemRewards->clear();
            for (const auto& reward : rewards) {
                SetGemRewardList(reward);
                spdlog::warn("1st Purchase Reward: {} Status: {}", reward.id, reward.value ? "True" : "False");
            }
        },
        [](const backend::BackendError& error) { spdlog::error("{}", error.name); });
}

void ShopUtility::UpdateGemRewardList()
{
    gemRewards->clear();
    GetCurrentRewards({},
                      [](const std::vector<GemPurchaseReward>& rewards) {
                          for (const auto& reward : rewards)
                              SetGemRewardList(reward);
                      },
                      {});
}

std::optional<json::object> ShopUtility::ExecutePurchaseReward(const backend::ExecuteFunctionResult& result)
{
    const auto* list = result.FunctionResult ? result.FunctionResult->if_array() : nullptr;
    if (list == nullptr || list->empty() || !list->front().is_object())
        return std::nullopt;
    return list->front().get_object();
}

void ShopUtility::PurchaseGemReward(const std::string& itemKey, std::function<void(const json::object&)> onItemInstance,
                                    std::function<void()>, ErrorCallback OnError)
{
    backend::BackendClient::ExecuteFunction(
        "InitializeBonusGems", json::object{{"itemKey", itemKey}}, true,
        [onItemInstance = std::move(onItemInstance)](const backend::ExecuteFunctionResult& result) {
            if (Failed(result))
                return;
            auto instance = ExecutePurchaseReward(result);
            if (!instance) {
                spdlog::error("InitializeBonusGems granted nothing");
                return;
            }
            if (onItemInstance)
                onItemInstance(*instance);
        },
        [OnError = std::move(OnError)](const backend::BackendError& error) {
            if (OnError)
                OnError(error);
        });
}

void ShopUtility::GetPurchaseLimit(LimitsCallback OnSuccess, ErrorCallback OnError)
{
    backend::BackendClient::ExecuteFunction(
        "GetPurchaseLimits", std::nullopt, true,
        [OnSuccess, OnError](const backend::ExecuteFunctionResult& result) {
            if (result.FunctionResult) {
                const auto limits = HalvernCore::Models::Result::LimitInfoList(*result.FunctionResult);
                if (OnSuccess)
                    OnSuccess(limits);
            }
            if (!result.Error)
                return;
            for (const auto& line : result.Logs) {
                if (line.Level != "Error" || line.Data)
                    continue;
                backend::BackendError error{1071, "InvalidRequest", line.Message};
                if (OnError)
                    OnError(error);
                Brelvik::Social::NetworkMethods::CheckNetworkError(error);
            }
        },
        [OnError](const backend::BackendError& error) {
            if (OnError)
                OnError(error);
            Brelvik::Social::NetworkMethods::CheckNetworkError(error);
        });
}
