#pragma once

#include "protocol/functions/live.h"
#include "service/api/context.h"
#include "service/module.h"

#include <optional>

namespace tavorin::service::functions {

namespace wire = protocol::functions;

std::optional<wire::PlayerCurrencyChange> CheckRevive(Context& context, const protocol::Nothing& arguments);
std::optional<wire::PlayerCurrencyChange> ClaimCodexReward(Context& context,
                                                           const wire::ClaimCodexRewardArguments& arguments);
std::optional<wire::GrantedBundle> CheckRegionReward(Context& context,
                                                     const wire::CheckRegionRewardArguments& arguments);
std::optional<protocol::OrderedMap<wire::CalendarCheck>>
CheckDailyRewardDataIndex(Context& context, const protocol::Nothing& arguments);

} // namespace tavorin::service::functions
