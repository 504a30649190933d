#include "game/live/module.h"

namespace game {

Module LiveModule()
{
    return {.name = "live"};
}

} // namespace game
