#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/equipable_object.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

/// Per-slot scaling of a party member's stat curves; 1 leaves a curve as it is.
struct PartyObjectCharacterCombatStatsModMultiplier {
    float lifeTotalModMultiplier = 1;
    float offensePowerModMultipler = 1;
    /// Authored with the others; nothing reads it.
    float healingPowerModMultiplier = 1;

    BOOST_DESCRIBE_CLASS(PartyObjectCharacterCombatStatsModMultiplier, (),
                         (lifeTotalModMultiplier, offensePowerModMultipler, healingPowerModMultiplier), (), ())
};

/// A piece of gear in a party slot: a hero's weapon or accessory, or one of the party's gadgets,
/// at its level, tier and awaken count.
struct PartySlotEquipable {
    engine::assets::DefinitionRef<EquipableObject> masterID;
    int level = 1;
    int tier = 1;
    int awaken = 0;

    const EquipableObject* Equipable() const { return masterID.Get(); }
    /// The gear's own attack or life at its level, tier and awaken count; 0 without a definition.
    int GetAttackLeveledValue() const;
    int GetHpLeveledValue() const;

    BOOST_DESCRIBE_CLASS(PartySlotEquipable, (), (masterID, level, tier, awaken), (), ())
};

using PartySlotGadget = PartySlotEquipable;

/// The hero in one slot of a party: which hero, at what level and awaken count, and the weapon and
/// accessory it wears. Its tier follows from the level as for an owned hero.
struct PartySlotCharacter {
    engine::assets::DefinitionRef<CharacterObject> masterID;
    int level = 1;
    int awaken = 0;
    std::optional<PartySlotEquipable> weapon;
    std::optional<PartySlotEquipable> accessory;

    const CharacterObject* Character() const { return masterID.Get(); }
    int Tier() const { return PeekTierInLevel(level); }
    /// The offence curve at this level, scaled by `modMultiplier`, with the weapon's and the
    /// accessory's attack when `addEquipables`; 0 without a definition.
    int GetAttackLeveledValue(float modMultiplier, bool addEquipables = false) const;
    int GetHpLeveledValue(float modMultiplier, bool addEquipables = false) const;
    /// What the weapon and the accessory add to attack, or to life.
    int EquipmentAttack() const;
    int EquipmentHp() const;
    /// The hero's master id, then its weapon's and accessory's; none when the slot names no hero.
    std::vector<std::string> GetMasterIdList() const;

    /// Tier 1 for levels up to 10, then 2 to 30, 3 to 60, 4 to 100, 5 to 150 and 6 above.
    static int PeekTierInLevel(int level);

    BOOST_DESCRIBE_CLASS(PartySlotCharacter, (), (masterID, level, awaken, weapon, accessory), (), ())
};

/// Up to five heroes and five gadgets that fight together: an enemy wave of a level, or the
/// player's party of the coming battle. Every list has exactly five entries in slot order (entry 0
/// is slot 1), with nullptr for an empty slot.
///
/// Every hero, the leader included, gets the leader bonus of the slot-1 hero, its own passive
/// bonus and the bonus of every gadget of the party. The screens and the battle read a party's
/// numbers only from here.
class PartyObject : public engine::assets::DataAsset {
public:
    static constexpr int SlotCount = 5;

    CharacterEnemyBehaviour _slot1CharacterEnemyBehaviour;
    PartyObjectCharacterCombatStatsModMultiplier _slot1CombatStatsModMultiplier;
    CharacterEnemyBehaviour _slot2CharacterEnemyBehaviour;
    PartyObjectCharacterCombatStatsModMultiplier _slot2CombatStatsModMultiplier;
    CharacterEnemyBehaviour _slot3CharacterEnemyBehaviour;
    PartyObjectCharacterCombatStatsModMultiplier _slot3CombatStatsModMultiplier;
    CharacterEnemyBehaviour _slot4CharacterEnemyBehaviour;
    PartyObjectCharacterCombatStatsModMultiplier _slot4CombatStatsModMultiplier;
    CharacterEnemyBehaviour _slot5CharacterEnemyBehaviour;
    PartyObjectCharacterCombatStatsModMultiplier _slot5CombatStatsModMultiplier;
    std::optional<PartySlotCharacter> slot1Saveable, slot2Saveable, slot3Saveable, slot4Saveable, slot5Saveable;
    std::optional<PartySlotGadget> gadget1Saveable, gadget2Saveable, gadget3Saveable, gadget4Saveable, gadget5Saveable;
    /// Spawn index of the unit the battle camera shows first when the wave starts; negative for none.
    int focusCharacterIndexAtStart = -1;

    std::array<const CharacterObject*, SlotCount> characterObjects() const;
    std::array<const EquipableObject*, SlotCount> gadgetObjects() const;
    std::array<const PartySlotCharacter*, SlotCount> saveableCharacters() const;
    std::array<const PartySlotGadget*, SlotCount> saveableGadgets() const;
    std::array<PartyObjectCharacterCombatStatsModMultiplier, SlotCount> combatStatsModMultipliers() const;
    /// Copies, since a battle advances each enemy's attack index.
    std::array<CharacterEnemyBehaviour, SlotCount> characterEnemyBehaviours() const;

    /// The hero definition of slot `slot` (1 to 5); nullptr when empty, unresolved or out of range.
    const CharacterObject* SlotCharacter(int slot) const;
    /// Puts `value` into slot `slot`, making the slot's record first when it has none; nullptr
    /// leaves a record that names no hero. A slot out of range is ignored.
    void SetSlotCharacter(int slot, const CharacterObject* value);
    /// The level of slot `slot`; 1 when the slot is empty or names no hero.
    int SlotLevel(int slot) const;
    /// Only a record that names a hero takes the level.
    void SetSlotLevel(int slot, int level);
    /// The gadget definition of gadget slot `slot` (1 to 5); nullptr when empty or unresolved.
    const EquipableObject* SlotGadget(int slot) const;
    /// As SetSlotCharacter, for a gadget slot.
    void SetSlotGadget(int slot, const EquipableObject* value);
    /// The level of gadget slot `slot`; 1 when the slot is empty or names no gadget.
    int GadgetLevel(int slot) const;
    /// Any record in the slot takes the level, whether or not it names a gadget.
    void SetGadgetLevel(int slot, int level);
    /// 1 without a gadget; otherwise the gear level cap of the slot's tier with awaken 0.
    int GadgetMaxLevel(int slot) const;

    /// Slots holding a record, whether or not it names a hero.
    int ActiveHeroCount() const;
    int ActiveGadgetCount() const;

    /// Per slot, what the battle adds to the unit's attack curve: the leader's, the hero's own and
    /// every gadget's bonus on the hero's own attack, plus its weapon's and accessory's attack.
    /// The flag does not change the result.
    std::array<int, SlotCount> GetAdditionalAttackArray(bool applySupportHiddenSkill) const;
    /// Per slot, the leader's and the hero's own bonus on its own life, and every gadget's bonus on
    /// its life with its gear. The gear's own life is not added.
    std::array<int, SlotCount> GetAdditionalHpArray(bool applySupportHiddenSkill) const;

    /// The leader skill of the slot-1 hero, at that slot's awaken count, on `currentValue` of a
    /// hero of `characterElement`; 0 when slot 1 names no hero.
    int ApplyLeaderSkillElementalPassiveAttackValue(const CharacterElement* characterElement, int currentValue) const;
    int ApplyLeaderSkillElementalPassiveHpValue(const CharacterElement* characterElement, int currentValue) const;
    /// The same with the hero lent by the hub's active support ally as leader; 0 without an ally,
    /// a lent hero or its definition.
    int ApplySupportLeaderSkillElementalPassiveAttackValue(const CharacterElement* characterElement,
                                                           int currentValue) const;
    int ApplySupportLeaderSkillElementalPassiveHpValue(const CharacterElement* characterElement,
                                                       int currentValue) const;

    /// The heroes' attack with the slots' multipliers and the party's bonuses, which are taken on
    /// the attack with gear; the gear's own attack is not added.
    int partyAttackLevel() const;
    /// The heroes' life with the slots' multipliers and the party's bonuses; gear plays no part.
    int partyHpLevel() const;
    /// (attack + life) / 2, cut toward zero.
    int partyPowerLevel() const;
    int partyMana() const;

    /// Each present slot's master ids in slot order, duplicates kept; to preload before a battle.
    std::vector<std::string> GetMasterIdList() const;

    /// The leader bonus and the hero's own passive bonus on `current` (attack or life).
    int SkillBonus(const CharacterObject& hero, int current, bool attack) const;

    BOOST_DESCRIBE_CLASS(PartyObject, (engine::assets::DataAsset),
                         (_slot1CharacterEnemyBehaviour, _slot1CombatStatsModMultiplier, _slot2CharacterEnemyBehaviour,
                          _slot2CombatStatsModMultiplier, _slot3CharacterEnemyBehaviour, _slot3CombatStatsModMultiplier,
                          _slot4CharacterEnemyBehaviour, _slot4CombatStatsModMultiplier, _slot5CharacterEnemyBehaviour,
                          _slot5CombatStatsModMultiplier, slot1Saveable, slot2Saveable, slot3Saveable, slot4Saveable,
                          slot5Saveable, gadget1Saveable, gadget2Saveable, gadget3Saveable, gadget4Saveable,
                          gadget5Saveable, focusCharacterIndexAtStart),
                         (), ())

private:
    /// Sum of every present gadget's bonus on `current` (attack or life).
    int GadgetBonus(int current, bool attack) const;
    std::optional<PartySlotCharacter>* HeroSlot(int slot);
    std::optional<PartySlotGadget>* GadgetSlot(int slot);
    /// partyAttackLevel or partyHpLevel.
    int PartyLevel(bool attack) const;
    /// GetAdditionalAttackArray or GetAdditionalHpArray.
    std::array<int, SlotCount> AdditionalArray(bool attack) const;
};

/// A list of party definitions, looked up by identity.
class PartyObjectMasterList : public engine::assets::DataAsset {
public:
    std::vector<engine::assets::DefinitionRef<PartyObject>> m_PartyObjectDataList;

    const std::vector<engine::assets::DefinitionRef<PartyObject>>& PartyObjectDataList() const
    {
        return m_PartyObjectDataList;
    }
    void SetPartyObjectDataList(std::vector<engine::assets::DefinitionRef<PartyObject>> value)
    {
        m_PartyObjectDataList = std::move(value);
    }
    int PartyObjectDataCount() const { return static_cast<int>(m_PartyObjectDataList.size()); }
    bool IsPartyObjectDataExist(const PartyObject* partyObjectData) const
    {
        return GetPartyObjectIndex(partyObjectData) >= 0;
    }
    const PartyObject* GetPartyObjectData(const PartyObject* partyObjectData) const
    {
        return IsPartyObjectDataExist(partyObjectData) ? partyObjectData : nullptr;
    }
    int GetPartyObjectIndex(const PartyObject* partyObjectData) const;

    BOOST_DESCRIBE_CLASS(PartyObjectMasterList, (engine::assets::DataAsset), (m_PartyObjectDataList), (), ())
};
