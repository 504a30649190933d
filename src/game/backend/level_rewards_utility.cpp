#include "game/backend/level_rewards_utility.h"

#include "game/backend/function_log_errors.h"
#include "game/backend/login_check.h"
#include "game/backend/network_methods.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace Feature::LevelRewards::Models::Result {

namespace json = boost::json;

namespace {

const json::object* Object(const json::value& value, std::string_view key)
{
    const auto* object = value.if_object();
    const auto* member = object ? object->if_contains(key) : nullptr;
    return member ? member->if_object() : nullptr;
}

bool Bool(const json::object* object, std::string_view key)
{
    const auto* member = object ? object->if_contains(key) : nullptr;
    return member && member->is_bool() && member->get_bool();
}

std::string Text(const json::object* object, std::string_view key)
{
    const auto* member = object ? object->if_contains(key) : nullptr;
    return member && member->is_string() ? std::string(member->get_string()) : std::string();
}

int Int(const json::object* object, std::string_view key)
{
    const auto* member = object ? object->if_contains(key) : nullptr;
    if (member && member->is_int64())
        return static_cast<int>(member->get_int64());
    if (member && member->is_uint64())
        return static_cast<int>(member->get_uint64());
    return 0;
}

LevelRewardItem ReadItem(const json::object* object)
{
    return {Text(object, "ItemId"), Bool(object, "IsGranted"), Bool(object, "IsClaimed")};
}

} // namespace

FetchLevelRewards FetchLevelRewards::FromJson(const json::value& value)
{
    FetchLevelRewards track;
    const auto* object = value.if_object();
    if (object == nullptr)
        return track;
    if (const auto* list = object->if_contains("Rewards"); list && list->is_array())
        for (const auto& entry : list->get_array())
            track.Rewards.push_back({ReadItem(Object(entry, "NormalItem")), ReadItem(Object(entry, "PremiumItem")),
                                     Int(entry.if_object(), "Requirement")});
    track.IsPremium = Bool(object, "IsPremium");
    return track;
}

UnlockContainerItemResult UnlockContainerItemResult::FromJson(const json::value& value)
{
    UnlockContainerItemResult unlocked;
    const auto* object = value.if_object();
    if (object == nullptr)
        return unlocked;
    if (const auto* list = object->if_contains("GrantedItems"); list && list->is_array())
        for (const auto& entry : list->get_array())
            unlocked.GrantedItems.push_back(HalvernCore::Models::Response::ItemInstanceData::FromJson(entry));
    unlocked.UnlockedItemInstanceId = Text(object, "UnlockedItemInstanceId");
    unlocked.UnlockedWithItemInstanceId = Text(object, "UnlockedWithItemInstanceId");
    if (const auto* currencies = object->if_contains("VirtualCurrency"); currencies && currencies->is_object())
        for (const auto& entry : currencies->get_object())
            unlocked.VirtualCurrency[std::string(entry.key())] = Int(&currencies->get_object(), entry.key());
    return unlocked;
}

} // namespace Feature::LevelRewards::Models::Result

namespace Feature::LevelRewards {

namespace json = boost::json;
using backend::BackendClient;
using backend::ExecuteFunctionResult;

namespace {

template <typename Model>
void Run(const std::string& name, std::optional<json::value> argument, std::function<void(const Model&)> OnSuccess,
         LevelRewardsUtility::FailCallback OnFail)
{
    BackendClient::ExecuteFunction(
        name, std::move(argument), true,
        [OnSuccess = std::move(OnSuccess), OnFail = std::move(OnFail)](const ExecuteFunctionResult& result) {
            if (result.FunctionResult)
                OnSuccess(Model::FromJson(*result.FunctionResult));
            for (const auto& error : backend::ErrorLogLines(result, tavorin::protocol::ErrorCode::InvalidRequest))
                OnFail(error);
        },
        [](const backend::BackendError& error) { Brelvik::Social::NetworkMethods::CheckNetworkError(error); });
}

} // namespace

void LevelRewardsUtility::FetchLevelRewards(std::function<void(const Models::Result::FetchLevelRewards&)> OnSuccess,
                                            FailCallback OnFail)
{
    if (backend::RequireLogin())
        Run<Models::Result::FetchLevelRewards>("FetchPlayerLevelRewards", std::nullopt, std::move(OnSuccess),
                                               std::move(OnFail));
}

void LevelRewardsUtility::ClaimLevelRewards(
    const std::string& itemInstanceId, const std::string& itemId,
    std::function<void(const Models::Result::UnlockContainerItemResult&)> OnSuccess, FailCallback OnFail)
{
    if (backend::RequireLogin())
        Run<Models::Result::UnlockContainerItemResult>(
            "ClaimLevelRewards", json::object{{"ItemInstanceId", itemInstanceId}, {"ItemId", itemId}},
            std::move(OnSuccess), std::move(OnFail));
}

void LevelRewardsUtility::PurchaseLevelRewards(std::function<void(const Models::Result::FetchLevelRewards&)> OnSuccess,
                                               FailCallback OnFail)
{
    if (backend::RequireLogin())
        Run<Models::Result::FetchLevelRewards>("PurchaseLevelRewards", std::nullopt, std::move(OnSuccess),
                                               std::move(OnFail));
}

} // namespace Feature::LevelRewards
