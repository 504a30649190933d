#include "scenes/module.h"

namespace {

// Unit tests read definitions and make accounts without launching the game: give them the modules' types and
// records before any test runs, so they load the same content and keep the same records as the game.
[[maybe_unused]] const bool moduleData = (scenes::RegisterModuleData(), true);

} // namespace
