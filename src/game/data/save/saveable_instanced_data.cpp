/*
 * Creates owned records of the kind a master id calls for and links each record to its definition.
 * The link is looked up on first use and kept until the master id changes, so masterID can be
 * assigned freely. Copying carries the ids but neither listeners nor the kept link.
 */
#include "game/data/save/saveable_instanced_data.h"

#include "game/data/definitions/economy_value_data.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data.h"
#include "game/data/definitions/rpg_object_data_extension.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/data/save/saveable_equipable_data.h"

// onDataChange and the kept definition are left out of the list, so both start empty in the copy.
SaveableInstancedData::SaveableInstancedData(const SaveableInstancedData& other)
    : JSONableData(other), masterID(other.masterID), instanceID(other.instanceID),
      playfabInstanceID(other.playfabInstanceID)
{
}

std::shared_ptr<SaveableInstancedData> SaveableInstancedData::NewSaveableInstancedData(const std::string& masterID,
                                                                                       const std::string& instanceID,
                                                                                       const std::vector<int>& values)
{
    const auto* definition = MasterIDManager::GetObject(masterID);
    if (RPGObjectDataExtension::IsCharacter(definition))
        return std::make_shared<SaveableCharacterData>(masterID, 0, 1, 0, instanceID);
    // Gear goes through its own factory, which narrows the type further to weapon, accessory or
    // gadget.
    if (RPGObjectDataExtension::IsEquipable(definition))
        return SaveableEquipableData::NewEquipable(masterID, 0, instanceID);
    // Only the first value counts: {7, 9} gives an amount of 7, and an empty list gives 0.
    if (RPGObjectDataExtension::IsCurrency(definition))
        return std::make_shared<SaveableCurrencyData>(masterID, values.empty() ? 0 : values.front(), instanceID);
    auto record = std::make_shared<SaveableInstancedData>();
    record->masterID = masterID;
    record->instanceID = instanceID;
    return record;
}

// The target keeps its own listeners and they are not told of the change; call SetDirty afterwards
// if they should be.
SaveableInstancedData& SaveableInstancedData::operator=(const SaveableInstancedData& other)
{
    JSONableData::operator=(other);
    masterID = other.masterID;
    instanceID = other.instanceID;
    playfabInstanceID = other.playfabInstanceID;
    return *this;
}

int SaveableInstancedData::ScapForXPValue(int) const
{
    return 0;
}

SaveableInstancedData& SaveableInstancedData::InitRandomValues()
{
    // Overwrites the instance id, so calling this on an owned record loses which item it was.
    instanceID = "dummy";
    return *this;
}

const ::RPGObjectData* SaveableInstancedData::RPGObjectData() const
{
    // A null result is not kept as an answer, so a definition that loads later is found by a later
    // call.
    if (_RPGObjectData && _RPGObjectData->MasterId() == masterID)
        return _RPGObjectData;
    _RPGObjectData = MasterIDManager::GetObject(masterID);
    return _RPGObjectData;
}

std::vector<EconomyValueData> SaveableInstancedData::GetSellData() const
{
    const auto* definition = RPGObjectData();
    // Either a missing definition, an empty sell table or a missing row 0 leads to the single
    // default entry below.
    if (definition && !definition->sellData.dataList.empty())
        if (const auto* row = definition->sellData.GetData(0))
            return *row;
    return {EconomyValueData::DefaultEconomy()};
}
