/*
 * Holds resource amounts, changes them with a time stamp, finds their storage cap and converts
 * them to and from JSON in two forms. The base form carries amount and time but no ids; the stack
 * form carries amount and ids but no time. Loading sets the fields directly and does not call
 * SetDirty, unlike AdjustCurrentVal.
 */
#include "game/data/save/saveable_currency_data.h"

#include "engine/scene/world.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/record_json.h"

#include <algorithm>

const ::CurrencyObject* SaveableResource::CurrencyObject() const
{
    // Null when there is no definition or it is not a currency, which is why ScapForXPValue checks
    // the result.
    return dynamic_cast<const ::CurrencyObject*>(RPGObjectData());
}

std::string SaveableResource::displayString() const
{
    const auto* definition = RPGObjectData();
    return definition ? definition->displayName() : std::string();
}

int SaveableResource::ScapForXPValue(int) const
{
    const auto* definition = CurrencyObject();
    return definition ? definition->scrapForXPValue : 0;
}

void SaveableResource::AdjustCurrentVal(int diff)
{
    if (diff == 0)
        return;
    // The sum is not limited: 9000 plus 5 gives 9005, which isResourceFull() reports as full under
    // a cap of 9001. Value and time are set before SetDirty, so whoever it notifies sees both.
    currentValue += diff;
    lastKnownUpdate = UniversalDateTime::Now();
    SetDirty();
}

boost::json::object SaveableResource::ToJSON() const
{
    boost::json::object node;
    node[currentValueKey] = currentValue;
    node[lastKnownUpdateKey] = lastKnownUpdate.ToJSON();
    return node;
}

void SaveableResource::InitFromJSON(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    currentValue = RecordJson::Int(node, currentValueKey);
    // A missing time stamp passes the text "null" on to lastKnownUpdate.
    lastKnownUpdate.InitFromJSON(RecordJson::NodeText(node, lastKnownUpdateKey));
}

SaveableCurrencyData::SaveableCurrencyData(std::string masterID, int value, std::string instanceId)
{
    this->masterID = std::move(masterID);
    // Only construction applies this floor; InitFromJSON keeps the stored number.
    currentValue = std::max(value, 0);
    instanceID = std::move(instanceId);
}

std::shared_ptr<SaveableCurrencyData> SaveableCurrencyData::NewCurrency(std::string masterID, int value,
                                                                        std::string instanceID)
{
    return std::make_shared<SaveableCurrencyData>(std::move(masterID), value, std::move(instanceID));
}

std::shared_ptr<SaveableCurrencyData> SaveableCurrencyData::CreateDummy(std::string masterID)
{
    // The empty instance id marks the stack as made locally.
    return NewCurrency(std::move(masterID), engine::Rng().Range(0, 1000000), {});
}

std::string SaveableCurrencyData::ToString() const
{
    return "masterID " + masterID + "\ninstanceIDKey " + instanceID + "\ncurrentValueKey " +
           std::to_string(currentValue) + "\n";
}

boost::json::object SaveableCurrencyData::ToJSON() const
{
    boost::json::object node;
    node[currentValueKey] = currentValue;
    node[masterIDKey] = masterID;
    node[instanceIDKey] = instanceID;
    return node;
}

void SaveableCurrencyData::InitFromJSON(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    masterID = RecordJson::Text(node, masterIDKey);
    instanceID = RecordJson::Text(node, instanceIDKey);
    // lastKnownUpdate is left alone, so a freshly built stack keeps its time of construction after
    // loading.
    currentValue = RecordJson::Int(node, currentValueKey);
}

int SaveableResource::maxValue() const
{
    const auto& defaults = MasterIDManager::DefaultResources();
    // Empty() is tested first so that an unset default is skipped and the check moves on to the
    // next resource. The cap is asked from the hub on each call, so it follows changes in storage.
    if (!defaults.gold.Empty() && masterID == defaults.gold.MasterId())
        return RPGGameData::Instance().totalGoldStorage();
    if (!defaults.ruridozo.Empty() && masterID == defaults.ruridozo.MasterId())
        return RPGGameData::Instance().totalRerozodeStorage();
    return 9001;
}
