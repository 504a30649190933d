#pragma once

#include "scenes/module.h"

namespace scenes {

/// The scenes and templates of the competitive subsystem.
Module CompetitiveModule();

} // namespace scenes
