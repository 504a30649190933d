#include "service/functions/heroes/module.h"

#include "service/api/call_table.h"
#include "service/functions/heroes/functions.h"
#include "service/functions/heroes/title_content.h"

namespace tavorin::service::functions {

namespace {

void Register(CallTable& table)
{
    table.AddFunction("Sell", Sell);
    table.AddFunction("MultiSell", MultiSell);
    table.AddFunction("Powerup", Powerup);
    table.AddFunction("RollBoost", RollBoost);
    table.AddFunction("ClaimBoost", ClaimBoost);
    table.AddFunction("RankUp", RankUp);
    table.AddFunction("Awaken", Awaken);
    table.AddFunction("ConvertToFragments", ConvertToFragments);
    table.AddFunction("ConvertToHeroes", ConvertToHeroes);
    table.AddFunction("ConsumeSelectorTicket", ConsumeSelectorTicket);
}

} // namespace

Module HeroesModule()
{
    return {"heroes", Register, LoadHeroesTitle};
}

} // namespace tavorin::service::functions
