#pragma once

#include "service/api/context.h"

#include <string>

namespace tavorin::service {

/// The player id of the seeded player at `index` (from 0); the same in every database.
std::string SeededPlayerId(int index);

/// Creates the other players of a new database once: names, avatars, account experience, heroes, a saved party and
/// the two support statistics of its leader, all read from the population file so every database matches.
/// Without them no campaign battle could start, since each needs a support ally.
void SeedPlayers(Context& context);

/// Puts the seeded players' arena ratings into the current period of each rating board that has none of theirs.
void KeepSeededRatings(Context& context);

/// Makes the first seeded players friends of a new account, and the next ones ask to be.
void BefriendSeededPlayers(Context& context, const std::string& playerId);

/// The seeded players answer, through the same functions as anyone, the friend requests that have waited the
/// population's answer time: each accepts or rejects as the population file says.
void AnswerFriendRequests(Context& context);

} // namespace tavorin::service
