#pragma once

namespace scenes {

/// The battle tutorial's director, its masks and cut-outs, and its hint elements.
void RegisterGameplayTutorialTemplates();

} // namespace scenes
