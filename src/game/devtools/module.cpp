#include "game/devtools/module.h"

namespace game {

Module DevtoolsModule()
{
    return {.name = "devtools"};
}

} // namespace game
