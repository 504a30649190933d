#pragma once

#include "engine/scene/trackable.h"
#include "game/data/definitions/character_element.h"

class CharacterInstance;

/// One hit between two units; its total is computed when read.
class DamageInstance {
public:
    using ElementType = CharacterElement::ElementType;
    enum class DamageContext { FriendOfButIsNot = 0, Self = 1, EnemyOf = 2, Invalid = 3 };

    DamageInstance() = default;
    DamageInstance(CharacterInstance* attacker, CharacterInstance* defender);
    DamageInstance(CharacterInstance* attacker, CharacterInstance* defender, bool ignoreAffinity,
                   bool ignoreDefenderDefense, bool useMatchModifier);

    int damageValue = 0;
    bool isUsingDamageOverride = false;
    int damageValue_Override = 0;
    ElementType damageElement = ElementType::Generic;
    engine::Ref<CharacterInstance> attacker;
    engine::Ref<CharacterInstance> defender;
    bool ignoreAffinity = false;
    bool ignoreDefenderDefense = false;
    bool useMatchModifier = false;

    void UpdateValues(CharacterInstance* attacker, CharacterInstance* defender);
    void SetOverrideValue(int value);
    /// The hit's amount now: the base (offence or override) times the board multiplier on the
    /// player's turn when asked for, truncated toward zero.
    int totalDamage() const;
    bool isTotalDamageLethal() const;
    static bool isItPlayersTurn();
    /// How `unit` stands to the attacker: itself, an ally of it, or an enemy.
    DamageContext Get_DamageContext_OfAttacker_RelativeTo(const CharacterInstance* unit) const;
    /// The same against the attacker when `isAttacker`, else against the defender.
    DamageContext Get_DamageContext_OfTarget_RelativeTo(const CharacterInstance* unit, bool isAttacker) const;
    void Debug_IsTotalDamageLethal() const;
    /// Applies the hit to the defender.
    void ApplyDamage();
};
