#pragma once

namespace scenes {

/// The day-of-week dungeons screen ("DailyMissionsScreen", loaded over the main menu) and its
/// entry template ("DungeonItem").
void RegisterDailyMissionsScenes();

} // namespace scenes
