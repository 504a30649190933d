#pragma once

#include "game/data/save/saveable_instanced_data.h"
#include "game/data/save/universal_date_time.h"
#include "game/data/save/universal_time_span.h"

#include <map>
#include <string>

class BuildingObject;
class BuildingUpgradeRequirement_Currency;

/// One placed building of the player's base: its level and the times of its last upgrade start and
/// last collection, stamped on the base's clock (the server's UTC time). The upgrade flag lives only
/// in the backend item's custom data, not in the stored form.
class SaveableBuilding : public SaveableInstancedData {
public:
    /// What the screens show of an upgrade; made on each request.
    struct BuildingUpgradeData {
        int currentUpgrade = 0;
        int maxUpgrade = 0;
        bool isUpgrading = false;
        UniversalDateTime lastKnownUpdate;
    };
    /// What the screens show of production; made on each request.
    struct BuildingCollectionData {
        int currentCollectible = 0;
        int maxCollectible = 0;
        UniversalDateTime lastKnowncollection;
    };

    SaveableBuilding();

    int upgradeLevel = 0;
    bool isUpgrading = false;
    UniversalDateTime lastKnownUpgrade;
    UniversalDateTime lastKnownHarvest;

    /// The definition of masterID; nullptr when the content has none.
    const BuildingObject* buildingObject() const;

    // State changes: each changes this record first, then writes the changed values to the backend
    // item ("ModifyItemData") without waiting; a failed write keeps the local change.
    void StartUpgrade();
    void FinishUpgrade();
    /// Level and upgrade stamp stay; nothing is refunded.
    void CancelUpgrade();
    /// Adds what is collectible now to the account's stack of the produced currency, on the device and on
    /// the backend's balance, and restarts the harvest clock, also when nothing was collectible.
    void CollectResources();
    /// Maintenance only.
    void OverrideUpgradeLevel(int newLevel);

    // Queries through the definition; a record without one answers 0, none or the zero span.
    int maxUpgradeLevel() const;
    int clampedUpgradeLevel() const;
    BuildingUpgradeData upgradeData() const;
    BuildingCollectionData collectableData() const;
    int currentHarvestableAmount() const;
    int maxHarvestableAmount() const;
    float currentHarvestablePercent() const;
    bool isCollectible() const { return currentHarvestableAmount() > 0; }
    /// The storage this building adds at its level.
    int currentStorageAmount() const;
    const BuildingUpgradeRequirement_Currency* rushUpgradeCost_Now() const;
    UniversalTimeSpan upgradeTimeRemaining() const;
    float currentUpgradePercent() const;

    boost::json::object ToJSON() const override;
    /// Sets ids, level and both times; the upgrade flag stays as it was.
    void InitFromJSON(std::string_view jsonString) override;

private:
    static constexpr const char* upgradeLevelKey = "upgradeLevelKey";
    static constexpr const char* lastUpgradeKey = "lastUpgradeKey";
    static constexpr const char* lastHarvestKey = "lastHarvestKey";

    void Send(const std::map<std::string, std::string>& data) const;
};
