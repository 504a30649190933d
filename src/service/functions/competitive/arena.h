#pragma once

#include "protocol/functions/arena.h"
#include "service/api/call_table.h"
#include "service/api/context.h"

#include <cstdint>
#include <optional>

namespace tavorin::service::functions {

/// The rating of a player who has never fought in the arena.
inline constexpr std::int64_t arenaStartingRating = 1000;

/// The gym rating of a player who has never fought there.
inline constexpr std::int64_t gymStartingRating = 100;

/// The signed rating change of one fight, by the two ratings before it: more for beating a stronger player, less
/// for beating a weaker one, and never nothing.
std::int64_t ArenaRatingChange(std::int64_t rating, std::int64_t opponentRating, bool won);

std::optional<protocol::functions::ArenaDetails>
GetUserArenaDetails(Context& context, const protocol::functions::GetUserArenaDetailsArguments& arguments);
std::optional<protocol::functions::ArenaUpdateMMRResult>
UpdatePlayerArenaMMR(Context& context, const protocol::functions::UpdatePlayerArenaMMRArguments& arguments);

/// The arena's functions and the gym's rating.
void RegisterArena(CallTable& table);

} // namespace tavorin::service::functions
