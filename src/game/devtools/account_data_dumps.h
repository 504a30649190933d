#pragma once

#include "game/devtools/debug_console.h"

/// The account's developer dumps on the testers' console: the campaign record, the raid record and
/// every level's energy cost, each written as a JSON file into the game's working folder, and the whole
/// account into the development save file. Each reports the file it wrote, or that it could not.
DebugOptionObject AccountDataDumpOptions();
