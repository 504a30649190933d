#pragma once

class LevelData;

/// The story level that follows `played`: the next of its region, or the first of the next region. None
/// after the campaign's last level, nor for a level that is not in a region.
const LevelData* StoryLevelAfter(const LevelData* played);
