#include "game/competitive/module.h"

namespace game {

Module CompetitiveModule()
{
    return {.name = "competitive"};
}

} // namespace game
