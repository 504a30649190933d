#pragma once

#include "game/base/saveable_building.h"
#include "game/data/save/instanced_inventory_save_data.h"

#include <memory>
#include <vector>

/// The player's placed buildings and builders. The backend items are the authoritative copy; the
/// inventory sync rebuilds this list from them.
class BaseBuildingSaveData : public InstancedInventorySaveData {
public:
    static constexpr const char* maxBuildersKey = "maxBuildersKey";
    static constexpr const char* StringIDComponent = "building.";
    static constexpr const char* buildingKey = "buildingKey";

    int maxBuilders = 1;
    std::vector<std::shared_ptr<SaveableBuilding>> ownedBuildings;

    int totalAccountInstances() const override { return static_cast<int>(ownedBuildings.size()); }
    std::string newUniqueID() const override { return StringIDComponent + std::to_string(ownedBuildings.size()); }

    /// Builders busy with an upgrade.
    int occupiedBuilders() const;
    bool canUpgradeNewBuilding() const { return occupiedBuilders() < maxBuilders; }
    /// The building with this instance id; an id without "." means its first instance (".0").
    /// None, with an error log, when there is no such building.
    std::shared_ptr<SaveableBuilding> GetSaveableBuilding(std::string instanceID) const;
    /// The level of the first building with exactly this instance id; 0 when none.
    int GetUpgradeLevel(std::string_view instanceID) const;
    std::shared_ptr<SaveableBuilding> GetSaveableBuildingByMasterID(std::string_view masterID) const;
    int GetInstancesOfMasterID(std::string_view masterID) const;
    /// Appends a building of this master id numbered after those of the same id ("x.0", "x.1").
    void AddBaseBuilding(const std::string& masterID);

    /// "maxBuildersKey" as decimal text, then "buildingKey_i" per building.
    boost::json::object ToJSON() const override;
    /// Replaces the list with the stored buildings.
    void InitFromJSON(std::string_view jsonString) override;
};
