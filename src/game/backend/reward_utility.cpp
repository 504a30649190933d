#include "game/backend/reward_utility.h"

#include "game/backend/function_log_errors.h"
#include "game/backend/login_check.h"
#include "game/backend/network_methods.h"

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace RewardUtility {

namespace json = boost::json;
using backend::BackendClient;
using backend::BackendError;
using backend::ExecuteFunctionResult;
using HalvernCore::CloudInventoryUtility::CloudInventoryUtility;
using tavorin::protocol::ErrorCode;

std::string RewardTypeName(RewardType type)
{
    return boost::describe::enum_to_string(type, "Campaign");
}

namespace {

const json::object* Member(const json::value& value, std::string_view key)
{
    const auto* object = value.if_object();
    const auto* member = object ? object->if_contains(key) : nullptr;
    return member ? member->if_object() : nullptr;
}

int Int(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    if (value == nullptr)
        return 0;
    if (value->is_int64())
        return static_cast<int>(value->get_int64());
    if (value->is_uint64())
        return static_cast<int>(value->get_uint64());
    if (value->is_double())
        return static_cast<int>(value->get_double());
    return 0;
}

std::string Text(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

bool Bool(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value && value->is_bool() && value->get_bool();
}

std::vector<Models::Response::BundleData> ReadItems(const json::object& object)
{
    std::vector<Models::Response::BundleData> items;
    if (const auto* list = object.if_contains("Items"); list && list->is_array())
        for (const auto& entry : list->get_array()) {
            Models::Response::BundleData item;
            if (const auto* data = Member(entry, "InstanceData"))
                item.InstanceData = HalvernCore::Models::Response::ItemInstanceData::FromJson(*data);
            if (const auto* fields = entry.if_object())
                item.RandomIndex = Int(*fields, "RandomIndex");
            items.push_back(std::move(item));
        }
    return items;
}

std::map<std::string, int> ReadCurrencies(const json::object& object)
{
    std::map<std::string, int> currencies;
    if (const auto* map = object.if_contains("Currencies"); map && map->is_object())
        for (const auto& entry : map->get_object())
            currencies[std::string(entry.key())] = Int(map->get_object(), entry.key());
    return currencies;
}

json::object BundleArgument(std::vector<std::string> itemIds, RewardType rewardType)
{
    json::array ids;
    for (auto& id : itemIds)
        ids.emplace_back(std::move(id));
    json::object emptyBundle{{"Items", json::array{}}, {"Currencies", json::object{}}, {"Experience", 0}};
    return {{"ItemIds", std::move(ids)},
            {"BundleResult", std::move(emptyBundle)},
            {"InstanceData", json::object{}},
            {"RewardType", RewardTypeName(rewardType)}};
}

/// Runs `name`; `onAnswer` sees every function answer, `onFailed` every failed call.
void Call(const std::string& name, std::optional<json::value> argument,
          std::function<void(const ExecuteFunctionResult&)> onAnswer, BackendClient::ErrorCallback onFailed)
{
    BackendClient::ExecuteFunction(name, std::move(argument), true, std::move(onAnswer), std::move(onFailed));
}

/// The failed-call route most operations share: the hook, then the caller's callback when given.
BackendClient::ErrorCallback HookThen(RewardUtility::ErrorCallback callback)
{
    return [callback = std::move(callback)](const BackendError& error) {
        CloudInventoryUtility::OnError(error);
        if (callback)
            callback(error);
    };
}

/// For the checks whose refusal is no result: error 1071 with `warning`, to the hook and to OnFail.
void RefuseWithoutResult(const std::string& warning, const RewardUtility::ErrorCallback& OnFail)
{
    auto error = BackendError::Make(ErrorCode::InvalidRequest, warning);
    CloudInventoryUtility::OnError(error);
    OnFail(error);
}

} // namespace

} // namespace RewardUtility

namespace RewardUtility::Models::Response {

AddBundle AddBundle::FromJson(const json::value& value)
{
    AddBundle bundle;
    const auto* object = value.if_object();
    if (object == nullptr)
        return bundle;
    bundle.Items = ReadItems(*object);
    bundle.Currencies = ReadCurrencies(*object);
    bundle.Experience = Int(*object, "Experience");
    if (const auto* nested = object->if_contains("LevelRewards"); nested && nested->is_object())
        bundle.LevelRewards = std::make_shared<AddBundle>(FromJson(*nested));
    return bundle;
}

PreviewReward PreviewReward::FromJson(const json::value& value)
{
    PreviewReward preview;
    const auto* object = value.if_object();
    if (object == nullptr)
        return preview;
    preview.Items = ReadItems(*object);
    preview.Currencies = ReadCurrencies(*object);
    preview.Experience = Int(*object, "Experience");
    if (const auto* list = object->if_contains("LevelRewards"); list && list->is_array())
        for (const auto& entry : list->get_array())
            if (entry.is_string())
                preview.LevelRewards.emplace_back(entry.get_string());
    return preview;
}

namespace {

DailyRewardData ReadCalendar(const json::object* object)
{
    DailyRewardData calendar;
    if (object == nullptr)
        return calendar;
    if (const auto* preview = object->if_contains("Preview"); preview && preview->is_object())
        for (const auto& day : preview->get_object()) {
            std::vector<PreviewData> entries;
            if (day.value().is_array())
                for (const auto& entry : day.value().get_array())
                    if (const auto* fields = entry.if_object())
                        entries.push_back({Text(*fields, "ItemId"), Int(*fields, "Qty")});
            calendar.Preview.emplace_back(std::string(day.key()), std::move(entries));
        }
    if (const auto* rewards = object->if_contains("Rewards"))
        calendar.Rewards = AddBundle::FromJson(*rewards);
    calendar.Index = Int(*object, "Index");
    calendar.Flag = Bool(*object, "Flag");
    if (const auto* event = object->if_contains("Event"); event && event->is_object()) {
        calendar.Event.StartTime = Text(event->get_object(), "StartTime");
        calendar.Event.EndTime = Text(event->get_object(), "EndTime");
        calendar.Event.IsEventOver = Bool(event->get_object(), "IsEventOver");
    }
    return calendar;
}

} // namespace

RetrieveDailyReward RetrieveDailyReward::FromJson(const json::value& value)
{
    return {ReadCalendar(Member(value, "DR7")), ReadCalendar(Member(value, "DR28"))};
}

ModifyUserVirtualCurrencyResult ModifyUserVirtualCurrencyResult::FromJson(const json::value& value)
{
    ModifyUserVirtualCurrencyResult change;
    if (const auto* object = value.if_object()) {
        change.PlayerId = Text(*object, "PlayerId");
        change.VirtualCurrency = Text(*object, "VirtualCurrency");
        change.BalanceChange = Int(*object, "BalanceChange");
        change.Balance = Int(*object, "Balance");
    }
    return change;
}

} // namespace RewardUtility::Models::Response

namespace RewardUtility {

using namespace Models::Response;

void RewardUtility::GrantReward(const std::string& itemId, RewardType rewardType, BundleCallback OnResult,
                                ErrorCallback OnError)
{
    Call(
        "GrantReward", BundleArgument({itemId}, rewardType),
        [OnResult = std::move(OnResult)](const ExecuteFunctionResult& result) {
            if (result.FunctionResult)
                OnResult(AddBundle::FromJson(*result.FunctionResult));
        },
        HookThen(std::move(OnError)));
}

void RewardUtility::GrantReward(RewardType rewardType, BundleCallback OnResult)
{
    GrantReward(" ", rewardType, std::move(OnResult), {});
}

void RewardUtility::PreviewReward(const std::string& itemId, RewardType rewardType,
                                  std::function<void(const Models::Response::PreviewReward&)> OnResult)
{
    Call(
        "PreviewReward", BundleArgument({itemId}, rewardType),
        [OnResult = std::move(OnResult)](const ExecuteFunctionResult& result) {
            if (result.FunctionResult)
                OnResult(Models::Response::PreviewReward::FromJson(*result.FunctionResult));
        },
        CloudInventoryUtility::OnError);
}

void RewardUtility::PreviewReward(RewardType rewardType,
                                  std::function<void(const Models::Response::PreviewReward&)> OnResult)
{
    PreviewReward(" ", rewardType, std::move(OnResult));
}

void RewardUtility::GrantPreviewReward(RewardType rewardType, BundleCallback OnResult,
                                       std::function<void(const std::string&)> OnEmpty, ErrorCallback OnError)
{
    ErrorCallback onFailed;
    if (OnError)
        onFailed = [OnError](const BackendError& error) {
            OnError(error);
            CloudInventoryUtility::OnError(error);
        };
    else
        onFailed = [](const BackendError&) {};
    Call(
        "GrantPreviewReward", BundleArgument({}, rewardType),
        [OnResult = std::move(OnResult), OnEmpty = std::move(OnEmpty),
         OnError = std::move(OnError)](const ExecuteFunctionResult& result) {
            if (result.FunctionResult) {
                OnResult(AddBundle::FromJson(*result.FunctionResult));
            } else {
                spdlog::warn("Attempting to claim an empty reward");
                OnEmpty("null");
            }
            if (result.Error && OnError) {
                BackendError error;
                error.message = result.Error->Message;
                OnError(error);
                CloudInventoryUtility::OnInternalError(result);
            }
        },
        std::move(onFailed));
}

void RewardUtility::CheckDailyRewards(std::function<void(const Models::Response::RetrieveDailyReward&)> OnResult,
                                      ErrorCallback OnFail)
{
    Call(
        "CheckDailyRewardDataIndex", std::nullopt,
        [OnResult = std::move(OnResult)](const ExecuteFunctionResult& result) {
            if (result.FunctionResult && OnResult)
                OnResult(RetrieveDailyReward::FromJson(*result.FunctionResult));
            if (result.Error)
                CloudInventoryUtility::OnInternalError(result);
        },
        HookThen(std::move(OnFail)));
}

void RewardUtility::CheckRegionReward(const std::string& regionIdKey, BundleCallback OnResult, ErrorCallback OnFail)
{
    Call(
        "CheckRegionReward", json::object{{"RegionIDKey", regionIdKey}},
        [OnResult = std::move(OnResult), OnFail](const ExecuteFunctionResult& result) {
            if (result.FunctionResult)
                OnResult(AddBundle::FromJson(*result.FunctionResult));
            else
                RefuseWithoutResult("WARNING: You are trying to access a region reward without the proper "
                                    "requirements met",
                                    OnFail);
            if (result.Error)
                CloudInventoryUtility::OnInternalError(result);
        },
        HookThen(OnFail));
}

void RewardUtility::CheckRevive(CurrencyCallback OnResult, ErrorCallback OnFail)
{
    Call(
        "CheckRevive", std::nullopt,
        [OnResult = std::move(OnResult), OnFail](const ExecuteFunctionResult& result) {
            if (result.FunctionResult)
                OnResult(ModifyUserVirtualCurrencyResult::FromJson(*result.FunctionResult));
            else
                RefuseWithoutResult("WARNING: You are trying to revive with insufficient funds", OnFail);
            if (result.Error)
                CloudInventoryUtility::OnInternalError(result);
        },
        HookThen(OnFail));
}

void RewardUtility::ClaimCodexReward(const std::string& itemId, int tier, CurrencyCallback OnSuccess,
                                     ErrorCallback OnFail)
{
    if (!backend::RequireLogin())
        return;
    Call(
        "ClaimCodexReward", json::object{{"ItemId", itemId}, {"Tier", tier}},
        [OnSuccess = std::move(OnSuccess), OnFail = std::move(OnFail)](const ExecuteFunctionResult& result) {
            if (result.FunctionResult)
                OnSuccess(ModifyUserVirtualCurrencyResult::FromJson(*result.FunctionResult));
            for (const auto& error : backend::ErrorLogLines(result, ErrorCode::InvalidRequest))
                OnFail(error);
        },
        [](const BackendError& error) { Brelvik::Social::NetworkMethods::CheckNetworkError(error); });
}

} // namespace RewardUtility
