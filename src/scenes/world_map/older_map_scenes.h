#pragma once

namespace engine {
class Node;
}

namespace scenes {

inline constexpr const char* chapterSelectScreenName = "ChapterSelectScreen";
inline constexpr const char* worldMap3DScreenName = "WorldMap3DScreen";
/// The base's dungeon window, loaded over the base; its window component opens it.
inline constexpr const char* baseDungeonWindowName = "BaseDungeonWindow";
/// The older level display over a chapter's level nodes; its close button returns to the menu.
inline constexpr const char* levelDisplayScreenName = "LevelSelectDisplayScreen";
inline constexpr const char* levelDisplayScreenExitScene = "MainMenu";
/// The guild's fixed allies as information cards; its close button returns to the menu too.
inline constexpr const char* guildAlliesScreenName = "GuildAlliesScreen";

/// The chapter selection ("ChapterSelectScreen"), the 3D campaign map ("WorldMap3DScreen"), the
/// base's dungeon window ("BaseDungeonWindow"), the level display ("LevelSelectDisplayScreen") and the
/// guild's allies ("GuildAlliesScreen"): earlier map screens that no menu opens; the debug options do.
void RegisterOlderMapScenes();

/// The base's dungeon window on `root`, hidden, with its window component on `root`: the scene
/// "BaseDungeonWindow" holds one, and the base's building canvas another.
void BuildBaseDungeonWindowOn(engine::Node& root);

} // namespace scenes
