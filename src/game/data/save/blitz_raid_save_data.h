#pragma once

#include "game/data/save/jsonable_data.h"

#include <memory>
#include <vector>

/// The daily raid: attempts left and the points of each attempt.
class BlitzRaidSaveData : public JSONableData {
public:
    static constexpr const char* BLITZ_RAID_ATTEMPTS_ID = "attemptsKey";
    static constexpr const char* BLITZ_RAID_ATTEMPT_ID = "attemptPointsKey";

    BlitzRaidSaveData();

    int Attempts() const { return m_Attempts; }
    void SetAttempts(int value) { m_Attempts = value; }
    /// The points array is shared with whoever set it, not copied.
    const std::shared_ptr<std::vector<double>>& AttemptPoints() const { return m_AttemptPoints; }
    void SetAttemptPoints(std::shared_ptr<std::vector<double>> points);

    boost::json::object ToJSON() const override;
    /// Updates the existing points by index; entries beyond the array are ignored.
    void InitFromJSON(std::string_view jsonString) override;

private:
    int m_Attempts = 3;
    std::shared_ptr<std::vector<double>> m_AttemptPoints;
};
