#pragma once

#include "scenes/module.h"

namespace scenes {

/// Friends, inbox, names and profiles: the social module of the game and its screens.
Module SocialModule();

} // namespace scenes
