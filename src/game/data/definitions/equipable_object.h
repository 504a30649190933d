#pragma once

#include "game/data/definitions/character_element.h"
#include "game/data/definitions/rpg_object_data.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class OriginData;
class PassiveSkillObject;
class RequirementData;

struct EquipableDisplayStats {
    /// The model template; a weapon's carries the weapon attachment.
    std::string worldAsset;
    std::string displayName;
    engine::assets::PictureKey displaySprite;
    engine::assets::PictureKey cardSprite;
    engine::assets::DefinitionRef<OriginData> origin;
    std::string description;
    engine::assets::DefinitionRef<CardRarityData> cardRarityData;
    EconomyValueData BuyData;
    EconomyValueData SellData;

    /// The gadget border of the rarity; none without a rarity.
    engine::assets::PictureKey RarityBorder() const;
    engine::Color RarityColor() const;

    BOOST_DESCRIBE_CLASS(EquipableDisplayStats, (),
                         (worldAsset, displayName, displaySprite, cardSprite, origin, description, cardRarityData,
                          BuyData, SellData),
                         (), ())
};

/// The elemental bonus of gear, growing with level, tier and awaken level.
struct EquipableCombatStats {
    enum class AddType { FixValue, Percentage };
    BOOST_DESCRIBE_NESTED_ENUM(AddType, FixValue, Percentage)

    AddType addType = AddType::FixValue;
    int attackBaseValue = 0;
    int hpBaseValue = 0;

    static int GetValueByLevelMod(int baseValue, int level, int tier, int awaken, float modifier);
    int GetAttackValue(int level, int tier, int awaken, float modifier) const;
    int GetHpValue(int level, int tier, int awaken, float modifier) const;

    BOOST_DESCRIBE_CLASS(EquipableCombatStats, (), (addType, attackBaseValue, hpBaseValue), (), ())
};

/// Gear's passive skills, one per level.
struct EquipableSkills {
    /// Entry l for level l; the last entry serves every higher level.
    std::vector<engine::assets::DefinitionRef<PassiveSkillObject>> leveledPassiveSkills;

    /// The skill at `level` (a negative level reads entry 0); nullptr without one.
    const PassiveSkillObject* GetPassiveSkill(int level) const;
    void InitPassiveSkills(std::vector<engine::assets::DefinitionRef<PassiveSkillObject>> skills)
    {
        leveledPassiveSkills = std::move(skills);
    }
    /// `modifier` × the loadout bonus of the skill at `level` on `currentValue`; 0 without one.
    int ApplyPassiveAdditionalAttack(CharacterElement::ElementType elementType, int currentValue, int level,
                                     int modifier) const;
    int ApplyPassiveAdditionalHp(CharacterElement::ElementType elementType, int currentValue, int level,
                                 int modifier) const;

    BOOST_DESCRIBE_CLASS(EquipableSkills, (), (leveledPassiveSkills), (), ())
};

struct EquipableData {
    engine::assets::DefinitionRef<CharacterElement> elementProperties;
    EquipableDisplayStats displayStats;
    EquipableSkills skills;
    std::optional<EquipableCombatStats> elementalCombatPassive;
    RPGObjectData::ObjectClass _objectClass = RPGObjectData::ObjectClass::GenericClass;

    RPGObjectData::ObjectClass ObjectClass() const { return _objectClass; }
    /// 0 without a combat bonus. A Percentage bonus multiplies by `currentValue` as it stands
    /// (1 means +100 %), a FixValue bonus ignores it.
    int ApplyPassiveAdditionalAttack(int currentValue, int level, int tier, int awaken, int modifier) const;
    int ApplyPassiveAdditionalHp(int currentValue, int level, int tier, int awaken, int modifier) const;

    BOOST_DESCRIBE_CLASS(EquipableData, (),
                         (elementProperties, displayStats, skills, elementalCombatPassive, _objectClass), (), ())
};

/// A gear definition. Gadgets are authored as plain EquipableObject records.
class EquipableObject : public RPGObjectData {
public:
    EquipableData equipable;

    const CharacterElement* Element() const { return equipable.elementProperties.Get(); }
    RPGObjectData::ObjectClass Class() const { return equipable.ObjectClass(); }
    /// The rarity plus 1: tiers 1 (Common) to 5 (Legendary); 0 without a rarity.
    int Tier() const;

    /// The rank-up list's requirement for the item's class and element, shared by every such item;
    /// nullptr without an element or a rarity.
    const RequirementData* RankUpRequirement() const;
    /// What an awakening consumes, made anew on each call: copies of this item, with the patterns
    /// of the gear awakening list's entry for its class and element. Nullptr without that list.
    std::unique_ptr<RequirementData> AwakenRequirement() const;
    /// Gold for a power-up at `rank`, by the item's rarity (Common without one); 0 without the curve.
    int PowerUpGoldRequirement(int rank) const;
    int RankUpGoldRequirement(int awaken) const;
    int AwakenGoldRequirement(int awaken) const;

    const ::CardRarityData* CardRarityData() const override { return equipable.displayStats.cardRarityData.Get(); }
    std::string displayName() const override { return equipable.displayStats.displayName; }
    engine::assets::PictureKey displaySprite() const override { return equipable.displayStats.displaySprite; }
    std::string descriptionText() const override { return equipable.displayStats.description; }

    BOOST_DESCRIBE_CLASS(EquipableObject, (RPGObjectData), (equipable), (), ())
};

class WeaponObject : public EquipableObject {
public:
    /// The equipment window offers the weapon to heroes with the same tag.
    std::string characterTag;
    std::string weaponType;

    /// Whether the weapon's model is named and carries the weapon attachment, so that a battle
    /// can put it in a hand.
    bool isWeaponAssetReadyForUse() const;
    /// Names a model template that carries the weapon attachment. Registration is code, like the
    /// templates themselves, and outlives every world.
    static void RegisterWeaponModel(std::string templateName);
    static bool IsWeaponModel(std::string_view templateName);

    BOOST_DESCRIBE_CLASS(WeaponObject, (EquipableObject), (characterTag, weaponType), (), ())
};

class AccessoryObject : public EquipableObject {
public:
    std::string accessoryType;

    BOOST_DESCRIBE_CLASS(AccessoryObject, (EquipableObject), (accessoryType), (), ())
};

class GadgetObject : public EquipableObject {
public:
    BOOST_DESCRIBE_CLASS(GadgetObject, (EquipableObject), (), (), ())
};
