#pragma once

namespace scenes {

/// The campaign's world map ("LevelSelectScreen", loaded over the main menu) and its level node
/// template ("LevelSelectNode2DQuorel").
void RegisterWorldMapScenes();

inline constexpr const char* levelSelectScreenName = "LevelSelectScreen";

} // namespace scenes
