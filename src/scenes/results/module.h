#pragma once

#include "scenes/module.h"

namespace scenes {

/// The results subsystem: its scenes and templates.
Module ResultsModule();

} // namespace scenes
