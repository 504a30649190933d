#pragma once

namespace scenes {

/// Registers the battle's play-mode templates: "RPGPauseCanvas" (the pause popup with its
/// backdrop) and "BattlePauseButton" and "BattleAutoToggle" for the top bar.
void RegisterModeTemplates();

} // namespace scenes
