#include "service/functions/live/module.h"

#include "service/api/call_table.h"
#include "service/functions/live/functions.h"
#include "service/functions/live/title_content.h"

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
    return {"live", Register, LoadLiveTitle};
}

} // namespace tavorin::service::functions
