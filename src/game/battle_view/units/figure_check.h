#pragma once

#include "game/module.h"

/// Checks the battle figures of a content folder: every file under figures/ loads (shared animations
/// resolved), every part's picture exists, and every unit's figure is one of them.
void CheckFigures(const game::ContentSource& content, game::ContentProblems& problems);
