/*
 * Ties the heroes handlers to their wire calls and hands the subsystem to the service as one
 * Module value, made of its name, its registration function and its title loader.
 */
#include "service/functions/heroes/module.h"

#include "service/api/call_table.h"
#include "service/functions/heroes/functions.h"
#include "service/functions/heroes/title_content.h"

namespace tavorin::service::functions {

namespace {

void Register(CallTable& table)
{
    // A new handler needs its own line here as well as its declaration.
    table.Add<wire::Sell>(Sell);
    table.Add<wire::MultiSell>(MultiSell);
    table.Add<wire::Powerup>(Powerup);
    table.Add<wire::RollBoost>(RollBoost);
    table.Add<wire::ClaimBoost>(ClaimBoost);
    table.Add<wire::RankUp>(RankUp);
    table.Add<wire::Awaken>(Awaken);
    table.Add<wire::ConvertToFragments>(ConvertToFragments);
    table.Add<wire::ConvertToHeroes>(ConvertToHeroes);
    table.Add<wire::ConsumeSelectorTicket>(ConsumeSelectorTicket);
}

} // namespace

Module HeroesModule()
{
    return {"heroes", Register, LoadHeroesTitle};
}

} // namespace tavorin::service::functions
