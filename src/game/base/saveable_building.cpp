/*
 * Holds the state of one building and answers queries by combining it with the definition found
 * through masterID. The methods that change state update the fields and then send the changed
 * values to the backend item as text. Harvest and upgrade progress are not kept as numbers; they
 * are recomputed from the two stamps and the level whenever they are asked for.
 */
#include "game/base/saveable_building.h"

#include "engine/assets/definition_loader.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/inventory_keys.h"
#include "game/base/base_clock.h"
#include "game/base/base_wallet.h"
#include "game/base/building_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/record_json.h"

#include <algorithm>
#include <boost/json/object.hpp>

namespace {

std::string Key(BuildingCustomDataKeys key)
{
    return std::string(KeyName(key));
}

} // namespace

// The harvest stamp copies the upgrade stamp, so a new record starts both clocks at the same
// instant. This relies on lastKnownUpgrade being declared first, since members are initialised in
// declaration order.
SaveableBuilding::SaveableBuilding() : lastKnownUpgrade(BaseClock::NowStamp()), lastKnownHarvest(lastKnownUpgrade)
{
    masterID = instanceID = playfabInstanceID = "CHANGE ME";
}

const BuildingObject* SaveableBuilding::buildingObject() const
{
    // Base definitions are small and read by the hub's storage totals from any screen, so they
    // are taken from the definitions themselves rather than only while a screen holds them loaded.
    return GameDefinitions::Set().Find<BuildingObject>(masterID);
}

void SaveableBuilding::Send(const std::map<std::string, std::string>& data) const
{
    // The empty callback discards the reply, so callers get no word of the outcome.
    HalvernCore::CloudInventoryUtility::CloudInventoryUtility::ModifyItemData(playfabInstanceID, data,
                                                                              [](const std::string&) {});
}

// The new stamp is the point from which remaining time and percentage are measured. Cost and
// maximum level are not checked here, so the caller has to settle them beforehand.
void SaveableBuilding::StartUpgrade()
{
    isUpgrading = true;
    lastKnownUpgrade = BaseClock::NowStamp();
    Send({{Key(BuildingCustomDataKeys::lastKnownUpgrade), BaseClock::StampText(lastKnownUpgrade)},
          {Key(BuildingCustomDataKeys::isUpgrading), "True"}});
}

void SaveableBuilding::FinishUpgrade()
{
    // Harvest queries use the current level for the whole time since the last harvest, so raising
    // it revalues what is still uncollected. If a batch grows from 100 to 200 at the same delay, a
    // half-made batch goes from 50 to 100.
    ++upgradeLevel;
    isUpgrading = false;
    Send({{Key(BuildingCustomDataKeys::upgradeLevel), std::to_string(upgradeLevel)},
          {Key(BuildingCustomDataKeys::isUpgrading), "False"}});
}

void SaveableBuilding::CancelUpgrade()
{
    isUpgrading = false;
    Send({{Key(BuildingCustomDataKeys::isUpgrading), "False"}});
}

void SaveableBuilding::CollectResources()
{
    const BuildingObject* building = buildingObject();
    const CurrencyObject* produced = building ? building->data.producedResource() : nullptr;
    // The amount must be read before the harvest stamp moves, as afterwards almost no time would
    // have passed. Restarting the clock also drops the fraction: at 10 per 600 seconds, 90 seconds
    // make 1.5, of which 1 is earned.
    if (produced != nullptr)
        BaseWallet::Earn(produced->MasterId(), currentHarvestableAmount());
    lastKnownHarvest = BaseClock::NowStamp();
    Send({{Key(BuildingCustomDataKeys::lastKnownHarvest), BaseClock::StampText(lastKnownHarvest)}});
}

void SaveableBuilding::OverrideUpgradeLevel(int newLevel)
{
    // Stamps and the upgrade flag stay as they are, and the value is stored without a range check.
    upgradeLevel = newLevel;
    Send({{Key(BuildingCustomDataKeys::upgradeLevel), std::to_string(newLevel)}});
}

int SaveableBuilding::maxUpgradeLevel() const
{
    const BuildingObject* building = buildingObject();
    return building ? building->data.upgradeData.maxUpgradeIndex() : 0;
}

int SaveableBuilding::clampedUpgradeLevel() const
{
    // A stored level of 7 with a maximum of 5 gives 5, and a record without a definition gives 0.
    // The max keeps the upper bound at 0 or more, as std::clamp needs.
    return std::clamp(upgradeLevel, 0, std::max(0, maxUpgradeLevel()));
}

SaveableBuilding::BuildingUpgradeData SaveableBuilding::upgradeData() const
{
    // The values are matched to the struct's members by position. Its first two are both ints, so
    // swapping them would compile unnoticed; the same holds for collectableData().
    return {upgradeLevel, maxUpgradeLevel(), isUpgrading, lastKnownUpgrade};
}

SaveableBuilding::BuildingCollectionData SaveableBuilding::collectableData() const
{
    return {currentHarvestableAmount(), maxHarvestableAmount(), lastKnownHarvest};
}

int SaveableBuilding::currentHarvestableAmount() const
{
    const BuildingObject* building = buildingObject();
    return building ? building->data.collectibleAmountSince(lastKnownHarvest, upgradeLevel) : 0;
}

int SaveableBuilding::maxHarvestableAmount() const
{
    const BuildingObject* building = buildingObject();
    return building ? building->data.maxCollectibleAmount(upgradeLevel) : 0;
}

float SaveableBuilding::currentHarvestablePercent() const
{
    const BuildingObject* building = buildingObject();
    return building ? building->data.collectiblePercent(lastKnownHarvest, upgradeLevel) : 0.0f;
}

int SaveableBuilding::currentStorageAmount() const
{
    const BuildingObject* building = buildingObject();
    return building ? building->data.resourceData.maxStorage(upgradeLevel) : 0;
}

const BuildingUpgradeRequirement_Currency* SaveableBuilding::rushUpgradeCost_Now() const
{
    // Callers have to handle null, which is the answer when the definition is not found.
    const BuildingObject* building = buildingObject();
    return building ? building->data.upgradeData.rushUpgradeCostAtLevel(upgradeLevel) : nullptr;
}

UniversalTimeSpan SaveableBuilding::upgradeTimeRemaining() const
{
    const BuildingObject* building = buildingObject();
    return building ? building->data.upgradeTimeRemaining(lastKnownUpgrade, upgradeLevel) : UniversalTimeSpan{};
}

float SaveableBuilding::currentUpgradePercent() const
{
    const BuildingObject* building = buildingObject();
    // The clamped level keeps the query between 0 and maxUpgradeLevel() even if the stored level
    // lies above that.
    return building ? building->data.upgradePercent(lastKnownUpgrade, clampedUpgradeLevel()) : 0.0f;
}

boost::json::object SaveableBuilding::ToJSON() const
{
    // InitFromJSON reads these same keys, so renaming one would cut existing saves off from their
    // values.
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
