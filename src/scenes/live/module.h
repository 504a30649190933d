#pragma once

#include "scenes/module.h"

namespace scenes {

/// The scenes and templates of the live subsystem.
Module LiveModule();

} // namespace scenes
