/*
 * Works out what gear adds in battle, what its upgrades cost, and whether a weapon's model can be
 * held. Stat bonuses pass through EquipableCombatStats to the gear growth rule of
 * CurveMinMaxByExp_Equipable. Upgrade needs and gold are looked up in shared lists by class,
 * element and rarity index. Weapon models come from a process-wide set that has to be filled by
 * RegisterWeaponModel before the readiness check can succeed.
 */
#include "game/data/definitions/equipable_object.h"

#include "game/data/definitions/curve_min_max.h"
#include "game/data/definitions/requirement_data.h"
#include "game/data/hub/rpg_game_data.h"

#include <set>

engine::assets::PictureKey EquipableDisplayStats::RarityBorder() const
{
    return cardRarityData ? cardRarityData->borderSpriteGadget : engine::assets::PictureKey{};
}

engine::Color EquipableDisplayStats::RarityColor() const
{
    return cardRarityData ? cardRarityData->color.ToColor() : engine::Color::White();
}

int EquipableCombatStats::GetValueByLevelMod(int baseValue, int level, int tier, int awaken, float modifier)
{
    // The temporary curve only carries the base value into the growth rule, so the elemental bonus
    // and other gear stats can't drift apart.
    return CurveMinMaxByExp_Equipable(baseValue).GetValueByLevelMod(level, tier, awaken, modifier);
}

int EquipableCombatStats::GetAttackValue(int level, int tier, int awaken, float modifier) const
{
    return GetValueByLevelMod(attackBaseValue, level, tier, awaken, modifier);
}

int EquipableCombatStats::GetHpValue(int level, int tier, int awaken, float modifier) const
{
    return GetValueByLevelMod(hpBaseValue, level, tier, awaken, modifier);
}

int EquipableData::ApplyPassiveAdditionalAttack(int currentValue, int level, int tier, int awaken, int modifier) const
{
    if (!elementalCombatPassive)
        return 0;
    const int value = elementalCombatPassive->GetAttackValue(level, tier, awaken, static_cast<float>(modifier));
    // The result is the bonus alone, without currentValue: with a grown value of 2 and a current
    // attack of 50, Percentage gives 100 and FixValue gives 2.
    return elementalCombatPassive->addType == EquipableCombatStats::AddType::Percentage ? value * currentValue : value;
}

int EquipableData::ApplyPassiveAdditionalHp(int currentValue, int level, int tier, int awaken, int modifier) const
{
    if (!elementalCombatPassive)
        return 0;
    const int value = elementalCombatPassive->GetHpValue(level, tier, awaken, static_cast<float>(modifier));
    return elementalCombatPassive->addType == EquipableCombatStats::AddType::Percentage ? value * currentValue : value;
}

int EquipableObject::Tier() const
{
    const ::CardRarityData* rarity = CardRarityData();
    return rarity ? static_cast<int>(rarity->rarity) + 1 : 0;
}

namespace {

// Unlike Tier, which returns 0 for a missing rarity and 1 for Common, this index gives 0 for both,
// so gold lookups treat an item without a rarity as Common.
int RarityIndex(const EquipableObject& item)
{
    const ::CardRarityData* rarity = item.CardRarityData();
    return rarity ? static_cast<int>(rarity->rarity) : 0;
}

} // namespace

const RequirementData* EquipableObject::RankUpRequirement() const
{
    // The rarity is checked here because RarityIndex would otherwise turn a missing one into
    // Common and find a requirement for it. The element is dereferenced just below.
    if (!Element() || !CardRarityData())
        return nullptr;
    return RankUpRequirementMasterList::GetRankUpRequirement(Class(), static_cast<int>(Element()->element),
                                                             RarityIndex(*this));
}

std::unique_ptr<RequirementData> EquipableObject::AwakenRequirement() const
{
    const auto* list = AwakenWeaponRequirementMasterList::Instance();
    // A missing element is passed on as -1 instead of ending the call, so the list decides whether
    // an entry matches.
    const int element = Element() ? static_cast<int>(Element()->element) : -1;
    const RequirementData* source = list ? list->GetRequirement(Class(), element, RarityIndex(*this)) : nullptr;
    if (!source)
        return nullptr;
    // The list's entry is shared, so the result is a new object owned by the caller. The entry's
    // own requirements are not carried over; the single one added below names this item, which is
    // why the result can't be reused for another item.
    auto data = std::make_unique<RequirementData>();
    data->_curvePatterns = source->_curvePatterns;
    data->_objectClass = source->_objectClass;
    data->_characterElement = source->_characterElement;
    RequirementData::RawData copies;
    copies.requiredObjectID = MasterId();
    copies.overrideCurveValueTo = CurrencyEnum::ValueType::Value;
    data->_requirements.push_back(std::move(copies));
    return data;
}

int EquipableObject::PowerUpGoldRequirement(int rank) const
{
    // Missing upgrade data makes the cost 0, so a caller can't tell a free upgrade from an absent
    // curve.
    const auto* curve = RPGGameData::Instance().upgradeCostCurve;
    return curve ? curve->GetValueRequiredAtIndex(RarityIndex(*this), rank) : 0;
}

int EquipableObject::RankUpGoldRequirement(int awaken) const
{
    const auto* list = RankUpRequirementMasterList::Instance();
    return list ? list->GetGoldRequirement(RarityIndex(*this), awaken) : 0;
}

int EquipableObject::AwakenGoldRequirement(int awaken) const
{
    const auto* list = AwakenWeaponRequirementMasterList::Instance();
    return list ? list->GetGoldRequirement(RarityIndex(*this), awaken) : 0;
}

namespace {
std::set<std::string, std::less<>>& WeaponModels()
{
    // Being a function-local static, the set is built on first use, so a registration that runs
    // during static initialization finds it ready. The transparent comparison lets IsWeaponModel
    // search with a string_view without building a string.
    static std::set<std::string, std::less<>> models;
    return models;
}
} // namespace

void WeaponObject::RegisterWeaponModel(std::string templateName)
{
    WeaponModels().insert(std::move(templateName));
}

bool WeaponObject::IsWeaponModel(std::string_view templateName)
{
    return WeaponModels().contains(templateName);
}

bool WeaponObject::isWeaponAssetReadyForUse() const
{
    const std::string& model = equipable.displayStats.worldAsset;
    return !model.empty() && IsWeaponModel(model);
}
