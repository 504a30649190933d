/*
 * Keeps the list of current targets and answers which unit an attack or skill should hit. Three
 * pieces of state work together: the list, the enemy locked by the player, and the acting unit
 * after a friendly choice. Setters append to the list while readers take its front, so a fresh
 * choice has to be preceded by Clear, as the Force methods do. The optimal choice depends on whose
 * turn it is and, for hostile picks without a usable lock, scores each living opponent with the
 * attack evaluator.
 */
#include "game/battle/units/targeting_handler.h"

#include "engine/scene/world.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn_manager.h"
#include "game/battle/sides/party_display.h"
#include "game/battle/sides/party_manager.h"
#include "game/battle/units/attack_manager.h"
#include "game/battle/units/character_instance.h"

#include <algorithm>
#include <climits>
#include <spdlog/spdlog.h>

namespace {

RPGGameManager& Manager()
{
    RPGGameManager* manager = RPGGameManager::Instance();
    if (!manager)
        throw engine::MissingObject("RPGGameManager");
    return *manager;
}

} // namespace

// The order is the rule: with a friendly choice on the healer and a lock on an enemy, the healer
// is returned, and after Clear the locked enemy is again.
CharacterInstance* TargetingHandler::playerTarget() const
{
    if (_friendlyChoice)
        return _friendlyChoice.Get();
    if (_explicitTarget)
        return _explicitTarget.Get();
    return enemyTarget();
}

CharacterInstance* TargetingHandler::enemyTarget() const
{
    return _targetCharacters.empty() ? nullptr : _targetCharacters.front().Get();
}

// Dropping the friendly choice here is what lets the lock count again for the next hostile choice.
void TargetingHandler::Clear()
{
    _targetCharacters.clear();
    _friendlyChoice.Reset();
}

void TargetingHandler::SetTargetCharacter(CharacterInstance* unit, bool showFX)
{
    // A null unit leaves the current targets untouched, so a random draw that yields nobody
    // changes nothing.
    if (!unit)
        return;
    Manager().UntargetAlliesOf(unit);
    _targetCharacters.emplace_back(unit);
    if (showFX)
        spdlog::debug("[ShowLockon UI]");
}

void TargetingHandler::SetTargetCharacters(const std::vector<CharacterInstance*>& units)
{
    for (CharacterInstance* unit : units)
        SetTargetCharacter(unit, false);
}

void TargetingHandler::SetTargetParty(PartyManager& party)
{
    // Pointers are gathered first, so the display's own list is not being walked while targets
    // change.
    std::vector<CharacterInstance*> units;
    for (const auto& unit : party.partyDisplay->allInstances())
        units.push_back(unit.Get());
    SetTargetCharacters(units);
}

void TargetingHandler::SetTargetParty_PlayerParty()
{
    SetTargetParty(Manager().playerParty());
}

void TargetingHandler::SetTargetParty_EnemyParty()
{
    SetTargetParty(Manager().enemyParty());
}

void TargetingHandler::SetExplicitTargetCharacter(CharacterInstance* unit)
{
    // Drops any friendly choice, which would otherwise outrank the new lock in playerTarget.
    Clear();
    _targetCharacters.emplace_back(unit);
    _explicitTarget = unit;
}

void TargetingHandler::SetTarget_Random_OfParty(PartyManager& party)
{
    SetTargetCharacter(party.partyDisplay->randomLivingInstance(), false);
}

void TargetingHandler::SetTarget_Random_EnemyCharacter()
{
    SetTarget_Random_OfParty(Manager().enemyParty());
}

void TargetingHandler::SetTarget_Random_PlayerCharacter()
{
    SetTarget_Random_OfParty(Manager().playerParty());
}

void TargetingHandler::SetTarget_Random_OpposingCharacter(CharacterInstance* unit)
{
    SetTarget_Random_OfParty(Manager().GetOpposingParty(unit));
}

void TargetingHandler::SetTarget_RandomCharacter_Contextual(CharacterInstance* unit, bool isHostile)
{
    SetTarget_Random_OfParty(isHostile ? Manager().GetOpposingParty(unit) : Manager().GetAlliedParty(unit));
}

void TargetingHandler::ForceRandomizeTarget(CharacterInstance* caster, bool isHostile)
{
    // Without this the new pick would be appended behind older targets, and enemyTarget would
    // still return the old front.
    Clear();
    SetTarget_RandomCharacter_Contextual(caster, isHostile);
}

// The turn decides which rules apply, not the side of the caster.
void TargetingHandler::ForceOptimalTarget(CharacterInstance* caster, bool isHostile)
{
    Clear();
    if (Manager().TurnManager().isCurrentTurn_Player())
        SetTarget_Optimized_Contextual_AsPlayer(caster, isHostile);
    else
        SetTarget_Optimized_Contextual_AsEnemy(caster, isHostile);
}

void TargetingHandler::SetTarget_Optimized_Contextual_AsPlayer(CharacterInstance* unit, bool isHostile)
{
    RPGGameManager& manager = Manager();
    CharacterInstance* locked = _explicitTarget.Get();
    // A lock counts while its unit is alive and still belongs to the enemy party.
    const bool lockOnEnemy = locked && locked->isAlive() && manager.enemyParty().partyDisplay->Contains(locked);
    // The enemy the player tapped wins for hostile choices only.
    if (isHostile && lockOnEnemy)
        return;
    if (!isHostile) {
        // A friendly choice lands on the acting unit itself. The tapped enemy stays the explicit
        // target for the next hostile choice, but the player-side target is the acting unit until
        // the list is next cleared.
        const auto own = manager.GetAlliedParty(unit).partyDisplay->livingInstances();
        if (std::ranges::find(own, unit) != own.end()) {
            spdlog::warn("SetOptimalTarget Unecessary, an explicit target is already defined");
            // Has to come before the two assignments, because Clear empties the list and resets
            // the friendly choice.
            Clear();
            _targetCharacters.emplace_back(unit);
            _friendlyChoice = unit;
            return;
        }
    }
    // A lock on a dead or departed unit would still be returned by playerTarget ahead of the unit
    // chosen next.
    if (!lockOnEnemy)
        _explicitTarget.Reset();
    SetTarget_Optimized_Contextual_AsEnemy(unit, isHostile);
}

// Friendly choices take a random living ally; hostile ones take the opponent with the highest
// attack value, with ties broken at random.
void TargetingHandler::SetTarget_Optimized_Contextual_AsEnemy(CharacterInstance* unit, bool isHostile)
{
    Clear();
    RPGGameManager& manager = Manager();
    if (!isHostile) {
        SetTarget_Random_OfParty(manager.GetAlliedParty(unit));
        return;
    }
    AttackEvaluator evaluator;
    evaluator.SetAttacker(unit);
    std::vector<CharacterInstance*> best;
    // Starts at the lowest value, so the first candidate enters the list whatever its score.
    long long bestValue = LLONG_MIN;
    for (CharacterInstance* candidate : manager.GetOpposingParty(unit).partyDisplay->livingInstances()) {
        evaluator.SetTarget(candidate);
        const long long value = evaluator.GetAttackValue()->_value;
        // A better score empties the list, and the equality test below then adds the candidate
        // itself. Scores 5, 8, 8 leave the second and third units in the draw.
        if (value > bestValue) {
            best.clear();
            bestValue = value;
        }
        if (value == bestValue)
            best.push_back(candidate);
    }
    // With no living opponent the list stays empty, and drawing an index from it would be invalid.
    if (best.empty())
        return;
    SetTargetCharacter(best[static_cast<std::size_t>(engine::Rng().Range(0, static_cast<int>(best.size())))], false);
}

// Allies are valid for friendly actions and everyone else for hostile ones; whether the target is
// alive is not considered.
bool TargetingHandler::IsTargetValid(CharacterInstance* caster, CharacterInstance* target, bool isHostile) const
{
    return Manager().AreTwoCharacterAllies(caster, target) ? !isHostile : isHostile;
}

void TargetingHandler::VerifyTarget(CharacterInstance* caster, bool isHostile)
{
    const bool casterIsPlayer = Manager().playerParty().partyDisplay->Contains(caster);
    CharacterInstance* current = casterIsPlayer ? playerTarget() : enemyTarget();
    // A hostile choice that keeps the lock leaves the list empty, so the choice is made once more
    // here and ends on the same lock. This cannot loop, since ForceOptimalTarget does not call
    // back.
    if (_targetCharacters.empty() || !current || !IsTargetValid(caster, current, isHostile)) {
        Clear();
        ForceOptimalTarget(caster, isHostile);
    }
}

void TargetingHandler::ValidateTargets()
{
    if (_explicitTarget && !_explicitTarget->isAlive())
        _explicitTarget.Reset();

    // The null test comes first because an entry may no longer refer to a unit.
    std::erase_if(_targetCharacters, [](const auto& unit) { return unit && !unit->isAlive(); });
}

void TargetingHandler::CheckTargetCondition()
{
    // Walks a copy because entries are erased from the real list inside the loop.
    const auto copy = _targetCharacters;
    for (const auto& entry : copy) {
        if (entry && !entry->isAlive())
            continue;
        if (entry)
            entry->OnCharacterUnatargeted();
        // Looked up anew after the callback, so an entry that has already left the list is passed
        // over.
        const auto it = std::ranges::find(_targetCharacters, entry);
        if (it != _targetCharacters.end())
            _targetCharacters.erase(it);
    }
}
