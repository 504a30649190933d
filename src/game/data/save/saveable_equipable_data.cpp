/*
 * Turns an owned gear record's experience into its level, stats and stored form, and builds the
 * record type that fits a master id. The factories all end in the first NewEquipable, which picks
 * the C++ type from the asset reference. Level is not stored: it is worked out on demand from
 * xpTotal and the definition's rarity, and the stats follow from level, tier and awaken count.
 * Without a loaded definition these results fall back to 0. The JSON form and the backend's custom
 * data fill different fields, so a record loaded from JSON gets its awaken count only from
 * InitFromCustomData.
 */
#include "game/data/save/saveable_equipable_data.h"

#include "engine/scene/world.h"
#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/save/record_json.h"

#include <algorithm>
#include <boost/json/object.hpp>

SaveableEquipableData::SaveableEquipableData(std::string masterID, int xp, std::string instanceID)
{
    // Measured before the master id is stored, so against no definition: level 1 is 0 experience.
    xpTotal = std::max(xp, PeekXP(1));
    this->masterID = std::move(masterID);
    this->instanceID = std::move(instanceID);
}

SaveableEquipableData::SaveableEquipableData(const SaveableEquipableData& sourceData) : SaveableInstancedData()
{
    // The master id goes first because PeekXP on the next line looks up the definition through it.
    // Here the floor is therefore the definition's own level 1 experience, when it is loaded.
    masterID = sourceData.masterID;
    xpTotal = std::max(sourceData.xpTotal, PeekXP(1));
    instanceID = sourceData.instanceID;
}

std::shared_ptr<SaveableEquipableData> SaveableEquipableData::NewEquipable(std::string masterID, int xp,
                                                                           std::string instanceID)
{
    // Only the registry's asset reference is consulted, not the definition object. An empty id
    // skips the lookup and ends in the plain record below.
    const auto* reference = masterID.empty() ? nullptr : MasterIDManager::FindAssetReference(masterID);
    if (reference != nullptr) {
        if (reference->IsTypeOf("WeaponObject"))
            return std::make_shared<SaveableWeaponData>(std::move(masterID), xp, std::move(instanceID));
        if (reference->IsTypeOf("AccessoryObject"))
            return std::make_shared<SaveableAccessoryData>(std::move(masterID), xp, std::move(instanceID));
        // The general gear type is asked last, so a weapon or accessory has already returned and
        // cannot become a gadget record.
        if (reference->IsTypeOf("EquipableObject"))
            return std::make_shared<SaveableGadgetData>(std::move(masterID), xp, std::move(instanceID));
    }
    return std::make_shared<SaveableEquipableData>(std::move(masterID), xp, std::move(instanceID));
}

// The new record's type is chosen again from the master id, not taken from the source's C++ type.
// Awaken count and wearer do not pass through, so the result starts with 0 and nobody.
std::shared_ptr<SaveableEquipableData> SaveableEquipableData::NewEquipable(const SaveableEquipableData& sourceData)
{
    return NewEquipable(sourceData.masterID, sourceData.xpTotal, sourceData.instanceID);
}

std::shared_ptr<SaveableEquipableData> SaveableEquipableData::NewEquipableFromJSON(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    return NewEquipable(RecordJson::Text(node, masterIDKey), RecordJson::Int(node, xpTotalKey),
                        RecordJson::Text(node, instanceIDKey));
}

int SaveableEquipableData::DummyXP()
{
    // The upper bound is exclusive, so 6 itself is not drawn.
    return engine::Rng().Range(0, 6);
}

const EquipableObject* SaveableEquipableData::EquipableObject() const
{
    // The leading `::` names the class, because inside this type the plain name means this method.
    // A definition of another kind gives nullptr, as does a missing one.
    return dynamic_cast<const ::EquipableObject*>(RPGObjectData());
}

const WeaponObject* SaveableWeaponData::WeaponObject() const
{
    return dynamic_cast<const ::WeaponObject*>(RPGObjectData());
}

const AccessoryObject* SaveableAccessoryData::AccessoryObject() const
{
    return dynamic_cast<const ::AccessoryObject*>(RPGObjectData());
}

int SaveableEquipableData::tier() const
{
    const auto* equipable = EquipableObject();
    return equipable == nullptr ? 0 : equipable->Tier();
}

// Needs a loaded definition, since the pointer is used without a test. The Peek methods check
// RPGObjectData() before they call this; a new caller must do the same.
int SaveableEquipableData::Rarity() const
{
    const auto* rarity = RPGObjectData()->CardRarityData();
    return rarity == nullptr ? 0 : static_cast<int>(rarity->rarity);
}

// Derived on each call, so a change of xpTotal shows up at once with no second field to keep in
// step.
int SaveableEquipableData::GetLevel() const
{
    return PeekLevel(xpTotal);
}

std::string SaveableEquipableData::DisplayLevel() const
{
    const int level = GetLevel();
    // Reaching the cap is enough for "Max": with a cap of 20, level 19 shows "19" while 20 and
    // above show the text.
    return level < MaxLevelByTierAwaken() ? std::to_string(level) : "\nMax";
}

int SaveableEquipableData::PeekLevel(int sampleXPTotal) const
{
    return RPGObjectData() == nullptr ? 0 : PlayerLevelInterpreterMasterList::ConvertXpToLevel(Rarity(), sampleXPTotal);
}

int SaveableEquipableData::PeekXP(int sampleLevel) const
{
    return RPGObjectData() == nullptr ? 0 : PlayerLevelInterpreterMasterList::ConvertLevelToXp(Rarity(), sampleLevel);
}

int SaveableEquipableData::PeekExcessXP(int sampleXPTotal) const
{
    return RPGObjectData() == nullptr ? 0 : PlayerLevelInterpreterMasterList::GetExcessXP(Rarity(), sampleXPTotal);
}

int SaveableEquipableData::PeekXPNeededToLevel(int sampleXPTotal) const
{
    return RPGObjectData() == nullptr
               ? 0
               : PlayerLevelInterpreterMasterList::GetXPRemainingToLevel(Rarity(), sampleXPTotal);
}

int SaveableEquipableData::PeekXPDifferenceByLevel(int levelA, int levelB) const
{
    return RPGObjectData() == nullptr
               ? 0
               : PlayerLevelInterpreterMasterList::TotalXPDifferenceByLevel(Rarity(), levelA, levelB);
}

int SaveableEquipableData::GetAttackLeveledValue() const
{
    const auto* equipable = EquipableObject();
    return equipable == nullptr ? 0
                                : equipable->equipable.ApplyPassiveAdditionalAttack(0, GetLevel(), tier(), awaken, 1);
}

int SaveableEquipableData::GetHpLeveledValue() const
{
    const auto* equipable = EquipableObject();
    return equipable == nullptr ? 0 : equipable->equipable.ApplyPassiveAdditionalHp(0, GetLevel(), tier(), awaken, 1);
}

int SaveableEquipableData::PowerLevel() const
{
    // Halved only after adding, so the two odd halves are not lost: 51 and 50 give 101 / 2 = 50,
    // 51 and 51 give 51.
    return (GetAttackLeveledValue() + GetHpLeveledValue()) / 2;
}

void SaveableEquipableData::InitFromCustomData(const boost::json::object& customData)
{
    xpTotal = RecordJson::Int(customData, xpTotalKey);
    // The awaken count is held to 0 through MaxAwaken, so a stored 7 becomes 5 and a stored -1
    // becomes 0. Experience on the line above is taken as read.
    awaken = std::clamp(RecordJson::Int(customData, awakenKey), 0, MaxAwaken);
}

boost::json::object SaveableEquipableData::ToJSON() const
{
    boost::json::object node;
    node[xpTotalKey] = xpTotal;
    node[masterIDKey] = masterID;
    node[instanceIDKey] = instanceID;
    return node;
}

// Leaves awaken and the wearer as they were. The new master id needs no further step, because
// RPGObjectData() notices the change on its next call.
void SaveableEquipableData::InitFromJSON(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    xpTotal = RecordJson::Int(node, xpTotalKey);
    masterID = RecordJson::Text(node, masterIDKey);
    instanceID = RecordJson::Text(node, instanceIDKey);
}
