#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/curve_min_max.h"
#include "game/data/definitions/rpg_object_data.h"

#include <memory>
#include <string>
#include <vector>

class CharacterElement;
class CurrencyObject;
class SaveableInstancedData;

/// Which quantity of an owned record a requirement amount fills.
struct CurrencyEnum {
    enum class ValueType { Value, Experience, Rank, Tier, Awaken };
    BOOST_DESCRIBE_NESTED_ENUM(ValueType, Value, Experience, Rank, Tier, Awaken)
};

/// One curve per requirement entry (or per rarity, in a gold-cost pattern), with a default.
class BaseRequirementCurvePattern {
public:
    std::vector<CurveMinMaxByTierRequirement> _itemListCurves;
    CurveMinMaxByTierRequirement _defaultCurve;

    /// Tier 1 is 0, tier 6 is 1; tiers outside 1 … 6 are limited to it.
    static float GetLerpValeCurrentTierToMaxTier(int tierNumber);
    /// Curve `index`, or the default curve for an index outside the list.
    const CurveMinMaxByTierRequirement& GetCurveRequiredAtIndex(int index) const;
    int GetValueRequiredAtIndex(int index, int tierNumber) const;

    BOOST_DESCRIBE_CLASS(BaseRequirementCurvePattern, (), (_itemListCurves, _defaultCurve), (), ())
};

/// A cost pattern by itself (the hub's power-up and upgrade gold costs).
class RequirementCurvePatternObject : public engine::assets::DataAsset {
public:
    BaseRequirementCurvePattern pattern;

    int GetValueRequiredAtIndex(int index, int tierNumber) const
    {
        return pattern.GetValueRequiredAtIndex(index, tierNumber);
    }

    BOOST_DESCRIBE_CLASS(RequirementCurvePatternObject, (engine::assets::DataAsset), (pattern), (), ())
};

/// What a rank-up or awakening consumes: one entry per required item, with its amount by tier
/// taken from the pattern of the rarity asked for unless the entry keeps its own curve.
class RequirementData : public engine::assets::DataAsset {
public:
    struct RawData {
        std::string requiredObjectID;
        CurrencyEnum::ValueType overrideCurveValueTo = CurrencyEnum::ValueType::Value;
        bool _OverrideCurve = false;
        CurveMinMaxByTierRequirement _curveData;

        bool IsOverrideCurve() const { return _OverrideCurve; }
        bool IsNotOverrideCurve() const { return !_OverrideCurve; }
        void SetCurve(CurveMinMaxByTierRequirement curve) { _curveData = std::move(curve); }
        const CurveMinMaxByTierRequirement& CurveData() const { return _curveData; }
        /// The required definition while it is loaded.
        const RPGObjectData* requiredObject() const;
        /// The curve's value at a tier ((tier − 1) / 5; the curve limits the position).
        int GetValueRequiredByTier(int tierNumber) const;
        /// The requirement at a tier as a record of its kind (hero, gear or currency, tested in that
        /// order), with the amount in the field `overrideCurveValueTo` names, the required master id
        /// and the instance id of a matching item the player owns ("" when none). A new record on
        /// every call; none when the required definition is not loaded or is none of the three.
        std::shared_ptr<SaveableInstancedData> GetSaveableData(int tierNumber) const;

        BOOST_DESCRIBE_CLASS(RawData, (), (requiredObjectID, overrideCurveValueTo, _OverrideCurve, _curveData), (), ())
    };

    /// Indexed by rarity.
    std::vector<BaseRequirementCurvePattern> _curvePatterns;
    std::vector<RawData> _requirements;
    RPGObjectData::ObjectClass _objectClass = RPGObjectData::ObjectClass::GenericClass;
    engine::assets::DefinitionRef<::CharacterElement> _characterElement;

    RPGObjectData::ObjectClass ObjectClass() const { return _objectClass; }
    const ::CharacterElement* CharacterElement() const;
    int GetRequirementCount() const { return static_cast<int>(_requirements.size()); }
    /// Entry `itemIndex` with its curve for that rarity: the pattern of the rarity, or the last
    /// pattern for a rarity beyond the list. nullptr for an index outside the entries.
    const RawData* GetRequirementAtIndex(int itemIndex, int rarity = 0) const;

    BOOST_DESCRIBE_CLASS(RequirementData, (engine::assets::DataAsset),
                         (_curvePatterns, _requirements, _objectClass, _characterElement), (), ())

private:
    // The entry remembers the curve of the last rarity asked for, as callers read it afterwards.
    mutable std::vector<RawData> chosen;
};

/// What a rank-up consumes.
class RankUpRequirementData : public RequirementData {
public:
    BOOST_DESCRIBE_CLASS(RankUpRequirementData, (RequirementData), (), (), ())
};

/// What an awakening consumes.
class AwakenRequirementData : public RequirementData {
public:
    BOOST_DESCRIBE_CLASS(AwakenRequirementData, (RequirementData), (), (), ())
};

/// Requirement data per class and element, with a default and a gold-cost pattern per rarity.
class BaseRequirementMasterList : public engine::assets::DataAsset {
public:
    std::vector<engine::assets::DefinitionRef<RequirementData>> _AllRequirementData;
    engine::assets::DefinitionRef<RequirementData> defaultRequirement;
    BaseRequirementCurvePattern goldCostPattern;

    const std::vector<engine::assets::DefinitionRef<RequirementData>>& AllRequirementData() const
    {
        return _AllRequirementData;
    }

    /// The first entry of that class and element, else the default; `rarity` takes no part.
    const RequirementData* GetRequirement(RPGObjectData::ObjectClass objectClass, int elementType, int rarity) const;
    int GetGoldRequirement(int rarity, int level) const
    {
        return goldCostPattern.GetValueRequiredAtIndex(rarity, level);
    }

    BOOST_DESCRIBE_CLASS(BaseRequirementMasterList, (engine::assets::DataAsset),
                         (_AllRequirementData, defaultRequirement, goldCostPattern), (), ())
};

/// Rank-up of heroes and gear. Epic (3) pays the Rare gold curve, and rarity 5 the Epic one.
class RankUpRequirementMasterList : public BaseRequirementMasterList {
public:
    /// The list in use: the one set with SetInstance, else the first of the loaded content.
    static const RankUpRequirementMasterList* Instance();
    static void SetInstance(const RankUpRequirementMasterList* list);
    /// The requirement of that class and element, else the default; none (with an error) when
    /// there is no list.
    static const RequirementData* GetRankUpRequirement(RPGObjectData::ObjectClass objectClass, int elementType,
                                                       int rarity);

    int GetGoldRequirement(int rarity, int level) const;

    BOOST_DESCRIBE_CLASS(RankUpRequirementMasterList, (BaseRequirementMasterList), (), (), ())
};

class AwakenCharacterRequirementMasterList : public BaseRequirementMasterList {
public:
    engine::assets::DefinitionRef<CurrencyObject> awakeningModule;

    /// The list in use: the one set with SetInstance, else the first of the loaded content.
    static const AwakenCharacterRequirementMasterList* Instance();
    static void SetInstance(const AwakenCharacterRequirementMasterList* list);

    const CurrencyObject* AwakeningModule() const;

    BOOST_DESCRIBE_CLASS(AwakenCharacterRequirementMasterList, (BaseRequirementMasterList), (awakeningModule), (), ())
};

class AwakenWeaponRequirementMasterList : public BaseRequirementMasterList {
public:
    /// The list in use: the one set with SetInstance, else the first of the loaded content.
    static const AwakenWeaponRequirementMasterList* Instance();
    static void SetInstance(const AwakenWeaponRequirementMasterList* list);

    BOOST_DESCRIBE_CLASS(AwakenWeaponRequirementMasterList, (BaseRequirementMasterList), (), (), ())
};

/// An amount of one definition that runs from `minVal` to `maxVal` along a curve.
struct SimpleRequirementData {
    engine::assets::DefinitionRef<RPGObjectData> requiredObject;
    ValueCurve requirementCurve;
    int minVal = 0;
    int maxVal = 0;

    /// The definition with the integer part of the curve's value at `lerpStep`; the curve is first
    /// reset to run straight from (0, minVal) to (1, maxVal).
    EZRawData GetValueAt_F(float lerpStep);

    BOOST_DESCRIBE_CLASS(SimpleRequirementData, (), (requiredObject, requirementCurve, minVal, maxVal), (), ())
};

/// The experience one card gives another in a power-up, by the tiers of both.
class PowerUpLevelInterpreter : public engine::assets::DataAsset {
public:
    int baseXP = 100;
    std::vector<float> higerTierMultiplier{1, 2, 3, 4, 5, 6};
    std::vector<float> lowerTierMultiplier{1, 0.5f, 0.25f, 0.15f, 0.1f, 0.05f};

    float GetHigerTierMultiplier(int tier) const;
    float GetLowerTierMultiplier(int tier) const;
    int GetScrapXpValue(int baseTier, int sacrificeTier) const;

    BOOST_DESCRIBE_CLASS(PowerUpLevelInterpreter, (engine::assets::DataAsset),
                         (baseXP, higerTierMultiplier, lowerTierMultiplier), (), ())
};

/// A power-up material: its gold cost to feed and the experience it gives.
struct RequirementPowerUpData {
    engine::assets::DefinitionRef<CurrencyObject> currencyObject;
    int scrapCost = 0;
    int ScrapForXPBaseValue = 100;

    /// The base value halved for each receiver tier above 1.
    int ScapForXPValue(int receiverTier) const;

    BOOST_DESCRIBE_CLASS(RequirementPowerUpData, (), (currencyObject, scrapCost, ScrapForXPBaseValue), (), ())
};

class RequirementPowerUpManager : public engine::assets::DataAsset {
public:
    std::vector<RequirementPowerUpData> consumablePowerUpDataList;

    const RequirementPowerUpData* Find(const CurrencyObject* currencyObject) const;
    const RequirementPowerUpData* Find(std::string_view currencyID) const;

    BOOST_DESCRIBE_CLASS(RequirementPowerUpManager, (engine::assets::DataAsset), (consumablePowerUpDataList), (), ())
};
