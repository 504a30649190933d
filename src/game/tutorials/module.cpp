#include "game/tutorials/module.h"

namespace game {

Module TutorialsModule()
{
    return {.name = "tutorials"};
}

} // namespace game
