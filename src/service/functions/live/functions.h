#pragma once

#include "protocol/functions/challenges.h"
#include "protocol/functions/live.h"
#include "service/api/context.h"
#include "service/module.h"

#include <optional>
#include <vector>

namespace tavorin::service::functions {

namespace wire = protocol::functions;

std::optional<wire::PlayerCurrencyChange> CheckRevive(Context& context, const protocol::Nothing& arguments);
std::optional<wire::PlayerCurrencyChange> ClaimCodexReward(Context& context,
                                                           const wire::ClaimCodexRewardArguments& arguments);
std::optional<wire::GrantedBundle> CheckRegionReward(Context& context,
                                                     const wire::CheckRegionRewardArguments& arguments);
std::optional<protocol::OrderedMap<wire::CalendarCheck>> CheckDailyRewardDataIndex(Context& context,
                                                                                   const protocol::Nothing& arguments);

/// Sets the progress of every challenge and achievement of the running periods to at least its target, or back
/// to nothing (the developers' tools); returns the number of progress rows written.
std::int64_t FinishRunningChallenges(Context& context);
std::int64_t ResetRunningChallenges(Context& context);

/// Brings the player's "codexKey" up to date with the ranks their heroes have reached.
void BringCodexUpToDate(Context& context);

std::optional<protocol::Nothing> UpdateTrackedStatistics(Context& context,
                                                         const wire::UpdateTrackedStatisticsArguments& arguments);
std::optional<std::vector<wire::ChallengeStatisticRecord>>
FetchChallenges(Context& context, const wire::FetchChallengesArguments& arguments);
std::optional<std::vector<wire::ItemInstance>>
ClaimChallengeReward(Context& context, const wire::ClaimChallengeRewardArguments& arguments);
std::optional<std::vector<wire::ChallengeCategoryNotificationStatusRecord>>
IsAnyChallengeInCategoriesCompleted(Context& context,
                                    const wire::IsAnyChallengeInCategoriesCompletedArguments& arguments);

} // namespace tavorin::service::functions
