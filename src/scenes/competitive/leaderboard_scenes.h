#pragma once

namespace scenes {

/// Registers the leaderboard screen ("LeaderboardScreen") and the templates of its lists and rows.
void RegisterLeaderboardScenes();

} // namespace scenes
