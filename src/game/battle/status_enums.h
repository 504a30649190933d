#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

/// The enumerations shared by skills, their effect instructions and the live status effects.
/// Definitions write the names; the numbers are those the battle stores.
struct StatusEnums {
    /// Who receives an instruction when a skill applies it.
    enum class StatusEffect_ApplicationTarget : std::int32_t {
        Self,
        SingleRandom,
        PrioritizeTarget,
        Party,
        All,
        LastEffectTarget,
        LastAttacker,
        LastAttacked
    };
    BOOST_DESCRIBE_NESTED_ENUM(StatusEffect_ApplicationTarget, Self, SingleRandom, PrioritizeTarget, Party, All,
                               LastEffectTarget, LastAttacker, LastAttacked)

    /// On whom an effect acts when it executes.
    enum class StatusEffect_ActivationTarget : std::int32_t {
        Host,
        Caster,
        PrioritizeTarget,
        All,
        LastEffectTarget,
        LastAttacker,
        LastAttacked,
        Party
    };
    BOOST_DESCRIBE_NESTED_ENUM(StatusEffect_ActivationTarget, Host, Caster, PrioritizeTarget, All, LastEffectTarget,
                               LastAttacker, LastAttacked, Party)

    /// Declared for authoring; the battle does not read it.
    enum class StatusEffect_TargetParty : std::int32_t { Allies, OpposingParty };
    BOOST_DESCRIBE_NESTED_ENUM(StatusEffect_TargetParty, Allies, OpposingParty)

    /// When an effect activates. Nothing raises the two skill-damage stages, so effects set to them
    /// never activate; ApplyOnLoadout marks passive and leader bonuses added to a hero's loadout.
    enum class ProcStage : std::int32_t {
        Instant,
        TurnStart,
        TurnEnd,
        BeforeAttackDamageIsApplied,
        AfterAttackDamageIsApplied,
        BeforeSkillDamageIsApplied,
        AfterSkillDamageIsApplied,
        ApplyOnLoadout
    };
    BOOST_DESCRIBE_NESTED_ENUM(ProcStage, Instant, TurnStart, TurnEnd, BeforeAttackDamageIsApplied,
                               AfterAttackDamageIsApplied, BeforeSkillDamageIsApplied, AfterSkillDamageIsApplied,
                               ApplyOnLoadout)

    /// The flag a binary effect switches; the taunting flags change nothing in battle.
    enum class TargetBinary : std::int32_t { CanAttack, CanUseSkill, TauntingAttack, TauntingSkill };
    BOOST_DESCRIBE_NESTED_ENUM(TargetBinary, CanAttack, CanUseSkill, TauntingAttack, TauntingSkill)

    /// The stat an attribute effect changes or a value reads.
    enum class TargetCharacterAttribute : std::int32_t {
        CurrentHP,
        MaxHP,
        Attack,
        Defense,
        CountdownTimer,
        Resist_Red,
        Resist_Blue,
        Resist_Green,
        Resist_Purple,
        Resist_Yellow,
        Bonus_VS_Red,
        Bonus_VS_Blue,
        Bonus_VS_Green,
        Bonus_VS_Purple,
        Bonus_VS_Yellow,
        Affinity
    };
    BOOST_DESCRIBE_NESTED_ENUM(TargetCharacterAttribute, CurrentHP, MaxHP, Attack, Defense, CountdownTimer, Resist_Red,
                               Resist_Blue, Resist_Green, Resist_Purple, Resist_Yellow, Bonus_VS_Red, Bonus_VS_Blue,
                               Bonus_VS_Green, Bonus_VS_Purple, Bonus_VS_Yellow, Affinity)

    /// Battle values read in place of a stat.
    enum class TargetNonCharacterAttribute : std::int32_t { LastKnownDamage, LastKnownHeal };
    BOOST_DESCRIBE_NESTED_ENUM(TargetNonCharacterAttribute, LastKnownDamage, LastKnownHeal)

    /// Direction of an attribute effect. SetTo heals by the value, as Increase does.
    enum class AttributeChangeType : std::int32_t { Increase, Decrease, SetTo };
    BOOST_DESCRIBE_NESTED_ENUM(AttributeChangeType, Increase, Decrease, SetTo)

    /// How an instruction overrides an attribute effect's value; the two random kinds carry no
    /// range and change nothing.
    enum class StatusModifierType : std::int32_t {
        FlatOverrideValue,
        PercentageMultiplier,
        RandomgFlatOverrideValueRange,
        RandomPercentageMultiplierRange
    };
    BOOST_DESCRIBE_NESTED_ENUM(StatusModifierType, FlatOverrideValue, PercentageMultiplier,
                               RandomgFlatOverrideValueRange, RandomPercentageMultiplierRange)

    /// Where a value comes from.
    enum class StatusValueSource : std::int32_t {
        Caster,
        Target,
        NonCharacterValue,
        OverrideValue_Numerical,
        OverrideValue_Element
    };
    BOOST_DESCRIBE_NESTED_ENUM(StatusValueSource, Caster, Target, NonCharacterValue, OverrideValue_Numerical,
                               OverrideValue_Element)
};
