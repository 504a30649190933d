#pragma once

#include "game/base/saveable_building.h"
#include "game/data/save/instanced_inventory_save_data.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class AccountData;
class BuildingMasterList;
class BuildingObject;

/// The player's placed buildings and builders. The backend items are the authoritative copy; the
/// inventory sync rebuilds this list from them.
class BaseBuildingSaveData : public InstancedInventorySaveData {
public:
    static constexpr const char* maxBuildersKey = "maxBuildersKey";
    static constexpr const char* StringIDComponent = "building.";
    static constexpr const char* buildingKey = "buildingKey";

    int maxBuilders = 1;
    std::vector<std::shared_ptr<SaveableBuilding>> ownedBuildings;

    /// The account's record of the base's buildings, which the base module registers.
    static BaseBuildingSaveData& Of(const AccountData& account);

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
    /// Appends the list's preset buildings (fresh records) to the owned buildings.
    void SetupBuildings(const BuildingMasterList& buildingMasterList);

    // By definition and instance id: the first building of that definition with exactly that id.
    /// The storage it adds; 0 when there is none.
    int GetBuildingStorageValue(const BuildingObject& obj, std::string_view instanceID) const;
    /// What it has made so far; 0 when there is none.
    int GetBuildingCollectableValue(const BuildingObject& obj, std::string_view instanceID) const;
    std::optional<UniversalDateTime> lastKnownHarvestOf(const BuildingObject& obj, std::string_view instanceID) const;
    std::optional<SaveableBuilding::BuildingUpgradeData> GetUpgradeData(const BuildingObject& obj,
                                                                        std::string_view instanceID) const;
    std::optional<SaveableBuilding::BuildingCollectionData> GetCollectableData(const BuildingObject& obj,
                                                                               std::string_view instanceID) const;
    /// Collects from every building of that definition and id.
    void CollectFromBuilding(const BuildingObject& obj, std::string_view instanceID);
    /// Hooks with nothing to do: the rules act on the buildings themselves.
    void TryUpgradeBuilding(std::string_view) {}
    void EvaluateUpgradeTimers() {}

    /// "maxBuildersKey" as decimal text, then "buildingKey_i" per building.
    boost::json::object ToJSON() const override;
    /// Replaces the list with the stored buildings.
    void InitFromJSON(std::string_view jsonString) override;

private:
    std::shared_ptr<SaveableBuilding> Find(const BuildingObject& obj, std::string_view instanceID) const;
};
