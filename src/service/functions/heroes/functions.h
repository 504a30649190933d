/*
 * Declares the typed handlers of the heroes subsystem, which module.cpp registers in the call
 * table under their wire calls.
 */
#pragma once

#include "protocol/functions/heroes.h"
#include "service/api/context.h"
#include "service/module.h"

#include <optional>
#include <vector>

namespace tavorin::service::functions {

namespace wire = protocol::functions;

std::optional<wire::SaleEarnings> Sell(Context& context, const wire::SellArguments& arguments);
std::optional<wire::SaleEarnings> MultiSell(Context& context, const wire::MultiSellArguments& arguments);
// Powerup, RankUp and Awaken take the same argument type, so a change to wire::UpgradeArguments
// reaches all three.
std::optional<wire::PowerupResult> Powerup(Context& context, const wire::UpgradeArguments& arguments);
std::optional<wire::RollBoostResult> RollBoost(Context& context, const wire::RollBoostArguments& arguments);
std::optional<wire::ExperienceResult> ClaimBoost(Context& context, const wire::ClaimBoostArguments& arguments);
std::optional<wire::ExperienceResult> RankUp(Context& context, const wire::UpgradeArguments& arguments);
std::optional<wire::AwakenResult> Awaken(Context& context, const wire::UpgradeArguments& arguments);
// The answer is a list, though the implementation puts exactly one fragment stack in it.
std::optional<std::vector<wire::ItemInstance>> ConvertToFragments(Context& context,
                                                                  const wire::ConvertArguments& arguments);
// InstanceId names a fragment stack here, while for ConvertToFragments the same field names the
// hero.
std::optional<wire::ItemInstance> ConvertToHeroes(Context& context, const wire::ConvertArguments& arguments);
// TicketId may be an instance id or a catalog item id.
std::optional<wire::ItemInstance> ConsumeSelectorTicket(Context& context,
                                                        const wire::ConsumeSelectorTicketArguments& arguments);

} // namespace tavorin::service::functions
