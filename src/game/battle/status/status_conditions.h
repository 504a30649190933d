#pragma once

#include "game/battle/conditional_statement.h"
#include "game/battle/status_values.h"

#include <string>
#include <variant>

class CharacterInstance;
class PartyManager;
class SkillObject;
class StatusConditionalObject;

/// Evaluation of the authored conditions and values against the live battle. Values read the
/// battle manager's units, parties and damage records; a value that cannot be read is empty, and
/// any comparison with an empty value or one of the wrong type fails.
namespace StatusConditions {

using ElementType = CharacterElement::ElementType;
/// What a conditional value gives: nothing, a number, an element, a boolean, a skill definition
/// or a string.
using Value = std::variant<std::monostate, float, ElementType, bool, const SkillObject*, std::string>;

/// The value of an attribute effect for `caster` and `target`: the flat override as stored, or a
/// stat or the last attack's damage times the modifier, truncated toward zero.
float StatusActiveValue(const StatusValues& values, const CharacterInstance* caster, const CharacterInstance* target);
/// The side `unit` fights against; a unit of neither side (the support ally) fights the enemies.
PartyManager& OpposingParty(const CharacterInstance* unit);

bool Compare(ConditionalEvaluator evaluator, float a, float b);

Value ValueOf(const ConditionalValue_Player& value, const CharacterInstance* caster, const CharacterInstance* target);
Value ValueOf(const ConditionalValue_Party& value, const CharacterInstance* caster);
Value ValueOf(const ConditionalValue_Override& value);
/// Whether the last hit of the value's kind matches, seen from `affected`; false (logged) when no
/// hit has been recorded.
bool ValueOf(const ConditionalValue_LastDamageInstance& value, const CharacterInstance* affected);
bool ValueOf(const ConditionalValue_EffectOfTag& value, const CharacterInstance* caster,
             const CharacterInstance* target);

bool IsValid(const ConditionalStatement_Player& statement, const CharacterInstance* caster,
             const CharacterInstance* target);
bool IsValid(const ConditionalStatement_Party& statement, const CharacterInstance* caster);
/// The override, or the number of spawned board tiles of the value's type.
int ValueOf(const ConditionalValue_Board& value);
bool IsValid(const ConditionalStatement_Board& statement);
bool IsValid(const ConditionalStatement_LastDamageInstance& statement, const CharacterInstance* affected);

/// Application and attribute conditions: every player and party statement passes for `unit`
/// (the target) and `caster`. All statements are evaluated; a missing object passes every unit.
bool IsValidTargetForEffectApplication(const StatusConditionalObject* conditions, const CharacterInstance* unit,
                                       const CharacterInstance* caster);
/// Activation conditions at the attack-damage stages: every last-attack statement passes for the
/// effect's host; all are evaluated, and an empty list passes.
bool LastAttackConditionsHold(const StatusConditionalObject& conditions, const CharacterInstance* host);
/// The full check of all seven lists in order, stopping at the first failure; the player and tag
/// values take `caster` and `target`, the last-damage values `target` as the affected unit.
bool IsConditionValid(const StatusConditionalObject& conditions, const CharacterInstance* caster,
                      const CharacterInstance* target);

/// One-line summaries of authored statements and values, for the definition editor: a
/// comparison reads value A, the evaluator in brackets, then value B.
std::string DebugString(const ConditionalValue_Player& value);
std::string DebugString(const ConditionalValue_Party& value);
std::string DebugString(const ConditionalValue_Board& value);
std::string DebugString(const ConditionalValue_LastDamageInstance& value);
std::string DebugString(const ConditionalValue_EffectOfTag& value);
std::string DebugString(const ConditionalStatement_Player& statement);
std::string DebugString(const ConditionalStatement_Party& statement);
std::string DebugString(const ConditionalStatement_Board& statement);
std::string DebugString(const ConditionalStatement_LastDamageInstance& statement);
std::string DebugString(const ConditionalStatement_EffectOfTag& statement);

} // namespace StatusConditions
