#pragma once

#include "engine/events/multicast.h"
#include "game/data/save/jsonable_data.h"

#include <memory>
#include <string>
#include <vector>

class RPGObjectData;
struct EconomyValueData;

/// Base of every owned record (hero, gear, material stack, building): which definition it is by
/// master id and which owned instance by instance id. Records are shared (`std::shared_ptr`) and
/// compared by identity.
class SaveableInstancedData : public JSONableData {
public:
    SaveableInstancedData() = default;
    SaveableInstancedData(const SaveableInstancedData& other);

    /// A record of the master id's kind: a hero or gear record, a currency record whose amount is values[0], or a
    /// plain record for any other definition (or none).
    static std::shared_ptr<SaveableInstancedData> NewSaveableInstancedData(const std::string& masterID,
                                                                           const std::string& instanceID,
                                                                           const std::vector<int>& values);
    SaveableInstancedData& operator=(const SaveableInstancedData& other);

    std::string masterID;
    /// The backend's item instance id for items of the backend inventory.
    std::string instanceID;
    /// Kept apart from instanceID by buildings only; hero, gear and currency records leave it empty.
    std::string playfabInstanceID;

    /// Raised by SetDirty and by changes of a stack's amount. Card widgets and currency displays
    /// listen while enabled. A copied record starts without listeners.
    engine::Event<> onDataChange;

    /// The definition of masterID, resolved again whenever the master id changed; nullptr while the
    /// registry has no loaded definition of that id.
    const ::RPGObjectData* RPGObjectData() const;
    /// Experience this record gives as power-up material to a receiver of `receiverTier`.
    virtual int ScapForXPValue(int receiverTier) const;
    /// Marks the record as a display-only preview.
    virtual SaveableInstancedData& InitRandomValues();
    /// What selling the record pays: the definition's first sell row, or the default economy.
    virtual std::vector<EconomyValueData> GetSellData() const;
    /// Tells the listeners of onDataChange that fields changed.
    void SetDirty() const { onDataChange.Raise(); }

protected:
    static constexpr const char* instanceIDKey = "instanceIDKey";
    static constexpr const char* masterIDKey = "masterID";
    static constexpr const char* playfabInstanceIDKey = "playfabInstanceID";

private:
    mutable const ::RPGObjectData* _RPGObjectData = nullptr;
};
