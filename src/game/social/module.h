#pragma once

#include "game/module.h"

namespace game {

/// Friends and support allies.
Module SocialModule();

} // namespace game
