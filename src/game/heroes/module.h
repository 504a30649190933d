#pragma once

#include "game/module.h"

namespace game {

/// Heroes and gear: the cards tab, the deck builder and the viewers.
Module HeroesModule();

} // namespace game
