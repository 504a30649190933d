#pragma once

#include "game/module.h"

namespace game {

/// Competitive play: the blitz raid, the arena, the leaderboards, guilds and matchmaking.
Module CompetitiveModule();

} // namespace game
