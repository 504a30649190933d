#pragma once

#include "engine/assets/data_asset.h"
#include "game/battle/status_enums.h"
#include "game/data/definitions/character_element.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

class SkillObject;
namespace HalvernCore::Match {
class TileType;
}

// The authored tests that a status conditional object groups. Each statement compares two values
// with an evaluator, or reads one boolean value; the battle gives the values their units and
// evaluates them. These records hold what definitions author.

/// An authored constant of a chosen type.
struct ConditionalValue_Override {
    enum class ConditionalOverrideType : std::int32_t { Character_Element, Character_Skill, Number, Boolean, String };
    BOOST_DESCRIBE_NESTED_ENUM(ConditionalOverrideType, Character_Element, Character_Skill, Number, Boolean, String)

    ConditionalOverrideType conditionalOverrideType = ConditionalOverrideType::Number;
    CharacterElement::ElementType _elementCondition = CharacterElement::ElementType::Red;
    engine::assets::DefinitionRef<SkillObject> _skillObjectCondition;
    std::int32_t _numericalCondition = 0;
    bool _booleanCondition = false;
    std::string _stringCondition;

    BOOST_DESCRIBE_CLASS(ConditionalValue_Override, (),
                         (conditionalOverrideType, _elementCondition, _skillObjectCondition, _numericalCondition,
                          _booleanCondition, _stringCondition),
                         (), ())
};

/// A stat or the element of the caster or target, a battle value, or an override.
struct ConditionalValue_Player {
    StatusEnums::StatusValueSource attributeOrigin = StatusEnums::StatusValueSource::Caster;
    StatusEnums::TargetCharacterAttribute attributeToGet = StatusEnums::TargetCharacterAttribute::CurrentHP;
    StatusEnums::TargetNonCharacterAttribute noncharacterValueToGet =
        StatusEnums::TargetNonCharacterAttribute::LastKnownDamage;
    float _modifierValue = 1;
    float _overrideFloatValue = 0;
    CharacterElement::ElementType _overrideElementValue = CharacterElement::ElementType::Red;

    /// Anything but the element compares as a number.
    bool isAttributeToGet_Numerical() const
    {
        return attributeToGet != StatusEnums::TargetCharacterAttribute::Affinity;
    }

    BOOST_DESCRIBE_CLASS(ConditionalValue_Player, (),
                         (attributeOrigin, attributeToGet, noncharacterValueToGet, _modifierValue, _overrideFloatValue,
                          _overrideElementValue),
                         (), ())
};

/// A count of units of the caster's own or opposing party, or an override.
struct ConditionalValue_Party {
    enum class PartyAlignment : std::int32_t { Friendly, Enemy };
    BOOST_DESCRIBE_NESTED_ENUM(PartyAlignment, Friendly, Enemy)
    enum class PartyConditionalProperty : std::int32_t {
        CharactersOfElement,
        LivingCharacters,
        DeadCharacters,
        OverrideValue
    };
    BOOST_DESCRIBE_NESTED_ENUM(PartyConditionalProperty, CharactersOfElement, LivingCharacters, DeadCharacters,
                               OverrideValue)

    PartyAlignment _alignment = PartyAlignment::Friendly;
    PartyConditionalProperty partyConditionalProperty = PartyConditionalProperty::CharactersOfElement;
    CharacterElement::ElementType _partyElement = CharacterElement::ElementType::Red;
    ConditionalValue_Override overrideValue;

    bool isUsingOverride() const { return partyConditionalProperty == PartyConditionalProperty::OverrideValue; }

    BOOST_DESCRIBE_CLASS(ConditionalValue_Party, (),
                         (_alignment, partyConditionalProperty, _partyElement, overrideValue), (), ())
};

/// A count of the board's spawned tiles of one type, or an override.
struct ConditionalValue_Board {
    enum class ConditionalValue_Board_ValueSource : std::int32_t { OnBoard, Override };
    BOOST_DESCRIBE_NESTED_ENUM(ConditionalValue_Board_ValueSource, OnBoard, Override)

    /// Without one, the board count is that of the tiles that have no type.
    engine::assets::DefinitionRef<HalvernCore::Match::TileType> tileType;
    ConditionalValue_Board_ValueSource valueSource = ConditionalValue_Board_ValueSource::OnBoard;
    std::int32_t overrideValue = 0;

    bool isUsingOverride() const { return valueSource == ConditionalValue_Board_ValueSource::Override; }
    bool isUsingBoardCount() const { return valueSource == ConditionalValue_Board_ValueSource::OnBoard; }

    BOOST_DESCRIBE_CLASS(ConditionalValue_Board, (), (tileType, valueSource, overrideValue), (), ())
};

/// Gives nothing; its statement always passes.
struct ConditionalValue_GameState {
    enum class GameStateConditionalProperty : std::int32_t { GameMode, Override };
    BOOST_DESCRIBE_NESTED_ENUM(GameStateConditionalProperty, GameMode, Override)

    GameStateConditionalProperty _conditionalProperty = GameStateConditionalProperty::GameMode;

    BOOST_DESCRIBE_CLASS(ConditionalValue_GameState, (), (_conditionalProperty), (), ())
};

/// Whether the last hit was lethal, or who took part in it relative to the effect's host.
struct ConditionalValue_LastDamageInstance {
    enum class ValueSource : std::int32_t { Actor, Damage };
    BOOST_DESCRIBE_NESTED_ENUM(ValueSource, Actor, Damage)
    enum class DamageType : std::int32_t { Attack, SkillEffect };
    BOOST_DESCRIBE_NESTED_ENUM(DamageType, Attack, SkillEffect)
    enum class DamageToEvaluate : std::int32_t { Lethal, Nonlethal };
    BOOST_DESCRIBE_NESTED_ENUM(DamageToEvaluate, Lethal, Nonlethal)
    enum class ActorToEvaluate : std::int32_t { Attacker, Defender };
    BOOST_DESCRIBE_NESTED_ENUM(ActorToEvaluate, Attacker, Defender)
    /// How one unit of a hit stands to another.
    enum class DamageContext : std::int32_t { FriendOfButIsNot, Self, EnemyOf, Invalid };
    BOOST_DESCRIBE_NESTED_ENUM(DamageContext, FriendOfButIsNot, Self, EnemyOf, Invalid)

    ValueSource _valueSource = ValueSource::Actor;
    DamageType _damageType = DamageType::Attack;
    DamageToEvaluate _damageInEvent = DamageToEvaluate::Lethal;
    ActorToEvaluate _actorInEvent = ActorToEvaluate::Attacker;
    DamageContext _relationshipWithAffected = DamageContext::FriendOfButIsNot;

    bool isValue_ActorBased() const { return _valueSource == ValueSource::Actor; }
    bool isValue_DamageBased() const { return _valueSource == ValueSource::Damage; }

    BOOST_DESCRIBE_CLASS(ConditionalValue_LastDamageInstance, (),
                         (_valueSource, _damageType, _damageInEvent, _actorInEvent, _relationshipWithAffected), (), ())
};

/// Whether the caster or target carries an effect with any of the tags.
struct ConditionalValue_EffectOfTag {
    std::vector<std::string> tagsToCheck;
    StatusEnums::StatusValueSource attributeOrigin = StatusEnums::StatusValueSource::Caster;

    BOOST_DESCRIBE_CLASS(ConditionalValue_EffectOfTag, (), (tagsToCheck, attributeOrigin), (), ())
};

/// How a statement compares its first value with its second.
enum class ConditionalEvaluator : std::int32_t {
    EqualTo,
    NotEqualTo,
    LessThan,
    GreaterThan,
    LessThanOrEqualTo,
    GreaterThanOrEqualTo
};
BOOST_DESCRIBE_ENUM(ConditionalEvaluator, EqualTo, NotEqualTo, LessThan, GreaterThan, LessThanOrEqualTo,
                    GreaterThanOrEqualTo)

struct ConditionalStatement_Player {
    ConditionalValue_Player _playerValueA;
    ConditionalEvaluator _evaluator = ConditionalEvaluator::EqualTo;
    ConditionalValue_Player _playerValueB;

    /// Neither value asks for the element.
    bool areConditionsNumerical() const
    {
        return _playerValueA.isAttributeToGet_Numerical() && _playerValueB.isAttributeToGet_Numerical();
    }

    BOOST_DESCRIBE_CLASS(ConditionalStatement_Player, (), (_playerValueA, _evaluator, _playerValueB), (), ())
};

struct ConditionalStatement_Party {
    ConditionalValue_Party _partyVaue_1;
    ConditionalEvaluator _evaluator = ConditionalEvaluator::EqualTo;
    ConditionalValue_Party _partyVaue_2;

    BOOST_DESCRIBE_CLASS(ConditionalStatement_Party, (), (_partyVaue_1, _evaluator, _partyVaue_2), (), ())
};

struct ConditionalStatement_Board {
    ConditionalValue_Board _conditionalValueA;
    ConditionalEvaluator _evaluator = ConditionalEvaluator::EqualTo;
    ConditionalValue_Board _conditionalValueB;

    BOOST_DESCRIBE_CLASS(ConditionalStatement_Board, (), (_conditionalValueA, _evaluator, _conditionalValueB), (), ())
};

struct ConditionalStatement_GameState {
    ConditionalValue_GameState _val1;
    ConditionalEvaluator _evaluator = ConditionalEvaluator::EqualTo;
    ConditionalValue_GameState _val2;

    BOOST_DESCRIBE_CLASS(ConditionalStatement_GameState, (), (_val1, _evaluator, _val2), (), ())
};

struct ConditionalStatement_LastDamageInstance {
    ConditionalValue_LastDamageInstance _value;

    BOOST_DESCRIBE_CLASS(ConditionalStatement_LastDamageInstance, (), (_value), (), ())
};

struct ConditionalStatement_EffectOfTag {
    ConditionalValue_EffectOfTag _conditionalValue;

    BOOST_DESCRIBE_CLASS(ConditionalStatement_EffectOfTag, (), (_conditionalValue), (), ())
};
