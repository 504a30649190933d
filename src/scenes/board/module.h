#pragma once

#include "scenes/module.h"

namespace scenes {

/// The board subsystem: its scenes and templates.
Module BoardModule();

} // namespace scenes
