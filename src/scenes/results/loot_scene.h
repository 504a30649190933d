#pragma once

namespace scenes {

/// The mission's loot on a screen of its own ("RPGMissionResults") and its row ("MissionLootRow").
void RegisterLootScene();

} // namespace scenes
