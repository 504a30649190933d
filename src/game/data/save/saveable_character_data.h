#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "game/data/definitions/economy_value_data.h"
#include "game/data/definitions/owned_level_tables.h"
#include "game/data/save/saveable_instanced_data.h"

#include <memory>
#include <string>
#include <vector>

class CharacterObject;
class SaveableWeaponData;
class SaveableAccessoryData;

/// An owned hero card: its total experience and awaken count. Level, tier (shown as rank), stats,
/// power and fodder value are derived from them and the definition, which must be loaded for any
/// of them to be non-zero.
class SaveableCharacterData : public SaveableInstancedData, public std::enable_shared_from_this<SaveableCharacterData> {
public:
    static constexpr const char* xpTotalKey = "xpTotalKey";
    static constexpr const char* tierKey = "tierKey";
    static constexpr const char* awakenKey = "awakenKey";
    static constexpr int ScrapForXPBaseValue = HeroLevelTable::ScrapForXPBaseValue;
    static constexpr float TierMutiplierValue = HeroLevelTable::TierMutiplierValue;
    static constexpr float AwakenMutiplierValue = HeroLevelTable::AwakenMutiplierValue;
    static constexpr int ActualMaxLevel = HeroLevelTable::ActualMaxLevel;
    static constexpr int MaxAwaken = HeroLevelTable::MaxAwaken;
    static constexpr int MaxTier = HeroLevelTable::MaxTier;

    int xpTotal = 0;
    int awaken = 0;

    /// Raised whenever a hero's weapon or accessory slot changes.
    static engine::Static<engine::Event<>> OnWeaponEquipped;
    static engine::Static<engine::Event<>> OnAccessoryEquipped;

    SaveableCharacterData() = default;
    /// The tier argument is not used: the tier always follows from the experience. Experience is
    /// raised to that of level 1, awaken to 0.
    SaveableCharacterData(std::string masterId, int xp, int tier, int awaken, std::string instanceID);
    /// Copies ids and progress, not the equipment.
    SaveableCharacterData(const SaveableCharacterData& sourceData);
    SaveableCharacterData& operator=(const SaveableCharacterData&) = delete;

    /// A display-only hero with random experience (0 to 9,999,999) and awaken (0 to 5).
    static std::shared_ptr<SaveableCharacterData> CreateDummy(std::string masterID);

    const ::CharacterObject* CharacterObject() const;

    int GetLevel() const;
    int tier() const { return PeekTierInLevel(GetLevel()); }
    int LevelInTier() const { return GetLevel() - PeekMaxLevelInTier(tier() - 1); }
    bool IsMaxLevel() const { return GetLevel() >= PeekMaxLevelInTier(tier()); }
    /// The level within the tier, or "Max" at the tier's top level.
    std::string DisplayLevel() const;
    int PowerLevel() const;
    int GetExcessXP() const { return PeekExcessXP(xpTotal); }
    int CheckXPNeededToLevel() const { return PeekXPNeededToLevel(xpTotal); }

    static int PeekTierInLevel(int level);
    static int PeekMaxLevelInTier(int tier) { return HeroLevelTable::PeekMaxLevelInTier(tier); }
    static int PeekMinLevelInTier(int tier);
    static int PeekDisplayLevelInTeir(int level);

    int PeekLevel(int sampleXPTotal) const;
    int PeekXP(int sampleLevel) const;
    int PeekXPByTier(int tier) const { return PeekXP(PeekMinLevelInTier(tier)); }
    int PeekExcessXP(int sampleXPTotal) const;
    int PeekXPNeededToLevel(int sampleXPTotal) const;
    int PeekXPDifferenceByLevel(int levelA, int levelB) const;

    int GetAttackLeveledValue(bool addEquipables, float modMultiplier = 1) const;
    int GetHpLeveledValue(bool addEquipables, float modMultiplier = 1) const;

    int ScapForXPValue(int receiverTier) const override;
    /// The definition's sell row for the tier (row tier − 1), or the default economy.
    std::vector<EconomyValueData> GetSellData() const override;

    /// Empty id, or one that matches no owned weapon of the current account, empties the slot.
    void EquipWeapon(std::string_view weaponInstanceID);
    void EquipWeapon(std::shared_ptr<SaveableWeaponData> saveableWeaponData);
    void EquipAccessory(std::string_view accessoryInstanceID);
    void EquipAccessory(std::shared_ptr<SaveableAccessoryData> saveableAccesorryData);
    const std::shared_ptr<SaveableWeaponData>& EquipedWeaponSaveableData() const { return equipedWeapon; }
    /// Stores the link only: no back-link, no event.
    void SetEquipedWeaponSaveableData(std::shared_ptr<SaveableWeaponData> value) { equipedWeapon = std::move(value); }
    const std::shared_ptr<SaveableAccessoryData>& EquipedAccessorySaveableData() const { return equipedAccessory; }
    void SetEquipedAccessorySaveableData(std::shared_ptr<SaveableAccessoryData> value)
    {
        equipedAccessory = std::move(value);
    }

    /// The world model for the current tier; empty without a definition.
    std::string worldAssetAtCurrentRank() const;

    /// The hero's master id, then its weapon's and accessory's when equipped.
    std::vector<std::string> GetMasterIdList() const;

    boost::json::object ToJSON() const override;
    /// "tierKey" is ignored.
    void InitFromJSON(std::string_view jsonString) override;

private:
    int Rarity() const;

    std::shared_ptr<SaveableWeaponData> equipedWeapon;
    std::shared_ptr<SaveableAccessoryData> equipedAccessory;
};
