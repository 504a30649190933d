/*
 * Works out what an upgrade costs or yields. Curves give an amount for a tier, and RequirementData
 * supplies its entries with a curve chosen by rarity where they have none of their own. An entry
 * can then be turned into a save record that carries the amount and the instance id of the
 * player's matching item. The master lists choose a RequirementData by object class and element,
 * and are reached through pointers cached on first use. The power-up classes at the end scale
 * experience by tier difference and look up entries by currency.
 */
#include "game/data/definitions/requirement_data.h"

#include "engine/math/mathf.h"
#include "engine/scene/statics.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data_extension.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "rules/progression.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

float BaseRequirementCurvePattern::GetLerpValeCurrentTierToMaxTier(int tierNumber)
{
    return tavorin::rules::TierPosition(tierNumber);
}

// An index outside the list gives the default curve, so callers need no range check. The reference
// points into this object and lives no longer than it does.
const CurveMinMaxByTierRequirement& BaseRequirementCurvePattern::GetCurveRequiredAtIndex(int index) const
{
    if (index >= 0 && index < static_cast<int>(_itemListCurves.size()))
        return _itemListCurves[static_cast<std::size_t>(index)];
    return _defaultCurve;
}

// Two steps: the index picks the curve, and the tier is converted to a position along it.
int BaseRequirementCurvePattern::GetValueRequiredAtIndex(int index, int tierNumber) const
{
    return GetCurveRequiredAtIndex(index).GetLerpValue(GetLerpValeCurrentTierToMaxTier(tierNumber));
}

const RPGObjectData* RequirementData::RawData::requiredObject() const
{
    return MasterIDManager::GetObject(requiredObjectID);
}

int RequirementData::RawData::GetValueRequiredByTier(int tierNumber) const
{
    // Tier 1 maps to 0, tier 3 to 0.4 and tier 6 to 1. The float divisor matters: integer division
    // would give 0 for tiers 1 to 5.
    return _curveData.GetLerpValue(static_cast<float>(tierNumber - 1) / 5.0f);
}

// Builds a new record that describes the requirement; the inventory is read, not changed. The
// result is nullptr when the object is unknown or is not a character, equipable or currency, so
// callers must check it.
std::shared_ptr<SaveableInstancedData> RequirementData::RawData::GetSaveableData(int tierNumber) const
{
    const RPGObjectData* required = requiredObject();
    if (!required)
        return nullptr;
    using Field = CurrencyEnum::ValueType;
    const int amount = GetValueRequiredByTier(tierNumber);
    const InventorySaveData& inventory = RPGGameData::Instance().AccountData().inventorySaveData;
    const std::string& masterID = required->MasterId();
    std::shared_ptr<SaveableInstancedData> record;
    std::string owned;
    if (RPGObjectDataExtension::IsCharacter(required)) {
        auto hero = std::make_shared<SaveableCharacterData>(masterID, 0, 1, 0, "");
        // The amount lands in a field only if the override names one that this kind of record
        // handles. A character takes Experience or Awaken, gear only Experience and currency only
        // Value; otherwise the constructed values stay.
        if (overrideCurveValueTo == Field::Experience)
            hero->xpTotal = amount;
        if (overrideCurveValueTo == Field::Awaken)
            hero->awaken = amount;
        if (const auto mine = inventory.ownedCharacters.Find(masterID))
            owned = mine->instanceID;
        record = hero;
    } else if (RPGObjectDataExtension::IsEquipable(required)) {
        auto gear = std::make_shared<SaveableEquipableData>(masterID, 0, "");
        if (overrideCurveValueTo == Field::Experience)
            gear->xpTotal = amount;
        // The player may own several pieces with this master id; the first in inventory order
        // lends its instance id.
        for (const auto& item : inventory.ownedEquipables.ownedEquipables)
            if (item && item->masterID == masterID) {
                owned = item->instanceID;
                break;
            }
        record = gear;
    } else if (RPGObjectDataExtension::IsCurrency(required)) {
        auto stack = SaveableCurrencyData::NewCurrency(masterID, 0, "");
        if (overrideCurveValueTo == Field::Value)
            stack->currentValue = amount;
        if (const auto mine = inventory.ownedMaterials.GetSaveableCurrency(masterID))
            owned = mine->instanceID;
        record = stack;
    } else {
        return nullptr;
    }
    // Replaces the id set at construction. It is empty when the player owns no matching item.
    record->instanceID = owned;
    record->masterID = masterID;
    return record;
}

const ::CharacterElement* RequirementData::CharacterElement() const
{
    return _characterElement.Get();
}

// Works on chosen, a copy of _requirements, so filling in a curve leaves the authored entries
// unchanged. The returned pointer leads into that copy, so callers asking for the same index share
// one entry.
const RequirementData::RawData* RequirementData::GetRequirementAtIndex(int itemIndex, int rarity) const
{
    if (itemIndex < 0 || itemIndex >= GetRequirementCount())
        return nullptr;
    // The copy is made on first use and again when the number of requirements changes, which
    // invalidates pointers returned earlier.
    if (chosen.size() != _requirements.size())
        chosen = _requirements;
    RawData& entry = chosen[static_cast<std::size_t>(itemIndex)];
    if (entry.IsNotOverrideCurve() && !_curvePatterns.empty()) {
        const auto last = static_cast<int>(_curvePatterns.size()) - 1;
        // A rarity outside the patterns uses the nearest one: with three patterns, rarity 5 reads
        // pattern 2 and rarity -1 reads pattern 0.
        const auto& pattern = _curvePatterns[static_cast<std::size_t>(std::clamp(rarity, 0, last))];
        entry.SetCurve(pattern.GetCurveRequiredAtIndex(itemIndex));
    }
    return &entry;
}

// The first entry matching both class and element wins. One without a character element is skipped
// even if its class fits, and the default is used when nothing matches. The last parameter has no
// influence here.
const RequirementData* BaseRequirementMasterList::GetRequirement(RPGObjectData::ObjectClass objectClass,
                                                                 int elementType, int) const
{
    for (const auto& data : _AllRequirementData)
        if (data && data->ObjectClass() == objectClass && data->CharacterElement() &&
            static_cast<int>(data->CharacterElement()->element) == elementType)
            return data.Get();
    return defaultRequirement.Get();
}

namespace {

engine::Static<const RankUpRequirementMasterList*> rankUpList;
engine::Static<const AwakenCharacterRequirementMasterList*> heroAwakenList;
engine::Static<const AwakenWeaponRequirementMasterList*> gearAwakenList;

// A lookup that finds nothing leaves the cache null, so the next call tries again. Once a list is
// found, it is returned without another lookup.
template <class List> const List* Cached(engine::Static<const List*>& cache)
{
    if (!*cache)
        *cache = GameDefinitions::First<List>();
    return *cache;
}

} // namespace

const RankUpRequirementMasterList* RankUpRequirementMasterList::Instance()
{
    return Cached(rankUpList);
}

// Replaces the cached list for later Instance() calls. Passing nullptr empties the cache, so the
// next call looks the list up again.
void RankUpRequirementMasterList::SetInstance(const RankUpRequirementMasterList* list)
{
    *rankUpList = list;
}

// Returns nullptr both when no list exists, which is logged, and when the list has neither a match
// nor a default.
const RequirementData* RankUpRequirementMasterList::GetRankUpRequirement(RPGObjectData::ObjectClass objectClass,
                                                                         int elementType, int rarity)
{
    const auto* list = Instance();
    if (!list) {
        spdlog::error("Can't Find RequirementData Master list for Rank Up");
        return nullptr;
    }
    return list->GetRequirement(objectClass, elementType, rarity);
}

const AwakenCharacterRequirementMasterList* AwakenCharacterRequirementMasterList::Instance()
{
    return Cached(heroAwakenList);
}

void AwakenCharacterRequirementMasterList::SetInstance(const AwakenCharacterRequirementMasterList* list)
{
    *heroAwakenList = list;
}

const AwakenWeaponRequirementMasterList* AwakenWeaponRequirementMasterList::Instance()
{
    return Cached(gearAwakenList);
}

void AwakenWeaponRequirementMasterList::SetInstance(const AwakenWeaponRequirementMasterList* list)
{
    *gearAwakenList = list;
}

EZRawData SimpleRequirementData::GetValueAt_F(float lerpStep)
{
    const auto low = static_cast<float>(minVal);
    const auto high = static_cast<float>(maxVal);
    // Both tangents equal the slope between the two keys, which makes the curve a straight line.
    // For 10 to 30 the slope is 20, so step 0.5 gives 20. Each call overwrites the keys already in
    // requirementCurve.
    requirementCurve.keys = {CurveKey{0, low, high - low, high - low}, CurveKey{1, high, high - low, high - low}};
    // The cast drops the fraction: between 10 and 30, step 0.33 evaluates to about 16.6 and yields
    // 16.
    return EZRawData{requiredObject.Get(), static_cast<int>(requirementCurve.Evaluate(lerpStep))};
}

// The rarity selects the curve and the level takes the place of the tier along it. A row without
// its own curve uses the pattern's default.
int RankUpRequirementMasterList::GetGoldRequirement(int rarity, int level) const
{
    return goldCostPattern.GetValueRequiredAtIndex(tavorin::rules::RankUpGoldRow(rarity), level);
}

const CurrencyObject* AwakenCharacterRequirementMasterList::AwakeningModule() const
{
    return awakeningModule.Get();
}

// The argument from GetScrapXpValue is the distance between two tiers, not a tier. A distance
// beyond the table gives 1, which leaves the experience unscaled.
float PowerUpLevelInterpreter::GetHigerTierMultiplier(int tier) const
{
    return tier >= 0 && tier < static_cast<int>(higerTierMultiplier.size())
               ? higerTierMultiplier[static_cast<std::size_t>(tier)]
               : 1.0f;
}

float PowerUpLevelInterpreter::GetLowerTierMultiplier(int tier) const
{
    return tier >= 0 && tier < static_cast<int>(lowerTierMultiplier.size())
               ? lowerTierMultiplier[static_cast<std::size_t>(tier)]
               : 1.0f;
}

// With baseXP 100, base tier 2 and sacrifice tier 4, the gap is 2 and higerTierMultiplier[2]
// applies; a multiplier of 1.5 would give 150. Equal tiers return early, so slot 0 of either table
// is not read from here.
int PowerUpLevelInterpreter::GetScrapXpValue(int baseTier, int sacrificeTier) const
{
    if (baseTier == sacrificeTier)
        return baseXP;
    const int gap = std::abs(baseTier - sacrificeTier);
    const float m = sacrificeTier > baseTier ? GetHigerTierMultiplier(gap) : GetLowerTierMultiplier(gap);
    return engine::mathf::RoundToInt(m * static_cast<float>(baseXP));
}

int RequirementPowerUpData::ScapForXPValue(int receiverTier) const
{
    return tavorin::rules::FodderExperience(ScrapForXPBaseValue, receiverTier);
}

// Compares master ids rather than addresses. The result points into consumablePowerUpDataList, so
// it must not be kept across a change to that list.
const RequirementPowerUpData* RequirementPowerUpManager::Find(const CurrencyObject* currencyObject) const
{
    if (!currencyObject)
        return nullptr;
    const auto it = std::ranges::find_if(consumablePowerUpDataList, [&](const RequirementPowerUpData& entry) {
        return entry.currencyObject.MasterId() == currencyObject->MasterId();
    });
    return it == consumablePowerUpDataList.end() ? nullptr : &*it;
}

const RequirementPowerUpData* RequirementPowerUpManager::Find(std::string_view currencyID) const
{
    // The cast gives null for an id that belongs to something other than a currency, and the
    // overload above turns that into nullptr.
    return Find(dynamic_cast<const CurrencyObject*>(MasterIDManager::GetObject(currencyID)));
}
