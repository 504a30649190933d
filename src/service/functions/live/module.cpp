/*
 * Builds the "live" module from its name, a function that fills the call table and a title loader.
 * Register ties each wire call type to the handler that answers it, so a new live call needs a
 * line there.
 */
#include "service/functions/live/module.h"

#include "service/api/call_table.h"
#include "service/functions/live/functions.h"
#include "service/functions/live/lily_packages.h"
#include "service/functions/live/title_content.h"

namespace tavorin::service::functions {

namespace {

void Register(CallTable& table)
{
    table.Add<wire::CheckRevive>(CheckRevive);
    table.Add<wire::ClaimCodexReward>(ClaimCodexReward);
    table.Add<wire::CheckRegionReward>(CheckRegionReward);
    table.Add<wire::CheckDailyRewardDataIndex>(CheckDailyRewardDataIndex);
    table.Add<wire::UpdateTrackedStatistics>(UpdateTrackedStatistics);
    table.Add<wire::FetchChallenges>(FetchChallenges);
    table.Add<wire::ClaimChallengeReward>(ClaimChallengeReward);
    table.Add<wire::IsAnyChallengeInCategoriesCompleted>(IsAnyChallengeInCategoriesCompleted);
    table.Add<wire::RetrieveLilyPackage>(RetrieveLilyPackage);
}

} // namespace

// Register and LoadLiveTitle are handed over as functions; neither runs here.
Module LiveModule()
{
    return {"live", Register, LoadLiveTitle};
}

} // namespace tavorin::service::functions
