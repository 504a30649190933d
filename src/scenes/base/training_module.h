#pragma once

#include "scenes/module.h"

namespace scenes {

/// The training centre's window and the base's other feature windows, as templates that the base's
/// building canvas instantiates by the names the building definitions give.
Module BaseTrainingModule();

/// The training centre's window ("TrainingCenterWindow").
void RegisterTrainingWindow();
/// The defence, PvP, alliance and daily dungeon windows, under FeatureWindowTemplate's names.
void RegisterFeatureWindows();

} // namespace scenes
