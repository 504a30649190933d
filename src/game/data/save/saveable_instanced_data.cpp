#include "game/data/save/saveable_instanced_data.h"

#include "game/data/definitions/economy_value_data.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data.h"

SaveableInstancedData::SaveableInstancedData(const SaveableInstancedData& other)
    : JSONableData(other), masterID(other.masterID), instanceID(other.instanceID),
      playfabInstanceID(other.playfabInstanceID)
{
}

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
    instanceID = "dummy";
    return *this;
}

const ::RPGObjectData* SaveableInstancedData::RPGObjectData() const
{
    if (_RPGObjectData && _RPGObjectData->MasterId() == masterID)
        return _RPGObjectData;
    _RPGObjectData = MasterIDManager::GetObject(masterID);
    return _RPGObjectData;
}

std::vector<EconomyValueData> SaveableInstancedData::GetSellData() const
{
    const auto* definition = RPGObjectData();
    if (definition && !definition->sellData.dataList.empty())
        if (const auto* row = definition->sellData.GetData(0))
            return *row;
    return {EconomyValueData::DefaultEconomy()};
}
