/*
 * Offers the testers' functions to the service as a module that only registers calls.
 */
#include "service/functions/devtools/module.h"

#include "service/api/call_table.h"
#include "service/functions/devtools/functions.h"

namespace tavorin::service::functions {

namespace {

// Registers the calls whatever the settings say. The switch is read inside each function, so when
// it is off a call is refused with a reason instead of being unknown.
void Register(CallTable& table)
{
    table.Add<wire::AddRuridozo>(AddRuridozo);
    table.Add<wire::AddGMConsumableMaterials>(AddGMConsumableMaterials);
    table.Add<wire::AddGMFragments>(AddGMFragments);
    table.Add<wire::AddAllAccessories>(AddAllAccessories);
    table.Add<wire::AddAllWeapons>(AddAllWeapons);
    table.Add<wire::UpdateCurrentDungeon>(UpdateCurrentDungeon);
    table.Add<wire::FinishAllChallengesAndAchievements>(FinishAllChallengesAndAchievements);
    table.Add<wire::ResetAllChallengesAndAchievements>(ResetAllChallengesAndAchievements);
}

} // namespace

Module DevtoolsModule()
{
    return {"devtools", Register};
}

} // namespace tavorin::service::functions
