#include "game/heroes/module.h"

namespace game {

Module HeroesModule()
{
    return {.name = "heroes"};
}

} // namespace game
