/*
 * Sends reward requests as backend function calls and converts the answers into the client's own
 * models. Each operation builds its arguments, hands them to backend::Execute with an answer
 * handler and a failure handler, and returns before the caller's callbacks are served. The answer
 * handlers run the static From converters, which share the narrowing and item-reading helpers near
 * the top. No state is kept here between calls, so everything a handler needs is captured in its
 * lambda. Operations differ in who learns of a failure and in what order, so check the handler
 * pair of the one being changed.
 */
#include "game/backend/reward_utility.h"

#include "game/backend/backend_calls.h"
#include "game/backend/function_log_errors.h"
#include "game/backend/login_check.h"
#include "game/backend/network_methods.h"

#include <algorithm>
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
namespace wire = tavorin::protocol::functions;

// The name goes to the server, so renaming an enumerator changes the request. A value outside the
// enum, such as 7, is sent as "Campaign".
std::string RewardTypeName(RewardType type)
{
    return boost::describe::enum_to_string(type, "Campaign");
}

namespace {

// The wire numbers are 64-bit and the models hold int. There is no range check, so amounts are
// expected to fit an int.
int Int(std::int64_t number)
{
    return static_cast<int>(number);
}

template <class Entries> std::vector<Models::Response::BundleData> ReadItems(const Entries& entries)
{
    std::vector<Models::Response::BundleData> items;
    for (const auto& entry : entries)
        items.push_back(
            {HalvernCore::Models::Response::ItemInstanceData::From(entry.InstanceData), Int(entry.RandomIndex)});
    return items;
}

std::map<std::string, int> ReadCurrencies(const std::map<std::string, std::int64_t>& currencies)
{
    std::map<std::string, int> read;
    for (const auto& [code, amount] : currencies)
        read[code] = Int(amount);
    return read;
}

// The neutral bundle argument: all three keys are present, with no items, no currencies and zero
// experience.
json::object EmptyBundle()
{
    return {{"Items", json::array{}}, {"Currencies", json::object{}}, {"Experience", 0}};
}

wire::RewardArguments BundleArgument(const std::string& itemId, RewardType rewardType)
{
    return {{itemId}, EmptyBundle(), json::object{}, RewardTypeName(rewardType)};
}

/// The failed-call route most operations share: the hook, then the caller's callback when given.
BackendClient::ErrorCallback HookThen(RewardUtility::ErrorCallback callback)
{
    // The callback is moved into the lambda because it has to outlive this call. An empty callback
    // is allowed here, and then only the hook hears of the failure.
    return [callback = std::move(callback)](const BackendError& error) {
        CloudInventoryUtility::OnError(error);
        if (callback)
            callback(error);
    };
}

/// For the checks whose refusal is no result: error 1071 with `warning`, to the hook and to OnFail.
void RefuseWithoutResult(const std::string& warning, const RewardUtility::ErrorCallback& OnFail)
{
    // One error object serves both receivers, so the hook and the caller see the same code and
    // warning text.
    auto error = BackendError::Make(ErrorCode::InvalidRequest, warning);
    CloudInventoryUtility::OnError(error);
    // Called without a test, unlike in HookThen, so operations that refuse this way need a
    // callable OnFail.
    OnFail(error);
}

} // namespace

} // namespace RewardUtility

namespace RewardUtility::Models::Response {

AddBundle AddBundle::From(const wire::GrantedBundle& granted)
{
    AddBundle bundle;
    bundle.Items = ReadItems(granted.Items);
    bundle.Currencies = ReadCurrencies(granted.Currencies);
    bundle.Experience = Int(granted.Experience);
    // The pointer stays null when the grant carried no level rewards, so readers must test it
    // before use.
    if (granted.LevelRewards)
        bundle.LevelRewards = std::make_shared<AddBundle>(From(*granted.LevelRewards));
    return bundle;
}

// Never sets LevelRewards, so a bundle built by this overload ends the chain.
AddBundle AddBundle::From(const wire::LevelRewardBundle& granted)
{
    AddBundle bundle;
    bundle.Items = ReadItems(granted.Items);
    bundle.Currencies = ReadCurrencies(granted.Currencies);
    bundle.Experience = Int(granted.Experience);
    return bundle;
}

PreviewReward PreviewReward::From(const wire::PreviewRewardResult& preview)
{
    PreviewReward read;
    for (const auto& entry : preview.Items) {
        HalvernCore::Models::Response::ItemInstanceData item;
        item.ItemId = entry.InstanceData.ItemId;
        item.ItemInstanceId = entry.InstanceData.ItemInstanceId;
        item.ItemClass = entry.InstanceData.ItemClass;
        item.RemainingUses = Int(entry.InstanceData.RemainingUses);
        item.UsesIncrementedBy = Int(entry.InstanceData.UsesIncrementedBy);
        // Only string values are kept, since the model's custom data is text. From {"a": "x", "b":
        // 2} the item receives just "a".
        for (const auto& data : entry.InstanceData.CustomData)
            if (data.value().is_string())
                item.CustomData[std::string(data.key())] = std::string(data.value().get_string());
        read.Items.push_back({std::move(item), Int(entry.RandomIndex)});
    }
    read.Currencies = ReadCurrencies(preview.Currencies);
    read.Experience = Int(preview.Experience);
    read.LevelRewards = preview.LevelRewards;
    return read;
}

namespace {

// A calendar missing from the answer gives a default one: no preview, no rewards, Flag false and
// Index 0. Real days count from 1, so 0 marks the absence.
DailyRewardData ReadCalendar(const tavorin::protocol::OrderedMap<wire::CalendarCheck>& calendars,
                             std::string_view calendarId)
{
    DailyRewardData calendar;
    const auto* found = calendars.Find(calendarId);
    if (!found)
        return calendar;
    const auto& check = *found;
    // Days are appended in the order received. A map keyed by the day's text would sort "10"
    // before "2".
    for (const auto& [day, rewards] : check.Preview) {
        std::vector<PreviewData> entries;
        for (const auto& reward : rewards)
            entries.push_back({reward.ItemId, Int(reward.Qty)});
        calendar.Preview.emplace_back(day, std::move(entries));
    }
    calendar.Rewards = AddBundle::From(check.Rewards);
    calendar.Index = Int(check.Index);
    calendar.Flag = check.Flag;
    calendar.Event = {check.Event.StartTime, check.Event.EndTime, check.Event.IsEventOver};
    return calendar;
}

} // namespace

// The two calendars are looked up independently, so one missing key leaves the other intact.
RetrieveDailyReward RetrieveDailyReward::From(const tavorin::protocol::OrderedMap<wire::CalendarCheck>& calendars)
{
    return {ReadCalendar(calendars, "DR7"), ReadCalendar(calendars, "DR28")};
}

// The fields are filled by position. The last two are both int, so swapping them would still
// compile and report the balance as the change.
ModifyUserVirtualCurrencyResult ModifyUserVirtualCurrencyResult::From(const wire::PlayerCurrencyChange& change)
{
    return {change.PlayerId, change.VirtualCurrency, Int(change.BalanceChange), Int(change.Balance)};
}

} // namespace RewardUtility::Models::Response

namespace RewardUtility {

using namespace Models::Response;

void RewardUtility::GrantReward(const std::string& itemId, RewardType rewardType, BundleCallback OnResult,
                                ErrorCallback OnError)
{
    backend::Execute<wire::GrantReward>(
        BundleArgument(itemId, rewardType), true,
        [OnResult = std::move(OnResult)](const backend::FunctionAnswer<wire::GrantReward>& result) {
            if (result.Result)
                OnResult(AddBundle::From(*result.Result));
        },
        HookThen(std::move(OnError)));
}

void RewardUtility::GrantReward(RewardType rewardType, BundleCallback OnResult)
{
    // A single space stands in for the item id, and the empty error callback leaves failures to
    // the hook alone.
    GrantReward(" ", rewardType, std::move(OnResult), {});
}

// The hook itself is the failure handler, so the caller is not told when the call fails. OnResult
// must be callable.
void RewardUtility::PreviewReward(const std::string& itemId, RewardType rewardType,
                                  std::function<void(const Models::Response::PreviewReward&)> OnResult)
{
    backend::Execute<wire::PreviewReward>(
        BundleArgument(itemId, rewardType), true,
        [OnResult = std::move(OnResult)](const backend::FunctionAnswer<wire::PreviewReward>& result) {
            // The type is written with its namespaces because plain PreviewReward would name the
            // member function here.
            if (result.Result)
                OnResult(Models::Response::PreviewReward::From(*result.Result));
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
    // OnError is copied here because the answer handler below takes the original by move. On this
    // route the caller hears first and the hook second, the reverse of HookThen. Without OnError a
    // failed call is dropped and the hook is not told either.
    if (OnError)
        onFailed = [OnError](const BackendError& error) {
            OnError(error);
            CloudInventoryUtility::OnError(error);
        };
    else
        onFailed = [](const BackendError&) {};
    // No item id is sent: the first argument is an empty array.
    backend::Execute<wire::GrantPreviewReward>(
        {json::array{}, EmptyBundle(), json::object{}, RewardTypeName(rewardType)}, true,
        [OnResult = std::move(OnResult), OnEmpty = std::move(OnEmpty),
         OnError = std::move(OnError)](const backend::FunctionAnswer<wire::GrantPreviewReward>& result) {
            if (result.Result) {
                OnResult(AddBundle::From(*result.Result));
            } else {
                // A script error without a result also passes here, so the caller gets
                // OnEmpty("null") first and then, if OnError was given, the error. OnEmpty must be
                // callable.
                spdlog::warn("Attempting to claim an empty reward");
                OnEmpty("null");
            }
            if (result.Error && OnError) {
                // Only the message is filled in, so OnError should not branch on the error's other
                // fields.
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
    backend::Execute<wire::CheckDailyRewardDataIndex>(
        std::nullopt, true,
        [OnResult = std::move(OnResult)](const backend::FunctionAnswer<wire::CheckDailyRewardDataIndex>& result) {
            // OnResult may be empty here, unlike in the other operations.
            if (result.Result && OnResult)
                OnResult(RetrieveDailyReward::From(*result.Result));
            // A script error goes to the internal-error route only; OnFail is reserved for calls
            // that failed outright.
            if (result.Error)
                CloudInventoryUtility::OnInternalError(result);
        },
        HookThen(std::move(OnFail)));
}

void RewardUtility::CheckRegionReward(const std::string& regionIdKey, BundleCallback OnResult, ErrorCallback OnFail)
{
    // OnFail is copied into both handlers, since either may have to call it. Moving it into one
    // could leave the other with an empty function.
    backend::Execute<wire::CheckRegionReward>(
        {regionIdKey}, true,
        [OnResult = std::move(OnResult), OnFail](const backend::FunctionAnswer<wire::CheckRegionReward>& result) {
            if (result.Result)
                OnResult(AddBundle::From(*result.Result));
            else
                RefuseWithoutResult("WARNING: You are trying to access a region reward without the proper "
                                    "requirements met",
                                    OnFail);
            // Tested apart from the result, so an answer with an error and no result is first
            // refused through OnFail and then reported as an internal error.
            if (result.Error)
                CloudInventoryUtility::OnInternalError(result);
        },
        HookThen(OnFail));
}

void RewardUtility::CheckRevive(CurrencyCallback OnResult, ErrorCallback OnFail)
{
    backend::Execute<wire::CheckRevive>(
        std::nullopt, true,
        [OnResult = std::move(OnResult), OnFail](const backend::FunctionAnswer<wire::CheckRevive>& result) {
            // A result carries the currency change and the new balance.
            if (result.Result)
                OnResult(ModifyUserVirtualCurrencyResult::From(*result.Result));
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
    // Without a login neither callback runs, so a caller must not wait on one to unlock its
    // screen.
    if (!backend::RequireLogin())
        return;
    backend::Execute<wire::ClaimCodexReward>(
        {itemId, tier}, true,
        [OnSuccess = std::move(OnSuccess),
         OnFail = std::move(OnFail)](const backend::FunctionAnswer<wire::ClaimCodexReward>& result) {
            if (result.Result)
                OnSuccess(ModifyUserVirtualCurrencyResult::From(*result.Result));
            // Runs whether or not there was a result: an answer with a result and two error lines
            // calls OnSuccess once, then OnFail twice. A call that fails outright goes to
            // CheckNetworkError and does not reach OnFail.
            for (const auto& error : backend::ErrorLogLines(result, ErrorCode::InvalidRequest))
                OnFail(error);
        },
        [](const BackendError& error) { Brelvik::Social::NetworkMethods::CheckNetworkError(error); });
}

} // namespace RewardUtility
