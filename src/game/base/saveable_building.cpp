#include "game/base/saveable_building.h"

#include "game/data/save/record_json.h"

#include <boost/json/object.hpp>

SaveableBuilding::SaveableBuilding()
{
    masterID = instanceID = playfabInstanceID = "CHANGE ME";
}

boost::json::object SaveableBuilding::ToJSON() const
{
    boost::json::object node;
    node[instanceIDKey] = instanceID;
    node[masterIDKey] = masterID;
    node[playfabInstanceIDKey] = playfabInstanceID;
    node[upgradeLevelKey] = upgradeLevel;
    node[lastUpgradeKey] = lastKnownUpgrade.ToJSON();
    node[lastHarvestKey] = lastKnownHarvest.ToJSON();
    return node;
}

void SaveableBuilding::InitFromJSON(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    instanceID = RecordJson::Text(node, instanceIDKey);
    masterID = RecordJson::Text(node, masterIDKey);
    playfabInstanceID = RecordJson::Text(node, playfabInstanceIDKey);
    upgradeLevel = RecordJson::Int(node, upgradeLevelKey);
    lastKnownUpgrade.InitFromJSON(RecordJson::NodeText(node, lastUpgradeKey));
    lastKnownHarvest.InitFromJSON(RecordJson::NodeText(node, lastHarvestKey));
}
