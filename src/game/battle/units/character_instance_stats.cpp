/*
 * Fills a unit's combat stats and skills from its definition, then routes status attributes to the
 * stat each belongs to. A single table ties every colour to its modifiers and its two attributes,
 * and the start-up code, the affinity reads and the effect writes all go through it. `Initialize`
 * sets the base values; later effect sums land in a stat's `currentEffectValue` beside them, so
 * replacing or clearing an effect never disturbs the base.
 */
#include "game/battle/sides/party_manager.h"
#include "game/battle/skill_object.h"
#include "game/battle/units/character_instance.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cmath>
#include <spdlog/spdlog.h>

using ElementType = CharacterElement::ElementType;
using Attribute = StatusEnums::TargetCharacterAttribute;

namespace {

/// Where each colour's attack and defence modifiers live, on the unit and in the definition.
struct ElementModifiers {
    ElementType element;
    // Pointers to members rather than to values, so one constant table serves all units; `this->*`
    // picks the field of the unit at hand.
    CharacterStat_Modifier CharacterInstanceStats::*attack;
    CharacterStat_Modifier CharacterInstanceStats::*defense;
    float CharacterCombatStats::*definedAttack;
    float CharacterCombatStats::*definedDefense;
    /// The status attributes that resist that colour and that strike it harder.
    Attribute resist;
    Attribute bonus;
};

// Lookups go by element or attribute, so row order is free, but each element and attribute may
// appear in one row only. An element without a row gets the fallback of each read: no modifier,
// attack 1, defence 0.
constexpr ElementModifiers elementModifiers[] = {
    {ElementType::Red, &CharacterInstanceStats::_red_atk_modifier, &CharacterInstanceStats::_red_def_modifier,
     &CharacterCombatStats::red_atk_modifier, &CharacterCombatStats::red_def_modifier, Attribute::Resist_Red,
     Attribute::Bonus_VS_Red},
    {ElementType::Blue, &CharacterInstanceStats::_blue_atk_modifier, &CharacterInstanceStats::_blue_def_modifier,
     &CharacterCombatStats::blue_atk_modifier, &CharacterCombatStats::blue_def_modifier, Attribute::Resist_Blue,
     Attribute::Bonus_VS_Blue},
    {ElementType::Green, &CharacterInstanceStats::_green_atk_modifier, &CharacterInstanceStats::_green_def_modifier,
     &CharacterCombatStats::green_atk_modifier, &CharacterCombatStats::green_def_modifier, Attribute::Resist_Green,
     Attribute::Bonus_VS_Green},
    {ElementType::Yellow, &CharacterInstanceStats::_yellow_atk_modifier, &CharacterInstanceStats::_yellow_def_modifier,
     &CharacterCombatStats::yellow_atk_modifier, &CharacterCombatStats::yellow_def_modifier, Attribute::Resist_Yellow,
     Attribute::Bonus_VS_Yellow},
    {ElementType::Purple, &CharacterInstanceStats::_purple_atk_modifier, &CharacterInstanceStats::_purple_def_modifier,
     &CharacterCombatStats::purple_atk_modifier, &CharacterCombatStats::purple_def_modifier, Attribute::Resist_Purple,
     Attribute::Bonus_VS_Purple},
};

} // namespace

void CharacterInstanceStats::Initialize(const CharacterCombatStats& combatStats,
                                        const PartySlotCharacter* characterData, int additionalAttack, int additionalHp,
                                        const PartyObjectCharacterCombatStatsModMultiplier* combatStatsModifier)
{
    // A unit spawned outside a party slot (the ally's leader unit) has no slot multipliers.
    const PartyObjectCharacterCombatStatsModMultiplier modifier =
        combatStatsModifier ? *combatStatsModifier : PartyObjectCharacterCombatStatsModMultiplier{};
    // The curve stats keep pointers to the definition's curve and to the slot, because `CurveBase`
    // reads them again later, for instance in `isInjured`; both must outlive these stats. With a
    // null slot the base is 0 and even `additionalHp` is not added, so the unit starts without
    // life.
    _instanceLifeTotal =
        CharacterStat_Curve(combatStats.lifeTotal, characterData, additionalHp, modifier.lifeTotalModMultiplier);
    _instanceOffense = CharacterStat_Curve(combatStats.offensePower, characterData, additionalAttack,
                                           modifier.offensePowerModMultipler);
    _instanceDefense = CharacterStat_Modifier(combatStats.defenseModifier);
    // Assigning fresh modifiers also sets their effect values back to 0, so effect sums have to be
    // written after this call, not before it.
    for (const ElementModifiers& colour : elementModifiers) {
        this->*colour.attack = CharacterStat_Modifier(combatStats.*colour.definedAttack);
        this->*colour.defense = CharacterStat_Modifier(combatStats.*colour.definedDefense);
    }
    _canAttack = combatStats.binaryCombatStats.canAttack;
    _canUseSkill = combatStats.binaryCombatStats.canUseSkill;
}

CharacterStat_Modifier* CharacterInstanceStats::ModifierOf(ElementType element, bool attack)
{
    const auto* colour = std::ranges::find(elementModifiers, element, &ElementModifiers::element);
    if (colour == std::ranges::end(elementModifiers))
        return nullptr;
    // The address points into this object, so a write through it changes this unit, and it is
    // valid only as long as these stats are.
    return &(this->*(attack ? colour->attack : colour->defense));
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
    // The definition's part is already a fraction while effects are whole hundredths, hence the
    // division: 0.2 from the definition with an effect sum of 15 gives 0.2 + 0.15 = 0.35.
    return modifier->currentVal_F + static_cast<float>(modifier->currentVal_WithEffects()) / 100.0f;
}

namespace {

/// The colour whose Resist_ or Bonus_VS_ attribute this is; none for any other attribute.
const ElementModifiers* ColourOf(Attribute attribute)
{
    const auto* colour = std::ranges::find_if(elementModifiers, [attribute](const ElementModifiers& entry) {
        return entry.resist == attribute || entry.bonus == attribute;
    });
    return colour == std::ranges::end(elementModifiers) ? nullptr : colour;
}

} // namespace

// Life and attack come back in points, colours as fractions. Attack leaves its effect sum out,
// unlike `offenseVal`. A resistance includes its effects, so 0.1 with a sum of 20 reads 0.3,
// whereas a colour bonus gives the definition's attack fraction alone.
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
    if (const ElementModifiers* colour = ColourOf(attribute))
        return attribute == colour->resist ? GetAffinityDefenseMod(colour->element)
                                           : (this->*colour->attack).currentVal_F;
    spdlog::warn("[CharacterInstanceStats.GetStatValue] Could not find value for {}",
                 boost::describe::enum_to_string(attribute, "?"));
    return -1;
}

// The value replaces the previous sum instead of adding to it: writing 10 and then 5 leaves 5, and
// 0 removes the effect. Callers must therefore pass the complete sum. `CurrentHP` matches no case
// and no colour, so a sum for it is dropped.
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
    if (const ElementModifiers* colour = ColourOf(attribute))
        (this->*(attribute == colour->resist ? colour->defense : colour->attack)).currentEffectValue = value;
}

// Overwrites the flag that `Initialize` took from the definition; a binary other than these two
// changes nothing.
void CharacterInstanceStats::SetActiveBinaryEffectValue(StatusEnums::TargetBinary binary, bool value)
{
    if (binary == StatusEnums::TargetBinary::CanUseSkill)
        _canUseSkill = value;
    else if (binary == StatusEnums::TargetBinary::CanAttack)
        _canAttack = value;
}

// Only counts down. A state that reaches 0 is inactive but stays in the list until
// `ClearInactiveStates` runs, so a duration of 1 lasts for one update.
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
    // Emptied first so that a unit initialized again with a definition lacking an active skill
    // does not keep the earlier one.
    _activeSkill.reset();
    if (const ActiveSkillObject* active = skills.activeSkill.Get())
        _activeSkill = ActiveSkill::CopyForUnit(active->activeSkillData);
    // Unlike the active skill, which the unit owns as a copy, the passive, leader, enemy and
    // tribal entries point into the skill objects, which must stay loaded while the unit uses
    // them.
    const PassiveSkillObject* passive = skills.passiveSkill.Get();
    _passiveSkill = passive ? &passive->passiveSkillData : nullptr;
    const PassiveSkillObject* leader = skills.GetLeaderSkill(awaken);
    _leaderSkill = leader ? &leader->passiveSkillData : nullptr;
    const ActiveSkillObject* enemy = skills.enemySkill.Get();
    _enemySkill = enemy ? &enemy->activeSkillData : nullptr;
    // Without this, a second call would list the tribal skills twice.
    _tribalSkills.clear();
    for (const auto& tribal : skills.teamPassiveSkills)
        if (const TribalPassiveSkillObject* object = tribal.Get())
            _tribalSkills.push_back(&object->tribalPassiveSkill);
}
