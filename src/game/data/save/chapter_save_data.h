#pragma once

#include "game/data/save/level_save_data.h"

#include <memory>
#include <string>
#include <vector>

/// The player's progress through one chapter: one level record per level of the chapter. Like a
/// region record, stored text only updates the level records it already has, by position.
class ChapterSaveData : public JSONableData {
public:
    static constexpr const char* chapterIDKey = "chapterIDKey";
    static constexpr const char* levelListKey = "levelListKey";

    std::string chapterID;
    std::vector<std::shared_ptr<LevelSaveData>> levelData;

    int totalLevels() const { return static_cast<int>(levelData.size()); }
    /// The record at `index`; none outside the list.
    std::shared_ptr<LevelSaveData> GetLevelSaveDataByIndex(int index) const;
    int totalLevelsCleared() const;
    /// The index of the first level record not yet cleared; 0 when every record is cleared or
    /// there is none.
    int highestLevelCleared() const;
    /// The record at highestLevelCleared; none for an empty chapter.
    std::shared_ptr<LevelSaveData> highestLevelLevel() const { return GetLevelSaveDataByIndex(highestLevelCleared()); }
    /// Whether every level record is cleared (an empty chapter is).
    bool isChapterComplete() const { return totalLevelsCleared() == totalLevels(); }

    boost::json::object ToJSON() const override;
    /// Reads the chapter id (empty when missing), then gives each existing level record the text
    /// of its entry (null when missing, which the record refuses).
    void InitFromJSON(std::string_view jsonString) override;
};
