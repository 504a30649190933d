/*
 * Runs the level-rewards server functions and turns their answers into the model types. Each
 * public operation checks the login and then goes through Run, which picks a Read overload by the
 * type of the answer; that leads to From for a track and to FromJson for an opened container.
 * Error lines inside an answer go to OnFail, while a call that fails as a whole goes to
 * CheckNetworkError and reaches neither callback.
 */
#include "game/backend/level_rewards_utility.h"

#include "game/backend/backend_calls.h"
#include "game/backend/function_log_errors.h"
#include "game/backend/login_check.h"
#include "game/backend/network_methods.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace Feature::LevelRewards::Models::Result {

namespace json = boost::json;

namespace {

// A null object, an absent member and a member of another type all give an empty string.
std::string Text(const json::object* object, std::string_view key)
{
    const auto* member = object ? object->if_contains(key) : nullptr;
    return member && member->is_string() ? std::string(member->get_string()) : std::string();
}

// Boost.JSON keeps signed, unsigned and floating numbers apart, so both integer kinds are tried. A
// number written as 5.0 is a double and reads as 0, as does an absent member.
int Int(const json::object* object, std::string_view key)
{
    const auto* member = object ? object->if_contains(key) : nullptr;
    if (member && member->is_int64())
        return static_cast<int>(member->get_int64());
    if (member && member->is_uint64())
        return static_cast<int>(member->get_uint64());
    return 0;
}

LevelRewardItem ReadItem(const tavorin::protocol::functions::LevelRewardState& state)
{
    return {state.ItemId, state.IsGranted, state.IsClaimed};
}

} // namespace

// Keeps the order of the answer's steps.
FetchLevelRewards FetchLevelRewards::From(const tavorin::protocol::functions::LevelRewardTrack& answer)
{
    FetchLevelRewards track;
    for (const auto& step : answer.Rewards)
        track.Rewards.push_back(
            {ReadItem(step.NormalItem), ReadItem(step.PremiumItem), static_cast<int>(step.Requirement)});
    track.IsPremium = answer.IsPremium;
    return track;
}

// Input that is not an object gives an empty record, and each absent or mistyped member leaves its
// field empty, so a partial answer still yields what it has.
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
    // A currency whose amount is not an integer keeps its key with 0: {"AA": 5, "BB": "x"} becomes
    // AA = 5, BB = 0.
    if (const auto* currencies = object->if_contains("VirtualCurrency"); currencies && currencies->is_object())
        for (const auto& entry : currencies->get_object())
            unlocked.VirtualCurrency[std::string(entry.key())] = Int(&currencies->get_object(), entry.key());
    return unlocked;
}

} // namespace Feature::LevelRewards::Models::Result

namespace Feature::LevelRewards {

namespace wire = tavorin::protocol::functions;
using backend::BackendClient;
using backend::ExecuteFunctionResult;

namespace {

// Both Read overloads must be declared before Run: its unqualified call finds them by ordinary
// lookup, as the argument types belong to other namespaces.
Models::Result::FetchLevelRewards Read(const wire::LevelRewardTrack& track)
{
    return Models::Result::FetchLevelRewards::From(track);
}

Models::Result::UnlockContainerItemResult Read(const boost::json::object& unlocked)
{
    return Models::Result::UnlockContainerItemResult::FromJson(unlocked);
}

/// Runs a function of the track; a result reaches OnSuccess read as `Model`, each refusal OnFail.
template <tavorin::protocol::FunctionDeclaration F, typename Model>
void Run(const typename F::Arguments& arguments, std::function<void(const Model&)> OnSuccess,
         LevelRewardsUtility::FailCallback OnFail)
{
    // Both callbacks are moved into the handler, which outlives this call if the answer comes
    // later.
    backend::Execute<F>(
        arguments, true,
        [OnSuccess = std::move(OnSuccess), OnFail = std::move(OnFail)](const backend::FunctionAnswer<F>& result) {
            // The result and the error lines are checked independently, so one answer can reach
            // both callbacks, and OnFail runs once per line. Neither is tested for being empty, so
            // callers must supply both.
            if (result.Result)
                OnSuccess(Read(*result.Result));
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
        Run<wire::FetchPlayerLevelRewards, Models::Result::FetchLevelRewards>({}, std::move(OnSuccess),
                                                                              std::move(OnFail));
}

// Both ids are strings, so the compiler won't notice a swap; the instance id goes first in the
// arguments.
void LevelRewardsUtility::ClaimLevelRewards(
    const std::string& itemInstanceId, const std::string& itemId,
    std::function<void(const Models::Result::UnlockContainerItemResult&)> OnSuccess, FailCallback OnFail)
{
    if (backend::RequireLogin())
        Run<wire::ClaimLevelRewards, Models::Result::UnlockContainerItemResult>(
            {itemInstanceId, itemId}, std::move(OnSuccess), std::move(OnFail));
}

// Answers with the same model as FetchLevelRewards, so a caller can handle both results alike.
void LevelRewardsUtility::PurchaseLevelRewards(std::function<void(const Models::Result::FetchLevelRewards&)> OnSuccess,
                                               FailCallback OnFail)
{
    if (backend::RequireLogin())
        Run<wire::PurchaseLevelRewards, Models::Result::FetchLevelRewards>({}, std::move(OnSuccess), std::move(OnFail));
}

} // namespace Feature::LevelRewards
