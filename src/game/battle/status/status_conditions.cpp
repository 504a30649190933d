/*
 * Evaluates the authored conditions of status effects against the current battle and works out the
 * value an effect applies. ValueOf overloads reduce one side of a condition to a Value, a count or
 * a bool; IsValid overloads compare two sides or pass a single answer on. The list functions at
 * the end require every statement they look at to hold, so an empty list passes. An empty Value
 * stands for data that could not be read and makes its statement false under any evaluator.
 * Nothing is stored here: stats, parties, damage records and tiles are read at each call.
 * DebugString describes the same data as text.
 */
#include "game/battle/status/status_conditions.h"

#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/party_display.h"
#include "game/battle/sides/party_manager.h"
#include "game/battle/skill_object.h"
#include "game/battle/status/status_handler.h"
#include "game/battle/status_conditional_object.h"
#include "game/battle/units/character_instance.h"
#include "game/battle/units/damage_handler.h"
#include "game/board/match_canvas.h"
#include "game/data/definitions/tile_type.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cmath>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace StatusConditions {

using Attribute = StatusEnums::TargetCharacterAttribute;
using Source = StatusEnums::StatusValueSource;

namespace {

// Null when no manager exists. OpposingParty dereferences the result unchecked, while the other
// users in this file test it first.
RPGGameManager* Manager()
{
    return RPGGameManager::Instance();
}

/// The damage value of the last attack, 0 when none is recorded.
float LastAttackDamage()
{
    RPGGameManager* manager = Manager();
    // A missing manager or damage handler counts as no damage, so a value built on it becomes 0
    // instead of an empty Value.
    if (!manager || !manager->_damageHandler)
        return 0;
    const auto& last = manager->DamageHandler().lastKnownAttackDamageInstance();
    return last ? static_cast<float>(last->damageValue) : 0.0f;
}

// Used for log lines and editor text. A null skill prints "None", the same as an empty Value,
// although the two compare differently; the last branch is reached by strings alone.
std::string Text(const Value& value)
{
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "None";
            else if constexpr (std::is_same_v<T, float>)
                return fmt::format("{}", v);
            else if constexpr (std::is_same_v<T, ElementType>)
                return boost::describe::enum_to_string(v, "?");
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<T, const SkillObject*>)
                return v ? "Skill" : "None";
            else
                return v;
        },
        value);
}

template <class E> const char* Name(E value)
{
    return boost::describe::enum_to_string(value, "?");
}

/// A whole number for the party statement; nothing for any other value.
std::optional<int> WholeNumber(const Value& value)
{
    // 3.0 gives 3, while 3.5, an element, a boolean or an empty Value give nothing. NaN gives
    // nothing either, since it never equals itself.
    if (const float* number = std::get_if<float>(&value); number && std::trunc(*number) == *number)
        return static_cast<int>(*number);
    return std::nullopt;
}

} // namespace

float StatusActiveValue(const StatusValues& values, const CharacterInstance* caster, const CharacterInstance* target)
{
    // An override is returned as it stands, before any unit is looked at: no multiplier, no
    // truncation, and no need for a caster or target.
    if (values._useOverride)
        return values._overrideFlatValue;
    switch (values._valueSource) {
    case Source::Caster:
    case Source::Target: {
        const CharacterInstance* unit = values._valueSource == Source::Caster ? caster : target;
        if (!unit)
            return 0;
        // Cut toward zero, not rounded: a stat of 45 with a modifier of 0.5 is 22.5 and gives 22,
        // and -7.5 would give -7.
        return std::trunc(unit->stats().GetStatValue(values._characterValueToGet) * values._valueModifier);
    }
    case Source::NonCharacterValue:
        // The heal value reads the last damage as well: no heal record exists.
        return std::trunc(LastAttackDamage() * values._valueModifier);
    // The element and numerical override sources have no meaning for a status value and give 0.
    default:
        return 0;
    }
}

PartyManager& OpposingParty(const CharacterInstance* unit)
{
    // Needs a live manager; callers must have made sure of that. Membership is tested against the
    // enemy display alone, so a unit that is in neither party is treated as the player's and gets
    // the enemy party.
    RPGGameManager& manager = *Manager();
    if (manager.enemyParty().partyDisplay && manager.enemyParty().partyDisplay->Contains(unit))
        return manager.playerParty();
    return manager.enemyParty();
}

// Compares floats exactly, with no tolerance: 22.5 is not EqualTo 22. That matters for a stat
// multiplied by a fraction, where an ordering evaluator is the steadier choice.
bool Compare(ConditionalEvaluator evaluator, float a, float b)
{
    switch (evaluator) {
    case ConditionalEvaluator::EqualTo:
        return a == b;
    case ConditionalEvaluator::NotEqualTo:
        return a != b;
    case ConditionalEvaluator::LessThan:
        return a < b;
    case ConditionalEvaluator::GreaterThan:
        return a > b;
    case ConditionalEvaluator::LessThanOrEqualTo:
        return a <= b;
    case ConditionalEvaluator::GreaterThanOrEqualTo:
        return a >= b;
    }
    // Reached only by a number outside the enumerators, which then satisfies no comparison.
    return false;
}

Value ValueOf(const ConditionalValue_Player& value, const CharacterInstance* caster, const CharacterInstance* target)
{
    switch (value.attributeOrigin) {
    case Source::OverrideValue_Element:
        return value._overrideElementValue;
    case Source::OverrideValue_Numerical:
        return value._overrideFloatValue;
    case Source::NonCharacterValue:
        // Without a recorded attack this is 0, a real number, so a statement such as "less than
        // 10" holds before the first attack.
        return value._modifierValue * LastAttackDamage();
    case Source::Caster:
    case Source::Target: {
        const CharacterInstance* unit = value.attributeOrigin == Source::Caster ? caster : target;
        // An empty Value rather than 0, so that a missing unit fails the statement; as 0 it would
        // satisfy "less than 10".
        if (!unit)
            return std::monostate{};
        // The affinity is an element, not a number, so it is returned without the modifier and can
        // match only another element.
        if (value.attributeToGet == Attribute::Affinity)
            return unit->element();
        // Kept as a fraction, unlike StatusActiveValue: a stat of 45 with a modifier of 0.5 is
        // compared as 22.5.
        return unit->stats().GetStatValue(value.attributeToGet) * value._modifierValue;
    }
    }
    return std::monostate{};
}

Value ValueOf(const ConditionalValue_Override& value)
{
    using Type = ConditionalValue_Override::ConditionalOverrideType;
    switch (value.conditionalOverrideType) {
    case Type::Character_Element:
        return value._elementCondition;
    case Type::Character_Skill:
        // Skills are compared by pointer, so two are equal only when they are the same object.
        return value._skillObjectCondition.Get();
    case Type::Number:
        // Stored as float because that is the one numeric alternative of Value; the party
        // comparison looks for exactly that type.
        return static_cast<float>(value._numericalCondition);
    case Type::Boolean:
        return value._booleanCondition;
    case Type::String:
        return value._stringCondition;
    }
    return std::monostate{};
}

Value ValueOf(const ConditionalValue_Party& value, const CharacterInstance* caster)
{
    using Property = ConditionalValue_Party::PartyConditionalProperty;
    // Handled before the manager is fetched, so an override can be evaluated with no battle
    // running. DebugString relies on this.
    if (value.partyConditionalProperty == Property::OverrideValue)
        return ValueOf(value.overrideValue);
    RPGGameManager* manager = Manager();
    if (!manager || !caster)
        return std::monostate{};
    // Friendly and opposing are seen from the caster, whichever unit hosts the effect.
    PartyManager& party = value._alignment == ConditionalValue_Party::PartyAlignment::Friendly
                              ? manager->GetAlliedParty(caster)
                              : OpposingParty(caster);
    const PartyDisplay* display = party.partyDisplay.Get();
    if (!display)
        return std::monostate{};
    switch (value.partyConditionalProperty) {
    case Property::CharactersOfElement:
        // Counts living units only; a fallen character of the element is not included. With nobody
        // left the result is 0, which still compares as a number.
        return static_cast<float>(display->livingInstances_OfType(value._partyElement).size());
    case Property::LivingCharacters:
        return static_cast<float>(display->livingInstances().size());
    case Property::DeadCharacters:
        return static_cast<float>(display->deadInstances().size());
    default:
        return std::monostate{};
    }
}

bool ValueOf(const ConditionalValue_LastDamageInstance& value, const CharacterInstance* affected)
{
    using V = ConditionalValue_LastDamageInstance;
    RPGGameManager* manager = Manager();
    const std::optional<DamageInstance>* hit = nullptr;
    // `_damageType` of the value itself selects the record, not the list the statement is stored
    // in, so it must be set to match the event the author has in mind.
    if (manager && manager->_damageHandler)
        hit = value._damageType == V::DamageType::Attack ? &manager->DamageHandler().lastKnownAttackDamageInstance()
                                                         : &manager->DamageHandler().lastKnownSkillDamageInstance();
    // A record whose defender has been cleared is treated like no record at all. The statement is
    // then false whichever relation or lethality it asks for.
    if (!hit || !*hit || !(*hit)->defender) {
        spdlog::error("[No Damage Instance Recorded]");
        return false;
    }
    const DamageInstance& record = **hit;
    if (value._valueSource == V::ValueSource::Damage) {
        const bool lethal = record.isTotalDamageLethal();
        // Anything other than Lethal asks for the opposite: a hit that kills makes Lethal true and
        // the other choice false.
        return value._damageInEvent == V::DamageToEvaluate::Lethal ? lethal : !lethal;
    }
    const CharacterInstance* actor =
        value._actorInEvent == V::ActorToEvaluate::Attacker ? record.attacker.Get() : record.defender.Get();
    // Stays Invalid when the chosen actor or the affected unit is gone, so a statement asking for
    // Self, friend or enemy fails then.
    V::DamageContext relation = V::DamageContext::Invalid;
    if (actor && affected) {
        // Tested before the alliance so that FriendOfButIsNot never covers the unit itself. The
        // manager is known to exist here, because `hit` could not have been set without it.
        if (actor == affected)
            relation = V::DamageContext::Self;
        else if (manager->AreTwoCharacterAllies(actor, affected))
            relation = V::DamageContext::FriendOfButIsNot;
        else
            relation = V::DamageContext::EnemyOf;
    }
    return relation == value._relationshipWithAffected;
}

bool ValueOf(const ConditionalValue_EffectOfTag& value, const CharacterInstance* caster,
             const CharacterInstance* target)
{
    // An origin other than Caster or Target leaves no host, and the answer is false.
    const CharacterInstance* host = value.attributeOrigin == Source::Caster   ? caster
                                    : value.attributeOrigin == Source::Target ? target
                                                                              : nullptr;
    RPGGameManager* manager = Manager();
    if (!host || !manager || !manager->_statusHandler)
        return false;
    return manager->statusHandler().HasEffect_OnEntity_WithTags(host, value.tagsToCheck);
}

bool IsValid(const ConditionalStatement_Player& statement, const CharacterInstance* caster,
             const CharacterInstance* target)
{
    // Both sides are worked out before the kind of comparison is chosen, so the log line shows
    // them even when the statement fails.
    const Value a = ValueOf(statement._playerValueA, caster, target);
    const Value b = ValueOf(statement._playerValueB, caster, target);
    if (statement.areConditionsNumerical()) {
        spdlog::info("[StatusConditional_Player] [IsNumericalValid] {} {} {}", Text(a), Name(statement._evaluator),
                     Text(b));
        const float* x = std::get_if<float>(&a);
        const float* y = std::get_if<float>(&b);
        // Both sides must really hold numbers. If one unit is missing its side is empty and the
        // statement fails, even under NotEqualTo.
        return x && y && Compare(statement._evaluator, *x, *y);
    }
    bool result = false;
    const bool present = !std::holds_alternative<std::monostate>(a) && !std::holds_alternative<std::monostate>(b);
    // Only equality makes sense for elements. Two Values of different types count as unequal, so
    // an element set against a number fails EqualTo and passes NotEqualTo; ordering evaluators
    // leave the result false.
    if (present && statement._evaluator == ConditionalEvaluator::EqualTo)
        result = a == b;
    else if (present && statement._evaluator == ConditionalEvaluator::NotEqualTo)
        result = a != b;
    spdlog::info("[StatusConditional_Player] [IsNonNumericalValid] {} {} {}: {}", Text(a), Name(statement._evaluator),
                 Text(b), result ? "True" : "False");
    return result;
}

bool IsValid(const ConditionalStatement_Party& statement, const CharacterInstance* caster)
{
    const Value a = ValueOf(statement._partyVaue_1, caster);
    const Value b = ValueOf(statement._partyVaue_2, caster);
    spdlog::info("[StatusConditional_Party] {} {} {}", Text(a), Name(statement._evaluator), Text(b));
    const std::optional<int> x = WholeNumber(a);
    const std::optional<int> y = WholeNumber(b);
    // Party statements compare whole numbers only. Two living characters against an override of 2
    // pass EqualTo, while an override holding an element, skill, boolean or string fails under any
    // evaluator.
    return x && y && Compare(statement._evaluator, static_cast<float>(*x), static_cast<float>(*y));
}

int ValueOf(const ConditionalValue_Board& value)
{
    if (value.isUsingOverride())
        return value.overrideValue;
    // Without a tile viewer the count is 0, so a statement asking for fewer than some positive
    // number of tiles holds.
    const SpawnedTileViewer* viewer = SpawnedTileViewer::Instance();
    return viewer ? viewer->GetTilesOfType(value.tileType.Get()) : 0;
}

bool IsValid(const ConditionalStatement_Board& statement)
{
    return Compare(statement._evaluator, static_cast<float>(ValueOf(statement._conditionalValueA)),
                   static_cast<float>(ValueOf(statement._conditionalValueB)));
}

bool IsValid(const ConditionalStatement_LastDamageInstance& statement, const CharacterInstance* affected)
{
    return ValueOf(statement._value, affected);
}

// Looks only at the player and party lists; the board, damage and tag lists do not affect who may
// receive the effect. `unit` takes the target's place in the statements. Mind the argument order:
// unit first, then caster.
bool IsValidTargetForEffectApplication(const StatusConditionalObject* conditions, const CharacterInstance* unit,
                                       const CharacterInstance* caster)
{
    if (!conditions)
        return true;
    bool valid = true;
    for (const auto& statement : conditions->playerConditionals)
        valid = IsValid(statement, caster, unit) && valid;
    for (const auto& statement : conditions->partyConditionals)
        valid = IsValid(statement, caster) && valid;
    return valid;
}

// Reads the last attack list alone, with the host as the unit the relation is measured from. An
// empty list passes, so the effect then fires at each matching damage stage.
bool LastAttackConditionsHold(const StatusConditionalObject& conditions, const CharacterInstance* host)
{
    bool valid = true;
    for (const auto& statement : conditions.lastAttackDamageEventConditional)
        valid = IsValid(statement, host) && valid;
    return valid;
}

bool IsConditionValid(const StatusConditionalObject& conditions, const CharacterInstance* caster,
                      const CharacterInstance* target)
{
    auto all = [](const auto& list, auto&& test) { return std::ranges::all_of(list, test); };
    // The lists are checked in this order and the first failing statement ends the check, so later
    // statements are neither evaluated nor logged. Both damage lists measure relations from
    // `target`.
    return all(conditions.playerConditionals, [&](const auto& s) { return IsValid(s, caster, target); }) &&
           all(conditions.partyConditionals, [&](const auto& s) { return IsValid(s, caster); }) &&
           all(conditions.boardConditionals, [](const auto& s) { return IsValid(s); }) &&
           // Game-state statements always pass.
           all(conditions.lastAttackDamageEventConditional, [&](const auto& s) { return IsValid(s, target); }) &&
           all(conditions.lastSkillDamageEventConditional, [&](const auto& s) { return IsValid(s, target); }) &&
           all(conditions.effectsWithTagConditional,
               [&](const auto& s) { return ValueOf(s._conditionalValue, caster, target); });
}

// Summaries for the definition editor ------------------------------------------------------------

std::string DebugString(const ConditionalValue_Player& value)
{
    // Follows the cases of ValueOf, so the text names what would be evaluated. A caster value
    // reads like "[Caster][CurrentHP][x] [0.5]".
    switch (value.attributeOrigin) {
    case Source::OverrideValue_Element:
        return fmt::format("[{}]", Name(value._overrideElementValue));
    case Source::OverrideValue_Numerical:
        return fmt::format("[{}]", value._overrideFloatValue);
    case Source::NonCharacterValue:
        return fmt::format("[{}][x] [{}]", Name(value.noncharacterValueToGet), value._modifierValue);
    case Source::Caster:
    case Source::Target: {
        std::string text = fmt::format("[{}][{}]", Name(value.attributeOrigin), Name(value.attributeToGet));
        // The modifier is left out for the affinity because ValueOf ignores it there.
        if (value.attributeToGet != Attribute::Affinity)
            text += fmt::format("[x] [{}]", value._modifierValue);
        return text;
    }
    }
    return {};
}

std::string DebugString(const ConditionalValue_Party& value)
{
    using Property = ConditionalValue_Party::PartyConditionalProperty;
    // The override goes through ValueOf and Text, so a set skill shows only as "[Skill]", without
    // its name.
    if (value.isUsingOverride())
        return fmt::format("[{}] ", Text(ValueOf(value.overrideValue)));
    std::string text = fmt::format("[{}] [{}] ", Name(value._alignment), Name(value.partyConditionalProperty));
    if (value.partyConditionalProperty == Property::CharactersOfElement)
        text += fmt::format("[{}] ", Name(value._partyElement));
    return text;
}

std::string DebugString(const ConditionalValue_Board& value)
{
    if (value.isUsingOverride())
        return fmt::format("[{}]", value.overrideValue);
    // Distinguishes a reference that was never set, which gets the warning, from one that is set
    // but not yet resolved, which falls through to the id.
    if (value.tileType.Empty())
        return "[WARNING! THIS VALUE IS NULL!]";
    // The editor may summarise a value before its references are resolved: the id stands in.
    const HalvernCore::Match::TileType* tile = value.tileType.Get();
    return fmt::format("[Amount of {}][{}]", tile ? tile->TileName() : value.tileType.MasterId(),
                       Name(value.valueSource));
}

std::string DebugString(const ConditionalValue_LastDamageInstance& value)
{
    using V = ConditionalValue_LastDamageInstance;
    if (value._valueSource == V::ValueSource::Damage)
        return fmt::format("[Is] [Damage Value] [{}] ", Name(value._damageInEvent));
    std::string text = fmt::format("[Is] [{}] [{}] ", Name(value._actorInEvent), Name(value._relationshipWithAffected));
    // Self already names the affected unit, so "[Me]" is added for the other relations only, as in
    // "[Is] [Attacker] [EnemyOf] [Me]".
    if (value._relationshipWithAffected != V::DamageContext::Self)
        text += "[Me]";
    return text;
}

std::string DebugString(const ConditionalValue_EffectOfTag& value)
{
    // The tags follow without separators: tags a and b give "[a][b]" after the heading. With no
    // tags the heading stands alone.
    std::string text = "[Is There an Effect With the tags] ";
    for (const std::string& tag : value.tagsToCheck)
        text += fmt::format("[{}]", tag);
    return text;
}

std::string DebugString(const ConditionalStatement_Player& statement)
{
    return fmt::format("{} [{}] {}", DebugString(statement._playerValueA), Name(statement._evaluator),
                       DebugString(statement._playerValueB));
}

std::string DebugString(const ConditionalStatement_Party& statement)
{
    // Each party value ends in a space of its own, so two spaces stand before the evaluator here.
    return fmt::format("{} [{}] {}", DebugString(statement._partyVaue_1), Name(statement._evaluator),
                       DebugString(statement._partyVaue_2));
}

std::string DebugString(const ConditionalStatement_Board& statement)
{
    // Two overrides of 3 and 5 under LessThan read "[3] [LessThan] [5]".
    return fmt::format("{} [{}] {}", DebugString(statement._conditionalValueA), Name(statement._evaluator),
                       DebugString(statement._conditionalValueB));
}

std::string DebugString(const ConditionalStatement_LastDamageInstance& statement)
{
    return DebugString(statement._value);
}

std::string DebugString(const ConditionalStatement_EffectOfTag& statement)
{
    return DebugString(statement._conditionalValue);
}

} // namespace StatusConditions
