#include "scenes/module.h"

namespace {

// Unit tests read definitions without launching the game: give GameDefinitions the modules' types before
// any test runs, so they load the same content as the game.
[[maybe_unused]] const bool moduleDefinitions = (scenes::RegisterModuleDefinitions(), true);

} // namespace
