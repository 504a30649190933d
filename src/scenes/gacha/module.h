#pragma once

#include "scenes/module.h"

namespace scenes {

/// Recruitment: the panel's templates, the result scene "GachaScene" and its summon effects.
Module GachaModule();

} // namespace scenes
