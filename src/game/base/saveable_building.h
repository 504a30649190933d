#pragma once

#include "game/data/save/saveable_instanced_data.h"
#include "game/data/save/universal_date_time.h"

/// One placed building of the player's base: its level and the times of its last upgrade start and
/// last collection. The upgrade flag lives only in the backend item's custom data, not in the
/// stored form.
class SaveableBuilding : public SaveableInstancedData {
public:
    SaveableBuilding();

    int upgradeLevel = 0;
    bool isUpgrading = false;
    UniversalDateTime lastKnownUpgrade = UniversalDateTime::Now();
    UniversalDateTime lastKnownHarvest = UniversalDateTime::Now();

    boost::json::object ToJSON() const override;
    /// Sets ids, level and both times; the upgrade flag stays as it was.
    void InitFromJSON(std::string_view jsonString) override;

private:
    static constexpr const char* upgradeLevelKey = "upgradeLevelKey";
    static constexpr const char* lastUpgradeKey = "lastUpgradeKey";
    static constexpr const char* lastHarvestKey = "lastHarvestKey";
};
