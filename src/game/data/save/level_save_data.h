#pragma once

#include "game/data/save/jsonable_data.h"

#include <cstdint>
#include <optional>
#include <string>

/// The player's best result on one campaign level.
class LevelSaveData : public JSONableData {
public:
    static constexpr const char* LEVEL_ID = "levelIDKey";
    static constexpr const char* LEVEL_NAME_ID = "levelNameKey";
    static constexpr const char* LEVEL_TURN_COUNT_ID = "turnCountKey";

    std::string levelName;
    /// The level definition's id in decimal.
    std::string levelID;
    /// Fewest turns in which the level was cleared; −1 when never cleared.
    int lowestTurnCount = -1;

    /// `levelID` as a 16-bit id; empty when it is not a decimal number in range, so it matches
    /// no level.
    std::optional<std::uint16_t> LevelID() const;
    bool IsLevelComplete() const { return lowestTurnCount != -1; }

    boost::json::object ToJSON() const override;
    /// The text null (a missing entry of the parent) is refused with an error and changes nothing.
    void InitFromJSON(std::string_view jsonString) override;
};

/// A 16-bit id stored as decimal text; empty for anything else.
std::optional<std::uint16_t> ParseStoredId(std::string_view text);
