/*
 * Keeps the account's list of owned buildings and answers questions about it by instance id, by
 * master id or by both. Lookups are linear scans that take the first match in list order, and a
 * miss gives null, zero or an empty optional. The private Find serves the queries that take a
 * definition, while the collection walks the list itself to reach each match. The list holds
 * shared pointers, so a building handed out is the same record that ToJSON later writes.
 */
#include "game/base/base_building_save_data.h"

#include "game/base/building_object.h"
#include "game/data/save/account_data.h"
#include "game/data/save/record_json.h"

#include <algorithm>
#include <boost/json/object.hpp>
#include <spdlog/spdlog.h>

BaseBuildingSaveData& BaseBuildingSaveData::Of(const AccountData& account)
{
    // The cast is to a reference, so a record of another type under this key throws std::bad_cast.
    return dynamic_cast<BaseBuildingSaveData&>(account.FeatureRecord(AccountData::baseBuildingKey));
}

int BaseBuildingSaveData::occupiedBuilders() const
{
    // Counts the flag and not the remaining time: a building holds its builder until isUpgrading
    // is cleared. canUpgradeNewBuilding() asks here, so it logs as well.
    const auto busy =
        static_cast<int>(std::ranges::count_if(ownedBuildings, [](const auto& b) { return b->isUpgrading; }));
    spdlog::info("[OccupiedBuilders] {}", busy);
    return busy;
}

// Takes the id by value because it may be extended before the search.
std::shared_ptr<SaveableBuilding> BaseBuildingSaveData::GetSaveableBuilding(std::string instanceID) const
{
    spdlog::info("EVAL getSaveableBuilding {} Out of {} buildings", instanceID, ownedBuildings.size());
    // A dot anywhere counts as an instance number: "x" becomes "x.0", while "x.1" is searched as
    // it stands.
    if (instanceID.find('.') == std::string::npos)
        instanceID += ".0";
    for (const auto& building : ownedBuildings) {
        spdlog::info("EVAL getSaveableBuilding {} : {}", instanceID, building->instanceID);
        if (building->instanceID == instanceID)
            return building;
    }
    spdlog::error("Could not find building {}", instanceID);
    return nullptr;
}

// Unlike GetSaveableBuilding, this adds no ".0", so a bare "x" does not find "x.0". A result of 0
// can mean no such building or a building at level 0.
int BaseBuildingSaveData::GetUpgradeLevel(std::string_view instanceID) const
{
    const auto it = std::ranges::find_if(ownedBuildings, [&](const auto& b) { return b->instanceID == instanceID; });
    return it == ownedBuildings.end() ? 0 : (*it)->upgradeLevel;
}

std::shared_ptr<SaveableBuilding> BaseBuildingSaveData::GetSaveableBuildingByMasterID(std::string_view masterID) const
{
    const auto it = std::ranges::find_if(ownedBuildings, [&](const auto& b) { return b->masterID == masterID; });
    return it == ownedBuildings.end() ? nullptr : *it;
}

int BaseBuildingSaveData::GetInstancesOfMasterID(std::string_view masterID) const
{
    return static_cast<int>(
        std::ranges::count_if(ownedBuildings, [&](const auto& b) { return b->masterID == masterID; }));
}

void BaseBuildingSaveData::AddBaseBuilding(const std::string& masterID)
{
    auto building = std::make_shared<SaveableBuilding>();
    building->masterID = masterID;
    // The number is the count before the new building joins the list, so it must be taken ahead of
    // push_back: with "x.0" and "x.1" owned, the next is "x.2".
    building->instanceID = masterID + "." + std::to_string(GetInstancesOfMasterID(masterID));
    ownedBuildings.push_back(std::move(building));
}

// Adds without looking at what is already owned, so a second call appends the presets again.
void BaseBuildingSaveData::SetupBuildings(const BuildingMasterList& buildingMasterList)
{
    for (auto& building : buildingMasterList.saveableBuildings())
        ownedBuildings.push_back(std::move(building));
}

// Both ids must match; an instance id paired with another definition finds nothing.
std::shared_ptr<SaveableBuilding> BaseBuildingSaveData::Find(const BuildingObject& obj,
                                                             std::string_view instanceID) const
{
    const auto it = std::ranges::find_if(
        ownedBuildings, [&](const auto& b) { return b->masterID == obj.MasterId() && b->instanceID == instanceID; });
    return it == ownedBuildings.end() ? nullptr : *it;
}

int BaseBuildingSaveData::GetBuildingStorageValue(const BuildingObject& obj, std::string_view instanceID) const
{
    const auto building = Find(obj, instanceID);
    return building ? building->currentStorageAmount() : 0;
}

int BaseBuildingSaveData::GetBuildingCollectableValue(const BuildingObject& obj, std::string_view instanceID) const
{
    const auto building = Find(obj, instanceID);
    return building ? building->currentHarvestableAmount() : 0;
}

// The empty optional lets a caller tell a missing building from one with an early harvest time.
std::optional<UniversalDateTime> BaseBuildingSaveData::lastKnownHarvestOf(const BuildingObject& obj,
                                                                          std::string_view instanceID) const
{
    const auto building = Find(obj, instanceID);
    return building ? std::optional(building->lastKnownHarvest) : std::nullopt;
}

// The optional holds its own copy of the data, which does not follow later changes to the
// building.
std::optional<SaveableBuilding::BuildingUpgradeData>
BaseBuildingSaveData::GetUpgradeData(const BuildingObject& obj, std::string_view instanceID) const
{
    const auto building = Find(obj, instanceID);
    return building ? std::optional(building->upgradeData()) : std::nullopt;
}

std::optional<SaveableBuilding::BuildingCollectionData>
BaseBuildingSaveData::GetCollectableData(const BuildingObject& obj, std::string_view instanceID) const
{
    const auto building = Find(obj, instanceID);
    return building ? std::optional(building->collectableData()) : std::nullopt;
}

void BaseBuildingSaveData::CollectFromBuilding(const BuildingObject& obj, std::string_view instanceID)
{
    // A snapshot: collecting may change the account, never this list.
    const auto buildings = ownedBuildings;
    for (const auto& building : buildings)
        if (building->masterID == obj.MasterId() && building->instanceID == instanceID)
            building->CollectResources();
}

boost::json::object BaseBuildingSaveData::ToJSON() const
{
    boost::json::object node;
    node[maxBuildersKey] = std::to_string(maxBuilders);
    // The index is the place in the list, unrelated to the number in the instance id, and is given
    // afresh at each save.
    for (std::size_t i = 0; i < ownedBuildings.size(); ++i)
        node[RecordJson::Key(buildingKey, "_", i)] = ownedBuildings[i]->ToJSON();
    return node;
}

void BaseBuildingSaveData::InitFromJSON(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    maxBuilders = RecordJson::Int(node, maxBuildersKey);
    // Without this, loading into a filled record would add the stored buildings to the old ones.
    ownedBuildings.clear();
    // The member count serves as the upper bound. Two buildings plus the builder count make three
    // members, so indices 0 to 2 are tried and the absent one is skipped. A gap such as "_0" and
    // "_2" still loads both, in index order.
    for (std::size_t i = 0; i < node.size(); ++i) {
        const auto key = RecordJson::Key(buildingKey, "_", i);
        if (!node.contains(key))
            continue;
        auto building = std::make_shared<SaveableBuilding>();
        building->InitFromJSON(RecordJson::NodeText(node, key));
        ownedBuildings.push_back(std::move(building));
    }
}
