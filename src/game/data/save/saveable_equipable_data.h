#pragma once

#include "game/data/definitions/economy_value_data.h"
#include "game/data/definitions/owned_level_tables.h"
#include "game/data/save/saveable_instanced_data.h"

#include <boost/json/fwd.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class EquipableObject;
class WeaponObject;
class AccessoryObject;
class SaveableCharacterData;

/// An owned piece of gear: its total experience, and its awaken count, which the stored form
/// leaves out (the backend keeps it in the item's custom data). Its tier is its definition's.
class SaveableEquipableData : public SaveableInstancedData {
public:
    static constexpr const char* xpTotalKey = "xpTotalKey";
    /// The key of the awaken count in the backend item's custom data.
    static constexpr const char* awakenKey = "awakenKey";
    static constexpr int ScrapForXPBaseValue = 20;
    static constexpr float AwakenMutiplierValue = 0.05f;
    static constexpr int MaxTier = 1;
    static constexpr int MaxAwaken = 5;
    static constexpr int AwakenLvlIncrease = GearLevelTable::AwakenLvlIncrease;

    int xpTotal = 0;
    int awaken = 0;

    SaveableEquipableData() = default;
    SaveableEquipableData(std::string masterID, int xp, std::string instanceID);
    /// Copies ids and experience, not the awaken count or the wearer.
    SaveableEquipableData(const SaveableEquipableData& sourceData);
    SaveableEquipableData& operator=(const SaveableEquipableData&) = delete;

    /// The kind that the definition asks for: weapon, accessory, gadget, or a plain record for an
    /// empty or unknown master id.
    static std::shared_ptr<SaveableEquipableData> NewEquipable(std::string masterID, int xp, std::string instanceID);
    static std::shared_ptr<SaveableEquipableData> NewEquipable(const SaveableEquipableData& sourceData);
    static std::shared_ptr<SaveableEquipableData> NewEquipableFromJSON(std::string_view jsonString);
    /// A display-only record of kind T with experience 0 to 5.
    template <class T> static std::shared_ptr<SaveableEquipableData> CreateDummy(std::string masterID);

    const ::EquipableObject* EquipableObject() const;

    /// The definition's tier (1 to 5); 0 without a definition.
    int tier() const;
    int GetLevel() const;
    int MaxLevelByTierAwaken() const { return PeekMaxLevelInTier(tier(), awaken); }
    int LevelInTier() const { return GetLevel() - PeekMaxLevelInTier(tier() - 1, awaken); }
    bool IsMaxLevel() const { return GetLevel() >= MaxLevelByTierAwaken(); }
    /// The level, or a line break and "Max" at the cap.
    std::string DisplayLevel() const;
    int GetExcessXP() const { return PeekExcessXP(xpTotal); }
    int CheckXPNeededToLevel() const { return PeekXPNeededToLevel(xpTotal); }

    /// The cap of a tier (limited to the table) with `awaken` awakenings.
    static int PeekMaxLevelInTier(int tier, int awaken) { return GearLevelTable::PeekMaxLevelInTier(tier, awaken); }
    static int PeekMinLevelInTier(int) { return 0; }
    int PeekLevel(int sampleXPTotal) const;
    int PeekXP(int sampleLevel) const;
    int PeekExcessXP(int sampleXPTotal) const;
    int PeekXPNeededToLevel(int sampleXPTotal) const;
    int PeekXPDifferenceByLevel(int levelA, int levelB) const;

    int GetAttackLeveledValue() const;
    int GetHpLeveledValue() const;
    /// (attack + life) / 2, cut toward zero.
    int PowerLevel() const;

    /// The hero that wears this item; none when nobody does or the wearer is gone.
    std::shared_ptr<SaveableCharacterData> EquippedToCharacterData() const { return wearer.lock(); }
    void SetEquippedToCharacterData(const std::shared_ptr<SaveableCharacterData>& value) { wearer = value; }

    /// Gear gives no experience as fodder.
    int ScapForXPValue(int) const override { return 0; }

    /// Reads experience ("xpTotalKey") and awaken count ("awakenKey") from the backend item's
    /// custom data, whose values are texts; a missing or broken value reads as 0.
    void InitFromCustomData(const boost::json::object& customData);

    boost::json::object ToJSON() const override;
    void InitFromJSON(std::string_view jsonString) override;

private:
    int Rarity() const;
    /// Experience of a dummy record: 0 to 5.
    static int DummyXP();

    std::weak_ptr<SaveableCharacterData> wearer;
};

class SaveableGadgetData : public SaveableEquipableData {
public:
    using SaveableEquipableData::SaveableEquipableData;
    /// The definition as a gear definition.
    const ::EquipableObject* GadgetObject() const { return EquipableObject(); }
};

class SaveableWeaponData : public SaveableEquipableData {
public:
    using SaveableEquipableData::SaveableEquipableData;
    const ::WeaponObject* WeaponObject() const;
};

class SaveableAccessoryData : public SaveableEquipableData {
public:
    using SaveableEquipableData::SaveableEquipableData;
    const ::AccessoryObject* AccessoryObject() const;
};

namespace SaveableEquipableDataExtention {

/// Whether the record is a T or derives from it.
template <class T> bool IsTypeOf(const SaveableEquipableData* equipable)
{
    return dynamic_cast<const T*>(equipable) != nullptr;
}

} // namespace SaveableEquipableDataExtention

template <class T> std::shared_ptr<SaveableEquipableData> SaveableEquipableData::CreateDummy(std::string masterID)
{
    std::shared_ptr<SaveableEquipableData> record;
    if constexpr (std::is_same_v<T, SaveableGadgetData> || std::is_same_v<T, SaveableWeaponData> ||
                  std::is_same_v<T, SaveableAccessoryData>)
        record = std::make_shared<T>(std::move(masterID), DummyXP(), "dummy");
    else
        record = std::make_shared<SaveableEquipableData>(std::move(masterID), DummyXP(), "dummy");
    return record;
}
