/*
 * Sends friend raid operations to the backend as asynchronous calls and decodes the raid data that
 * comes back. Changes to a raid go through Run, which sends one cloud function and routes its
 * outcome; opening a raid first asks for the server time, because the expiry is counted from it.
 * Reads use direct backend calls and pass on the shared group or statistics, which the
 * FriendsRaidExtensions readers then interpret. Those readers send nothing and answer false or
 * none for data they cannot decode. No state is kept between calls, so whatever a later answer
 * needs is captured by value in its callback.
 */
#include "game/social/friends_raid_api.h"

#include "engine/time/time_span.h"
#include "game/backend/backend_calls.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/playfab_session_core.h"
#include "game/core/utilities/core_extensions.h"
#include "game/social/friends_api.h"
#include "protocol/calls/statistics.h"
#include "protocol/functions/raids.h"
#include "protocol/record.h"

#include <algorithm>
#include <boost/json.hpp>
#include <charconv>
#include <spdlog/spdlog.h>
#include <stdexcept>

namespace Brelvik::Social::Friends::Raid {

namespace json = boost::json;
namespace wire = tavorin::protocol::functions;
namespace calls = tavorin::protocol::calls;
using HalvernCore::CloudDataUtility::CloudDataUtility;

namespace {

/// Runs a raid function: a script error is logged and, like a failed request, reaches only `onError`.
template <tavorin::protocol::FunctionDeclaration F>
void Run(const typename F::Arguments& arguments, FriendsRaidAPI::ResultCallback onSuccess,
         FriendsRaidAPI::ErrorCallback onError)
{
    // Either handler may have to report a failure, so `onError` is copied into both, while
    // `onSuccess` moves into the first.
    backend::Execute<F>(
        arguments, false,
        [onSuccess = std::move(onSuccess), onError](const backend::FunctionAnswer<F>& answer) {
            // The request can succeed although the script behind it failed. Without the return
            // below, a failed script would also run `onSuccess`.
            if (answer.Error) {
                PlayFabExtensions::LogError(answer);
                if (onError)
                    onError();
                return;
            }
            if (onSuccess)
                onSuccess(answer);
        },
        [onError](const backend::BackendError& error) {
            NetworkMethods::CheckNetworkError(error);
            if (onError)
                onError();
        });
}

std::vector<wire::RaidRewardRecord> Records(const std::vector<RaidReward>& rewards)
{
    std::vector<wire::RaidRewardRecord> records;
    for (const auto& reward : rewards)
        records.push_back({reward.targetScore, reward.rewardId, reward.iconKey});
    return records;
}

std::vector<int> Widths(std::span<const int> bitSizes)
{
    // An empty list becomes one 32-bit field, so plain and packed values go through the same
    // Unpack call.
    return bitSizes.empty() ? std::vector<int>{32} : std::vector<int>(bitSizes.begin(), bitSizes.end());
}

} // namespace

void FriendsRaidAPI::OpenRaid(const std::vector<FriendInfo>& friends, const std::vector<RaidReward>& rewards,
                              ResultCallback onSuccess, ErrorCallback onError)
{
    // The value 1 reads as open in both layouts: as one whole 32-bit field, and under widths 1, 4,
    // 4, where it splits into 1, 0, 0.
    OpenRaid(friends, rewards, 1, std::move(onSuccess), std::move(onError));
}

void FriendsRaidAPI::OpenRaid(const std::vector<FriendInfo>& friends, const std::vector<RaidReward>& rewards,
                              std::int32_t raidData, ResultCallback onSuccess, ErrorCallback onError)
{
    wire::OpenRaidArguments arguments;
    for (const auto& link : friends)
        arguments.FriendIds.push_back(link.FriendPlayerId);
    arguments.Rewards = Records(rewards);
    arguments.RaidData = raidData;
    // The function is sent only once the server time has arrived, so the expiry does not depend on
    // the device clock. The lambda is mutable because it fills in the expiration and moves its
    // callbacks out, which makes it good for a single call.
    CloudDataUtility::GetServerTime(
        [arguments, onSuccess = std::move(onSuccess), onError](const engine::DateTime& serverTime) mutable {
            auto [low, high] = ExpiryHalves(serverTime);
            arguments.Expiration = {low, high};
            Run<wire::OpenRaid>(arguments, std::move(onSuccess), std::move(onError));
        },
        [onError](const backend::BackendError&) {
            if (onError)
                onError();
        });
}

void FriendsRaidAPI::EnterRaid(const std::string& sharedGroupId, ResultCallback onSuccess, ErrorCallback onError)
{
    Run<wire::EnterRaid>({sharedGroupId}, std::move(onSuccess), std::move(onError));
}

void FriendsRaidAPI::ExitRaid(const std::string& sharedGroupId, RaidResult raidResult, ResultCallback onSuccess,
                              ErrorCallback onError)
{
    Run<wire::ExitRaid>({sharedGroupId, raidResult.amount}, std::move(onSuccess), std::move(onError));
}

void FriendsRaidAPI::CloseRaid(const std::string& sharedGroupId, ResultCallback onSuccess, ErrorCallback onError)
{
    Run<wire::CloseRaid>({sharedGroupId}, std::move(onSuccess), std::move(onError));
}

void FriendsRaidAPI::CloseRaid(ResultCallback onSuccess, ErrorCallback onError)
{
    // A raid's group carries its creator's id, so the player's own id names the player's own raid.
    CloseRaid(HalvernCore::Social::PlayfabSessionCore::PlayfabId(), std::move(onSuccess), std::move(onError));
}

void FriendsRaidAPI::FlagInvalidRaid(const std::string& sharedGroupId, std::function<void()> onSuccess,
                                     ErrorCallback onError)
{
    // The id is copied into the callback because the caller's string may be gone when the answer
    // arrives. The function result is dropped, as this `onSuccess` takes no argument.
    Run<wire::FlagInvalidFriendRaid>(
        {sharedGroupId},
        [sharedGroupId, onSuccess = std::move(onSuccess)](const backend::ExecuteFunctionResult&) {
            spdlog::info("flagged {} as an invalid friend raid", sharedGroupId);
            if (onSuccess)
                onSuccess();
        },
        std::move(onError));
}

void FriendsRaidAPI::FetchRaidStatus(const std::string& sharedGroupId, GroupCallback onFetch,
                                     std::function<void(const backend::BackendError&)> onError)
{
    // No key list is given, so every entry comes back; GetCurrentScore needs all contributions to
    // form its sum. The final true asks for the members.
    backend::Call<calls::GetSharedGroupData>(
        {sharedGroupId, std::nullopt, true},
        [onFetch = std::move(onFetch)](const RaidGroup& group) {
            if (onFetch)
                onFetch(group);
        },
        [onError = std::move(onError)](const backend::BackendError& error) {
            NetworkMethods::CheckNetworkError(error);
            if (onError)
                onError(error);
        });
}

void FriendsRaidAPI::FetchSelfRaid(SelfCallback onFetch, ErrorCallback onError)
{
    const std::string self = HalvernCore::Social::PlayfabSessionCore::PlayfabId();
    FetchRaidStatus(
        self,
        [onFetch = std::move(onFetch), onError](const RaidGroup& group) {
            // The statistics are requested from inside the group's callback, so a failed group
            // fetch ends in `onError` without a second request. The group is copied into the next
            // callback to outlive this one.
            backend::Call<calls::GetStatistics>(
                {{KEY, KEY_TIME_0, KEY_TIME_1}},
                [group, onFetch](const calls::GetStatisticsResult& answer) {
                    std::vector<StatisticValue> statistics;
                    for (const auto& entry : answer.Statistics)
                        statistics.push_back(
                            {entry.StatisticName, static_cast<int>(entry.Value), static_cast<unsigned>(entry.Version)});
                    if (onFetch)
                        onFetch(group, statistics);
                },
                [onError](const backend::BackendError& error) {
                    // A statistics failure is routed here. A group failure was already routed by
                    // FetchRaidStatus, so the outer error handler just forwards it.
                    NetworkMethods::CheckNetworkError(error);
                    if (onError)
                        onError();
                });
        },
        [onError](const backend::BackendError&) {
            if (onError)
                onError();
        });
}

void FriendsRaidAPI::FetchRaidingFriends(std::vector<int> bitSizes, FriendsCallback onFetch)
{
    // The callback owns the vector of widths and turns it into a span only when the list arrives.
    // A captured span could point at widths that no longer exist by then.
    FriendsAPI::GetFriends(FriendFetch::Accepted,
                           [bitSizes = std::move(bitSizes), onFetch = std::move(onFetch)](
                               std::vector<FriendInfo> list) { FetchRaidingFriends(bitSizes, list, onFetch); });
}

void FriendsRaidAPI::FetchRaidingFriends(std::span<const int> bitSizes, const std::vector<FriendInfo>& friends,
                                         FriendsCallback onFetch)
{
    if (onFetch)
        onFetch(FriendsRaidExtensions::FriendsRaiding(friends, bitSizes));
}

std::pair<std::int32_t, std::int32_t> FriendsRaidAPI::ExpiryHalves(const engine::DateTime& serverTime)
{
    // The 64-bit tick count is cut into two 32-bit statistics. For ticks of 5 x 2^32 + 7 the pair
    // is {7, 5}; a low half of 0xFFFFFFFF is stored as -1, which JoinHalves turns back.
    const auto ticks = static_cast<std::uint64_t>(serverTime.Add(engine::TimeSpan::FromHours(durationHours)).Ticks());
    return {static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks)),
            static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks >> 32))};
}

std::int64_t FriendsRaidAPI::JoinHalves(std::int32_t low, std::int32_t high)
{
    // Each half passes through uint32 before widening. A low half of -1 then adds 4294967295;
    // widened with its sign it would set all the upper bits and destroy the high half.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) |
                                     static_cast<std::uint32_t>(low));
}

// Decides from the first field alone. The value 35 under widths 1, 4, 4 is 1 + 1 x 2 + 1 x 32, so
// its first field is 1 and the raid is open; without widths the whole 35 is compared with 1 and
// the raid is not open. Widths that Unpack rejects with invalid_argument count as not open.
bool FriendsRaidExtensions::OpenFlag(std::int32_t value, std::span<const int> bitSizes)
{
    try {
        const auto widths = Widths(bitSizes);
        const auto fields = Brelvik::CoreExtensions::Unpack(value, widths);
        return !fields.empty() && fields.front() == 1;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

bool FriendsRaidExtensions::IsRaiding(const FriendInfo& friendInfo, std::span<const int> bitSizes)
{
    // A friend without a loaded profile has no statistics to read and counts as not raiding.
    return friendInfo.Profile && IsRaiding(friendInfo.Profile->Statistics, bitSizes);
}

bool FriendsRaidExtensions::IsRaiding(const std::vector<StatisticModel>& statistics, std::span<const int> bitSizes)
{
    auto found = std::ranges::find(statistics, std::string(FriendsRaidAPI::KEY), &StatisticModel::Name);
    return found != statistics.end() && OpenFlag(found->Value, bitSizes);
}

bool FriendsRaidExtensions::IsRaiding(const std::vector<StatisticValue>& statistics, std::span<const int> bitSizes)
{
    // Names are not compared here, so the caller must pass a list whose first entry is the packed
    // raid value.
    return !statistics.empty() && OpenFlag(statistics.front().Value, bitSizes);
}

std::vector<FriendInfo> FriendsRaidExtensions::FriendsRaiding(const std::vector<FriendInfo>& friends,
                                                              std::span<const int> bitSizes)
{
    std::vector<FriendInfo> raiding;
    for (const auto& link : friends)
        if (IsRaiding(link, bitSizes))
            raiding.push_back(link);
    return raiding;
}

// None and an empty vector are different results, so callers that need a milestone have to test
// for both.
std::optional<std::vector<RaidReward>> FriendsRaidExtensions::GetRewards(const RaidGroup& group)
{
    const auto* stored = group.Data.Find(RaidReward::KEY);
    if (stored == nullptr)
        return std::nullopt;
    boost::system::error_code error;
    // With an error code given, malformed JSON is reported through it instead of by an exception.
    auto parsed = json::parse(stored->Value, error);
    std::vector<RaidReward> rewards;
    if (error || tavorin::protocol::FromJson(parsed, rewards))
        return std::nullopt;
    // GetGoal and CollectedAll take the last element as the highest target and rely on this order.
    // Stored targets 30, 10, 20 become 10, 20, 30, so the goal is 30.
    std::ranges::stable_sort(rewards, {}, &RaidReward::targetScore);
    return rewards;
}

std::optional<std::int32_t> FriendsRaidExtensions::GetCurrentScore(const RaidGroup& group)
{
    // Summed in 64 bits so that several large contributions cannot overflow before the clamp at
    // the end.
    std::int64_t score = 0;
    for (const auto& [key, entry] : group.Data) {
        // The milestones are JSON text and would fail the number check below, making every raid's
        // score unreadable.
        if (key == RaidReward::KEY)
            continue;
        std::int32_t value = 0;
        const auto& text = entry.Value;
        auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be one number that fits 32 bits: "-3" passes, while "", "5 " and
        // "+5" fail. One bad entry rejects the total instead of giving a score that is too low.
        if (failure != std::errc{} || end != text.data() + text.size())
            return std::nullopt;
        score += value;
    }
    // Two contributions of 2147483647 add up to 4294967294 and are returned as 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(score, INT32_MIN, INT32_MAX));
}

std::int32_t FriendsRaidExtensions::GetGoal(const std::vector<RaidReward>& rewards)
{
    // Expects the milestones in ascending order, as GetRewards returns them.
    return rewards.empty() ? 0 : rewards.back().targetScore;
}

bool FriendsRaidExtensions::CollectedAll(const std::vector<RaidReward>& rewards, std::int32_t currentScore)
{
    // The empty test keeps a raid without milestones from counting as complete, which a comparison
    // with GetGoal's 0 would allow. It needs ascending milestones too: with targets 10, 20, 30 a
    // score of 30 completes the raid and 29 does not.
    return !rewards.empty() && currentScore >= rewards.back().targetScore;
}

} // namespace Brelvik::Social::Friends::Raid
