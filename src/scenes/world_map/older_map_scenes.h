#pragma once

namespace scenes {

inline constexpr const char* chapterSelectScreenName = "ChapterSelectScreen";
inline constexpr const char* worldMap3DScreenName = "WorldMap3DScreen";

/// The chapter selection ("ChapterSelectScreen") and the 3D campaign map ("WorldMap3DScreen"):
/// earlier map screens that no menu opens.
void RegisterOlderMapScenes();

} // namespace scenes
