#pragma once

#include "game/core/audio/sound_data.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/curve_min_max.h"
#include "game/data/definitions/rpg_object_data.h"
#include "game/data/definitions/xp_master.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ActiveSkillObject;
class CharacterAnimationDataObject;
class CurrencyObject;
class OriginData;
class PassiveSkillObject;
struct RankedSkin_DictionaryEntry;
class RequirementData;
class SaveableCharacterData;
class TribalPassiveSkillObject;
class WeaponObject;

/// A data asset holding one hero stat curve; hero stats refer to these.
class CurveMinMaxByExpTemplate : public engine::assets::DataAsset {
public:
    CurveMinMaxByExp_Character data;

    BOOST_DESCRIBE_CLASS(CurveMinMaxByExpTemplate, (engine::assets::DataAsset), (data), (), ())
};

/// How a hero looks at each rank, what it sounds like, its texts and its rarity.
struct CharacterDisplayStats {
    /// Battle model templates: the default and one per rank 1 to 6 (empty where none).
    std::string worldAsset;
    engine::assets::DefinitionRef<WeaponObject> defaultWeaponObject;
    std::string worldAsset_Rank1, worldAsset_Rank2, worldAsset_Rank3, worldAsset_Rank4, worldAsset_Rank5,
        worldAsset_Rank6;
    engine::assets::SoundKey attackSFX;
    engine::assets::SoundKey skillCutsceneSFX;
    engine::assets::SoundKey skillCastSFX;
    /// An enemy's own attack, hit and death clips; none for units without enemy sound data.
    std::optional<EnemySoundData> characterSoundData;
    engine::assets::PictureKey portraitSprite;
    engine::assets::PictureKey wholeBodySprite;
    engine::assets::PictureKey illustrationSprite;
    engine::assets::PictureKey illustrationBackground;
    /// Entry r − 1 for rank r.
    std::vector<engine::assets::PictureKey> portraitHeadShot;
    std::vector<engine::assets::PictureKey> portraitHalfBody;
    std::vector<engine::assets::PictureKey> portraitWholeBody;
    engine::assets::DefinitionRef<OriginData> origin;
    std::string displayName;
    /// Illustration templates, indexed from the rank itself (see GetIllustrationSpineAsset).
    std::vector<std::string> illustrationSpine;
    std::string biography;
    engine::assets::DefinitionRef<CardRarityData> cardRarityData;
    /// The state names the unit's views play; the figures' own names when not set.
    engine::assets::DefinitionRef<CharacterAnimationDataObject> animationData;

    /// The model of ranks 1 to 6, empty otherwise or when not authored (with a warning).
    std::string GetWorldAssetAtRank(int rank) const;
    /// The model of the highest rank from `rank` down to 1 that has one, else `worldAsset`.
    std::string GetAvailableWorldAsset_AtRank(int rank) const;
    engine::assets::PictureKey GetPortraitHeadshot(int rank) const;
    engine::assets::PictureKey GetPortraitHalfBody(int rank) const;
    engine::assets::PictureKey GetPortraitWholeBody(int rank) const;
    std::string GetIllustrationSpineAsset(int rank) const;
    engine::assets::PictureKey GetIllustrationBackground() const { return illustrationBackground; }
    engine::assets::PictureKey RarityBorder() const;
    /// White without a rarity.
    engine::Color RarityColor() const;

    BOOST_DESCRIBE_CLASS(CharacterDisplayStats, (),
                         (worldAsset, defaultWeaponObject, worldAsset_Rank1, worldAsset_Rank2, worldAsset_Rank3,
                          worldAsset_Rank4, worldAsset_Rank5, worldAsset_Rank6, attackSFX, skillCutsceneSFX,
                          skillCastSFX, characterSoundData, portraitSprite, wholeBodySprite, illustrationSprite,
                          illustrationBackground, portraitHeadShot, portraitHalfBody, portraitWholeBody, origin,
                          displayName, illustrationSpine, biography, cardRarityData, animationData),
                         (), ())
};

/// A hero stat that grows on a curve template, scaled by a modifier.
struct CharacterStatCurve {
    engine::assets::DefinitionRef<CurveMinMaxByExpTemplate> curveDataTemplate;
    float valModifier = 1;

    /// 0 without a template; otherwise the curve's value with the modifier × `modMultiplier`.
    int PeekValue(int level, int tier, int awaken, float modMultiplier = 1) const;
    /// The value for an owned hero's level, tier and awaken level; 0 without a record.
    int PeekValueByCharacterData(const SaveableCharacterData* saveableCharacter, float modMultiplier) const;

    BOOST_DESCRIBE_CLASS(CharacterStatCurve, (), (curveDataTemplate, valModifier), (), ())
};

struct CharacterBinaryCombatStats {
    bool canAttack = true;
    bool canUseSkill = true;
    bool tauntingAttacks = false;
    bool tauntingSkills = false;

    BOOST_DESCRIBE_CLASS(CharacterBinaryCombatStats, (), (canAttack, canUseSkill, tauntingAttacks, tauntingSkills), (),
                         ())
};

/// Curves and modifiers of a hero in battle.
struct CharacterCombatStats {
    CharacterStatCurve lifeTotal;
    CharacterStatCurve offensePower;
    float defenseModifier = 0;
    float red_atk_modifier = 1, red_def_modifier = 0;
    float blue_atk_modifier = 1, blue_def_modifier = 0;
    float purple_atk_modifier = 1, purple_def_modifier = 0;
    float yellow_atk_modifier = 1, yellow_def_modifier = 0;
    float green_atk_modifier = 1, green_def_modifier = 0;
    /// Added to the element's mana per match.
    int manaContributionMod = 0;
    CharacterBinaryCombatStats binaryCombatStats;

    int GetManaContribution(const CharacterElement* characterElement) const;
    /// (life + additional life + attack + additional attack) / 2, cut toward zero.
    int PeekPowerLevel(int level, int tier, int awaken, int additionalAttack = 0, int additionalHp = 0) const;
    /// An owned hero's life with its life curve scaled by `lifeTotalModMultipier`, plus `additionalHp`.
    int PeekHpValueWithModMultiplier(const SaveableCharacterData* saveableCharacter, int additionalHp,
                                     float lifeTotalModMultipier) const;
    int PeekAttackValueWithModMultiplier(const SaveableCharacterData* saveableCharacter, int additionalAttack,
                                         float offensePowerModMultipier) const;
    /// (life + attack) / 2 of the two values above, cut toward zero.
    int PeekPowerLevelWithModMultiplier(const SaveableCharacterData* saveableCharacter, int additionalAttack,
                                        int additionalHp, float lifeTotalModMultipier,
                                        float offensePowerModMultipier) const;

    BOOST_DESCRIBE_CLASS(CharacterCombatStats, (),
                         (lifeTotal, offensePower, defenseModifier, red_atk_modifier, red_def_modifier,
                          blue_atk_modifier, blue_def_modifier, purple_atk_modifier, purple_def_modifier,
                          yellow_atk_modifier, yellow_def_modifier, green_atk_modifier, green_def_modifier,
                          manaContributionMod, binaryCombatStats),
                         (), ())
};

/// A hero's starting level and experience as authored.
struct CharacterLevelingStats {
    int instanceLevel = 1;
    int instanceTotalXP = 0;
    XPTier::XPTierLevel xPTierLevel = XPTier::XPTierLevel::Tier1;

    BOOST_DESCRIBE_CLASS(CharacterLevelingStats, (), (instanceLevel, instanceTotalXP, xPTierLevel), (), ())
};

/// What a hero does on its turns when it fights as an enemy. The attack index advances with each
/// action, so each enemy slot holds its own copy.
struct CharacterEnemyBehaviour {
    enum class AttackType { None, NormalAttack, EnemySkill };
    BOOST_DESCRIBE_NESTED_ENUM(AttackType, None, NormalAttack, EnemySkill)

    std::vector<AttackType> enemyAttackPattern{AttackType::NormalAttack, AttackType::EnemySkill};
    int turnDelayUntilAttack = 2;
    bool moveToNextAttackIfNotAvailable = true;
    int _attackIndex = 0;

    /// The index wrapped into the pattern (negative values wrap upward); 0 for an empty pattern.
    int AttackIndex() const;
    void SetAttackIndex(int value) { _attackIndex = value; }
    /// None for an empty pattern.
    AttackType CurrentAttack() const;
    AttackType MoveToNextAttack();
    void Reset() { _attackIndex = 0; }
    /// Steps through the pattern until `canDoAttackPattern` accepts an entry, at most once round
    /// it. With the flag off it only steps once and makes no attack. True when an attack was made.
    bool TryAttack(const std::function<bool(AttackType)>& canDoAttackPattern);

    BOOST_DESCRIBE_CLASS(CharacterEnemyBehaviour, (),
                         (enemyAttackPattern, turnDelayUntilAttack, moveToNextAttackIfNotAvailable, _attackIndex), (),
                         ())
};

struct CharacterTags {
    enum class CharacterTag {
        DPS,
        Tank,
        Support,
        Good,
        Neutral,
        Evil,
        Lawful,
        Chaotic,
        Liberal,
        Hero,
        Set_Default,
        Set_SummerTime,
        Set_BattleScholar,
        Set_ShiningStar,
        Set_RisingSun
    };
    BOOST_DESCRIBE_NESTED_ENUM(CharacterTag, DPS, Tank, Support, Good, Neutral, Evil, Lawful, Chaotic, Liberal, Hero,
                               Set_Default, Set_SummerTime, Set_BattleScholar, Set_ShiningStar, Set_RisingSun)

    std::vector<CharacterTag> tagData;

    BOOST_DESCRIBE_CLASS(CharacterTags, (), (tagData), (), ())
};

/// A hero's skills. The leader skill depends on the awaken level of the party leader; the
/// passive and leader skills also add to the hero's loadout attack and life.
struct CharacterSkills {
    engine::assets::DefinitionRef<ActiveSkillObject> activeSkill;
    /// Entry a for awaken level a; the last entry serves every higher level.
    std::vector<engine::assets::DefinitionRef<PassiveSkillObject>> leveledLeaderSkills;
    engine::assets::DefinitionRef<PassiveSkillObject> passiveSkill;
    /// Fired when the hero fights as an enemy.
    engine::assets::DefinitionRef<ActiveSkillObject> enemySkill;
    std::vector<engine::assets::DefinitionRef<TribalPassiveSkillObject>> teamPassiveSkills;

    /// The mana the active skill needs; 0 without one.
    int ActiveSkillRequiredSkillCost() const;
    /// The leader skill at `awaken` (a negative level reads entry 0); nullptr without one.
    const PassiveSkillObject* GetLeaderSkill(int awaken) const;
    void InitLeaderSkills(std::vector<engine::assets::DefinitionRef<PassiveSkillObject>> skills)
    {
        leveledLeaderSkills = std::move(skills);
    }
    /// `modifier` × the passive skill's loadout bonus on `currentValue`; 0 without a skill.
    int ApplyPassiveAdditionalAttack(CharacterElement::ElementType elementType, int currentValue, int modifier) const;
    int ApplyPassiveAdditionalHp(CharacterElement::ElementType elementType, int currentValue, int modifier) const;
    /// The loadout bonus of the leader skill at `awaken` on `currentValue`; 0 without a skill.
    int ApplyLeaderAdditionalAttack(CharacterElement::ElementType element, int awaken, int currentValue) const;
    int ApplyLeaderAdditionalHp(CharacterElement::ElementType element, int awaken, int currentValue) const;

    BOOST_DESCRIBE_CLASS(CharacterSkills, (),
                         (activeSkill, leveledLeaderSkills, passiveSkill, enemySkill, teamPassiveSkills), (), ())
};

/// The hero record of a definition.
struct Character {
    engine::assets::DefinitionRef<CharacterElement> elementProperties;
    RPGObjectData::ObjectClass _objectClass = RPGObjectData::ObjectClass::GenericClass;
    CharacterDisplayStats displayStats;
    CharacterCombatStats combatStats;
    CharacterEnemyBehaviour enemyBehaviour;
    CharacterSkills skills;
    CharacterTags tags;
    /// The hero is offered only weapons with the same tag.
    std::string characterTag;
    std::string weaponType;
    engine::assets::DefinitionRef<CurrencyObject> fragmentMaterial;
    engine::assets::DefinitionRef<CurrencyObject> rankUpMaterial;

    RPGObjectData::ObjectClass ObjectClass() const { return _objectClass; }
    /// The defender's multiplier against an attacker's element; 1 without an element.
    float elementModifierVS(CharacterElement::ElementType vsType) const;

    BOOST_DESCRIBE_CLASS(Character, (),
                         (elementProperties, _objectClass, displayStats, combatStats, enemyBehaviour, skills, tags,
                          characterTag, weaponType, fragmentMaterial, rankUpMaterial),
                         (), ())
};

/// A hero or enemy definition.
class CharacterObject : public RPGObjectData {
public:
    Character character;

    const CharacterElement* Element() const { return character.elementProperties.Get(); }
    RPGObjectData::ObjectClass Class() const { return character.ObjectClass(); }

    /// What a rank-up consumes, made anew on each call: the hero's fragment, then its rank-up
    /// material, each taking its amount from the rank-up default's pattern for the rarity asked
    /// for. Nullptr without the rank-up list.
    std::unique_ptr<RequirementData> RankUpRequirement() const;
    /// What an awakening consumes, made anew on each call: the hero's fragment, then the awakening
    /// module, with the patterns of the awakening list's entry for the hero's class and element.
    /// Nullptr without the awakening list.
    std::unique_ptr<RequirementData> AwakenRequirement() const;
    /// Gold for a power-up at `rank`, by the hero's rarity (Common without one); 0 without the curve.
    int PowerUpGoldRequirement(int rank) const;
    int RankUpGoldRequirement(int rank) const;
    int AwakenGoldRequirement(int awaken) const;
    /// The rarity as the requirement lists index it; Common without a rarity.
    int RarityIndex() const;

    void SetData(Character sourceData) { character = std::move(sourceData); }
    /// Copies a skin's six models, and its rank 1 model as the default when it has one.
    void SetWorldAssets(const RankedSkin_DictionaryEntry& skinDictionary);

    const ::CardRarityData* CardRarityData() const override { return character.displayStats.cardRarityData.Get(); }
    std::string displayName() const override { return character.displayStats.displayName; }
    engine::assets::PictureKey displaySprite() const override { return character.displayStats.portraitSprite; }
    std::string descriptionText() const override { return character.displayStats.biography; }

    BOOST_DESCRIBE_CLASS(CharacterObject, (RPGObjectData), (character), (), ())
};

/// An element's attack effects.
class AffinityAttackObject : public RPGObjectData {
public:
    engine::assets::DefinitionRef<CharacterElement> _affinityKey;
    std::string _attackFX, _attackHitFX, _preAttackFX;

    const CharacterElement* affinityKey() const { return _affinityKey.Get(); }
    const std::string& attackFX() const { return _attackFX; }
    const std::string& attackHitFX() const { return _attackHitFX; }
    const std::string& preAttackFX() const { return _preAttackFX; }

    BOOST_DESCRIBE_CLASS(AffinityAttackObject, (RPGObjectData), (_affinityKey, _attackFX, _attackHitFX, _preAttackFX),
                         (), ())
};
