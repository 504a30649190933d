#include "game/battle/sides/party_manager.h"
#include "game/battle/skill_object.h"
#include "game/battle/units/character_instance.h"

#include <boost/describe/enum_to_string.hpp>
#include <cmath>
#include <spdlog/spdlog.h>

using ElementType = CharacterElement::ElementType;
using Attribute = StatusEnums::TargetCharacterAttribute;

void CharacterInstanceStats::Initialize(const CharacterCombatStats& combatStats,
                                        const PartySlotCharacter* characterData, int additionalAttack, int additionalHp,
                                        const PartyObjectCharacterCombatStatsModMultiplier* combatStatsModifier)
{
    // A unit spawned outside a party slot (the ally's leader unit) has no slot multipliers.
    const PartyObjectCharacterCombatStatsModMultiplier modifier =
        combatStatsModifier ? *combatStatsModifier : PartyObjectCharacterCombatStatsModMultiplier{};
    _instanceLifeTotal =
        CharacterStat_Curve(combatStats.lifeTotal, characterData, additionalHp, modifier.lifeTotalModMultiplier);
    _instanceOffense = CharacterStat_Curve(combatStats.offensePower, characterData, additionalAttack,
                                           modifier.offensePowerModMultipler);
    _instanceDefense = CharacterStat_Modifier(combatStats.defenseModifier);
    _red_atk_modifier = CharacterStat_Modifier(combatStats.red_atk_modifier);
    _red_def_modifier = CharacterStat_Modifier(combatStats.red_def_modifier);
    _blue_atk_modifier = CharacterStat_Modifier(combatStats.blue_atk_modifier);
    _blue_def_modifier = CharacterStat_Modifier(combatStats.blue_def_modifier);
    _purple_atk_modifier = CharacterStat_Modifier(combatStats.purple_atk_modifier);
    _purple_def_modifier = CharacterStat_Modifier(combatStats.purple_def_modifier);
    _yellow_atk_modifier = CharacterStat_Modifier(combatStats.yellow_atk_modifier);
    _yellow_def_modifier = CharacterStat_Modifier(combatStats.yellow_def_modifier);
    _green_atk_modifier = CharacterStat_Modifier(combatStats.green_atk_modifier);
    _green_def_modifier = CharacterStat_Modifier(combatStats.green_def_modifier);
    _canAttack = combatStats.binaryCombatStats.canAttack;
    _canUseSkill = combatStats.binaryCombatStats.canUseSkill;
}

CharacterStat_Modifier* CharacterInstanceStats::ModifierOf(ElementType element, bool attack)
{
    switch (element) {
    case ElementType::Red:
        return attack ? &_red_atk_modifier : &_red_def_modifier;
    case ElementType::Blue:
        return attack ? &_blue_atk_modifier : &_blue_def_modifier;
    case ElementType::Green:
        return attack ? &_green_atk_modifier : &_green_def_modifier;
    case ElementType::Yellow:
        return attack ? &_yellow_atk_modifier : &_yellow_def_modifier;
    case ElementType::Purple:
        return attack ? &_purple_atk_modifier : &_purple_def_modifier;
    default:
        return nullptr;
    }
}

float CharacterInstanceStats::GetAffinityAttackMod(ElementType element) const
{
    const CharacterStat_Modifier* modifier = AttackModifier(element);
    return modifier ? modifier->currentVal_F : 1.0f;
}

float CharacterInstanceStats::GetAffinityDefenseMod(ElementType element) const
{
    const CharacterStat_Modifier* modifier = DefenseModifier(element);
    if (!modifier)
        return 0;
    return modifier->currentVal_F + static_cast<float>(modifier->currentVal_WithEffects()) / 100.0f;
}

namespace {

/// The colour a Resist_ or Bonus_VS_ attribute names; Generic for any other attribute.
ElementType ColourOf(Attribute attribute)
{
    switch (attribute) {
    case Attribute::Resist_Red:
    case Attribute::Bonus_VS_Red:
        return ElementType::Red;
    case Attribute::Resist_Blue:
    case Attribute::Bonus_VS_Blue:
        return ElementType::Blue;
    case Attribute::Resist_Green:
    case Attribute::Bonus_VS_Green:
        return ElementType::Green;
    case Attribute::Resist_Purple:
    case Attribute::Bonus_VS_Purple:
        return ElementType::Purple;
    case Attribute::Resist_Yellow:
    case Attribute::Bonus_VS_Yellow:
        return ElementType::Yellow;
    default:
        return ElementType::Generic;
    }
}

bool IsResist(Attribute attribute)
{
    return attribute >= Attribute::Resist_Red && attribute <= Attribute::Resist_Yellow;
}

bool IsBonus(Attribute attribute)
{
    return attribute >= Attribute::Bonus_VS_Red && attribute <= Attribute::Bonus_VS_Yellow;
}

} // namespace

float CharacterInstanceStats::GetStatValue(Attribute attribute) const
{
    switch (attribute) {
    case Attribute::CurrentHP:
        return static_cast<float>(_instanceLifeTotal.currentVal);
    case Attribute::MaxHP:
        return static_cast<float>(_instanceLifeTotal.currentMaxVal);
    case Attribute::Attack:
        return static_cast<float>(_instanceOffense.currentVal);
    case Attribute::Defense:
        return static_cast<float>(_instanceDefense.currentVal);
    default:
        break;
    }
    if (IsResist(attribute))
        return GetAffinityDefenseMod(ColourOf(attribute));
    if (IsBonus(attribute))
        return AttackModifier(ColourOf(attribute))->currentVal_F;
    spdlog::warn("[CharacterInstanceStats.GetStatValue] Could not find value for {}",
                 boost::describe::enum_to_string(attribute, "?"));
    return -1;
}

void CharacterInstanceStats::SetActiveEffectValue(Attribute attribute, int value)
{
    switch (attribute) {
    case Attribute::MaxHP:
        _instanceLifeTotal.currentEffectValue = value;
        return;
    case Attribute::Attack:
        _instanceOffense.currentEffectValue = value;
        return;
    case Attribute::Defense:
        _instanceDefense.currentEffectValue = value;
        return;
    default:
        break;
    }
    if (IsResist(attribute))
        DefenseModifier(ColourOf(attribute))->currentEffectValue = value;
    else if (IsBonus(attribute))
        AttackModifier(ColourOf(attribute))->currentEffectValue = value;
}

void CharacterInstanceStats::SetActiveBinaryEffectValue(StatusEnums::TargetBinary binary, bool value)
{
    if (binary == StatusEnums::TargetBinary::CanUseSkill)
        _canUseSkill = value;
    else if (binary == StatusEnums::TargetBinary::CanAttack)
        _canAttack = value;
}

void CharacterCombatStates::UpdateStates()
{
    for (CharacterCombatState& state : _activeCombatStates)
        state.UpdateState();
}

void CharacterCombatStates::ClearInactiveStates()
{
    std::erase_if(_activeCombatStates, [](const CharacterCombatState& state) { return state._stateDuration < 1; });
}

void CharacterInstanceSkills::Initialize(const CharacterSkills& skills, int awaken, PartyManager* partyManager)
{
    _partyManager = partyManager;
    _activeSkill.reset();
    if (const ActiveSkillObject* active = skills.activeSkill.Get())
        _activeSkill = ActiveSkill::CopyForUnit(active->activeSkillData);
    const PassiveSkillObject* passive = skills.passiveSkill.Get();
    _passiveSkill = passive ? &passive->passiveSkillData : nullptr;
    const PassiveSkillObject* leader = skills.GetLeaderSkill(awaken);
    _leaderSkill = leader ? &leader->passiveSkillData : nullptr;
    const ActiveSkillObject* enemy = skills.enemySkill.Get();
    _enemySkill = enemy ? &enemy->activeSkillData : nullptr;
    _tribalSkills.clear();
    for (const auto& tribal : skills.teamPassiveSkills)
        if (const TribalPassiveSkillObject* object = tribal.Get())
            _tribalSkills.push_back(&object->tribalPassiveSkill);
}
