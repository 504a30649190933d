#include "game/data/save/saveable_instanced_data.h"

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
