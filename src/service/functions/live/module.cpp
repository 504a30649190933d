#include "service/functions/live/module.h"

#include "service/api/call_table.h"
#include "service/functions/live/functions.h"

namespace tavorin::service::functions {

namespace {

void Register(CallTable& table)
{
    table.AddFunction("CheckRevive", CheckRevive);
    table.AddFunction("ClaimCodexReward", ClaimCodexReward);
    table.AddFunction("CheckRegionReward", CheckRegionReward);
    table.AddFunction("CheckDailyRewardDataIndex", CheckDailyRewardDataIndex);
}

} // namespace

Module LiveModule()
{
    return {"live", Register};
}

} // namespace tavorin::service::functions
