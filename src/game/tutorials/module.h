#pragma once

#include "game/module.h"

namespace game {

/// Tutorials: scripted sequences, their progress and the widgets they point at.
Module TutorialsModule();

} // namespace game
