#pragma once

#include <string_view>

namespace engine {
class Node;
}
class DungeonPanel;

namespace scenes {

inline constexpr const char* dungeonItemTemplate = "DungeonItem";

/// The chosen dungeon's details (name, schedule, intel, back and start), hidden, under `parent`;
/// its buttons raise `panelEvents`.
DungeonPanel& BuildDungeonDetails(engine::Node& parent, std::string_view panelEvents);

/// The day-of-week dungeons screen ("DailyMissionsScreen", loaded over the main menu) and its
/// entry template ("DungeonItem").
void RegisterDailyMissionsScenes();

} // namespace scenes
