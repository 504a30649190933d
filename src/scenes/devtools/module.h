#pragma once

#include "scenes/module.h"

namespace scenes {

/// The scenes and templates of the devtools subsystem.
Module DevtoolsModule();

} // namespace scenes
