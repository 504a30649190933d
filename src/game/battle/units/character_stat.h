#pragma once

#include "game/data/definitions/character_object.h"
#include "game/data/definitions/party_object.h"

/// One combat value of a battle unit. The status effects write `currentEffectValue`; what reads it
/// depends on the stat (see CharacterInstanceStats).
struct CharacterStat {
    int baseVal = 0;
    int currentVal = 0;
    int currentMaxVal = 0;
    int minimumVal = 0;
    float currentVal_F = 0;
    int currentLevel = 0;
    float valModifier = 0;
    int currentEffectValue = 0;

    int currentVal_WithEffects() const { return currentVal + currentEffectValue; }
};

/// A stat that grows on the definition's curve. Its base is recomputed from the curve and the slot
/// on every read; constructing one starts current and maximum at that base.
struct CharacterStat_Curve : CharacterStat {
    /// The definition's curve; it outlives the battle.
    const CharacterStatCurve* curve = nullptr;
    const PartySlotCharacter* record = nullptr;
    int additionaValue = 0;
    float modMultipler = 1;

    CharacterStat_Curve() = default;
    CharacterStat_Curve(const CharacterStatCurve& curveTemplate, const PartySlotCharacter* characterRecord,
                        int additionalValue, float modMultiplier)
        : curve(&curveTemplate), record(characterRecord), additionaValue(additionalValue), modMultipler(modMultiplier)
    {
        valModifier = curveTemplate.valModifier;
        currentMaxVal = currentVal = baseVal = CurveBase();
    }

    /// 0 without a curve or a slot; otherwise the curve's value at the slot's level, tier and awaken
    /// count, scaled by valModifier × modMultipler, plus `additionaValue`.
    int CurveBase() const
    {
        if (!curve || !record)
            return 0;
        return curve->PeekValue(record->level, record->Tier(), record->awaken, modMultipler) + additionaValue;
    }
};

/// A fraction (element modifier or defence): `currentVal_F` is the definition's value and the
/// integer value stays 0, so the effects alone make up `currentVal_WithEffects`, in hundredths.
struct CharacterStat_Modifier : CharacterStat {
    CharacterStat_Modifier() = default;
    explicit CharacterStat_Modifier(float fraction)
    {
        valModifier = fraction;
        currentVal_F = fraction;
    }
};
