#pragma once

#include "scenes/module.h"

namespace scenes {

/// The popups subsystem: its scenes and templates.
Module PopupsModule();

} // namespace scenes
