#pragma once

namespace scenes {

inline constexpr const char* chapterSelectScreenName = "ChapterSelectScreen";
inline constexpr const char* worldMap3DScreenName = "WorldMap3DScreen";
/// The base's dungeon window, loaded over the base; its window component opens it.
inline constexpr const char* baseDungeonWindowName = "BaseDungeonWindow";

/// The chapter selection ("ChapterSelectScreen"), the 3D campaign map ("WorldMap3DScreen") and
/// the base's dungeon window ("BaseDungeonWindow"): earlier map screens that no menu opens.
void RegisterOlderMapScenes();

} // namespace scenes
