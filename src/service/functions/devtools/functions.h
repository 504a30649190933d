/*
 * Declares the testers' functions, which add currency and items to the caller, choose the dungeon
 * day and finish or reset challenges. Each one refuses the call through RequireDeveloperFunctions
 * before it changes anything.
 */
#pragma once

#include "protocol/functions/devtools.h"
#include "service/api/context.h"

#include <optional>
#include <vector>

namespace tavorin::service::functions {

namespace wire = protocol::functions;

/// Refuses the call unless the settings turn the developer functions on.
void RequireDeveloperFunctions(const Context& context);

// Takes a qty from 0 to 1,000,000,000 and answers with the currency's code, the amount and the new
// balance.
std::optional<wire::CurrencyChange> AddRuridozo(Context& context, const wire::RuridozoRequest& arguments);
std::optional<std::vector<wire::ItemInstance>> AddGMConsumableMaterials(Context& context, const protocol::Nothing&);
// Type picks the skin family, from 0 for the heroes' own looks to 4.
std::optional<std::vector<wire::ItemInstance>> AddGMFragments(Context& context,
                                                              const wire::GMFragmentsRequest& arguments);
std::optional<std::vector<wire::ItemInstance>> AddAllAccessories(Context& context, const protocol::Nothing&);
std::optional<std::vector<wire::ItemInstance>> AddAllWeapons(Context& context, const protocol::Nothing&);
std::optional<wire::TodaysDungeons> UpdateCurrentDungeon(Context& context,
                                                         const wire::UpdateDailyMissionRequest& arguments);
// Needs the secret key from the settings besides the developer switch.
std::optional<wire::ChallengeStatisticsChanged>
FinishAllChallengesAndAchievements(Context& context, const wire::ChallengeKeyRequest& arguments);
std::optional<wire::ChallengeStatisticsChanged>
ResetAllChallengesAndAchievements(Context& context, const wire::ChallengeKeyRequest& arguments);

} // namespace tavorin::service::functions
