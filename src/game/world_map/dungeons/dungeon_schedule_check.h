#pragma once

#include "game/module.h"

/// Checks that the game's own week of dungeons (the DungeonSchedule definition, which the dungeon screen shows
/// without the backend) is the backend's week of title/dungeons.json: the same dungeons in the same order, with
/// the same names, types, days, passes and pass costs, and the same Easy level and reward.
void CheckDungeonSchedule(const game::ContentSource& content, game::ContentProblems& problems);
