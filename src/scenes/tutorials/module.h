#pragma once

#include "scenes/module.h"

namespace scenes {

/// The scenes and templates of the tutorials subsystem.
Module TutorialsModule();

} // namespace scenes
