#pragma once

#include "game/module.h"

/// Every hero a player can own and every piece of gear names its origin: the codex groups heroes by
/// it, the gear viewer shows it and the filter pop-up filters both by it. An unknown origin id is
/// already the loader's error; this finds the ones that name none.
void CheckOrigins(const game::ContentSource& content, game::ContentProblems& problems);
