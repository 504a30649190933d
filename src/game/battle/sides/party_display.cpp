/*
 * Spawns and lists the units of a party, answers queries about them and passes battle
 * notifications on to them. `Initialize` either takes over units that already exist or makes one
 * for each filled slot through `NewDisplayInstance`, which leads to `Spawn`. The queries and
 * notifications then walk `_instances` in list order, skipping empty entries. The world variant
 * places units on the enemy side's spawn points, with `_spawnIndex` keeping points and slots
 * aligned; the player variant drives a life slider, and the enemy variant queues its living units
 * for evaluation.
 */
#include "game/battle/sides/party_display.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/units/character_instance.h"

#include <algorithm>
#include <spdlog/spdlog.h>

bool PartyDisplay::Contains(const CharacterInstance* ci) const
{
    // The null test comes first, so null is never reported as contained, whatever empty entries
    // the list holds.
    return ci && std::ranges::any_of(_instances, [ci](const auto& unit) { return unit.Same(ci); });
}

// Builds a new list of the non-empty entries that `keep` accepts, so callers may change the party
// while they walk the result.
template <class Keep> std::vector<CharacterInstance*> PartyDisplay::Where(Keep keep) const
{
    std::vector<CharacterInstance*> out;
    for (const auto& unit : _instances)
        if (unit && keep(*unit))
            out.push_back(unit.Get());
    return out;
}

// Walks `_instances` itself, not a copy: `visit` must not add or remove entries, or the loop's
// iterators become invalid.
template <class Visit> void PartyDisplay::ForEachUnit(Visit visit) const
{
    for (const auto& unit : _instances)
        if (unit)
            visit(*unit);
}

std::vector<CharacterInstance*> PartyDisplay::livingInstances() const
{
    return Where([](const CharacterInstance& unit) { return unit.isAlive(); });
}

std::vector<CharacterInstance*> PartyDisplay::deadInstances() const
{
    return Where([](const CharacterInstance& unit) { return !unit.isAlive(); });
}

std::vector<CharacterInstance*> PartyDisplay::livingInstances_OfType(ElementType element) const
{
    return Where([element](const CharacterInstance& unit) { return unit.isAlive() && unit.element() == element; });
}

namespace {
// A uniform choice needs at least one unit, hence the early null; the size as the limit relies on
// `Range` excluding it.
CharacterInstance* Pick(const std::vector<CharacterInstance*>& units)
{
    if (units.empty())
        return nullptr;
    return units[static_cast<std::size_t>(engine::Rng().Range(0, static_cast<int>(units.size())))];
}
} // namespace

// Draws from living and fallen units alike, unlike the two methods that follow.
CharacterInstance* PartyDisplay::randomInstance() const
{
    return Pick(Where([](const CharacterInstance&) { return true; }));
}

CharacterInstance* PartyDisplay::randomLivingInstance() const
{
    return Pick(livingInstances());
}

CharacterInstance* PartyDisplay::randomDeadInstance() const
{
    return Pick(deadInstances());
}

int PartyDisplay::indexOfInstance(const CharacterInstance* ci) const
{
    for (std::size_t i = 0; i < _instances.size(); ++i)
        if (_instances[i].Same(ci))
            return static_cast<int>(i);
    return -1;
}

bool PartyDisplay::isPartyAlive() const
{
    return std::ranges::any_of(_instances, [](const auto& unit) { return unit && unit->isAlive(); });
}

// Counts matches between units and tags, not units: a unit carrying two of the three tags asked
// for adds 2, and a tag listed twice in `tags` counts twice. Fallen units are included.
int PartyDisplay::CharactersWithTags_Count(const std::vector<CharacterTags::CharacterTag>& tags) const
{
    int count = 0;
    for (const auto& unit : _instances) {
        const CharacterObject* object = unit ? unit->characterObject() : nullptr;
        if (!object)
            continue;
        const auto& carried = object->character.tags.tagData;
        for (const auto tag : tags)
            if (std::ranges::find(carried, tag) != carried.end())
                ++count;
    }
    return count;
}

void PartyDisplay::OnTakeDamage(int damage)
{
    spdlog::info("[PartyDisplay] OnTakeDamage {}", damage);
}

// Takes over units made elsewhere. The units listed before are dropped from the list without being
// destroyed, but a later `Clear` destroys the nodes of the ones taken over here.
void PartyDisplay::Initialize(const std::vector<CharacterInstance*>& characterInstances)
{
    _instances.assign(characterInstances.begin(), characterInstances.end());
}

void PartyDisplay::Initialize(const SlotArray<const PartySlotCharacter*>& characterData,
                              const SlotArray<int>& additionalAttackArray, const SlotArray<int>& additionalHpArray,
                              const SlotArray<PartyObjectCharacterCombatStatsModMultiplier>& combatStatsModifiers)
{
    _spawnIndex = 0;
    Clear();
    for (std::size_t i = 0; i < characterData.size(); ++i) {
        if (!characterData[i]) {
            // `PartyDisplay_World::NewDisplayInstance` advances the index for the slots it is
            // called for, so an empty slot has to be counted here. For [A, empty, C], A takes
            // point 0, the gap moves the index from 1 to 2, and C takes point 2.
            ++_spawnIndex;
            continue;
        }
        CharacterInstance* unit = NewDisplayInstance(characterData[i], additionalAttackArray[i], additionalHpArray[i],
                                                     combatStatsModifiers[i]);
        // A failed unit is left out and the remaining slots go on, so a position in `_instances`
        // need not equal the slot number.
        if (!unit)
            continue;
        // Listed before the manager is told, so code reacting to the spawn already finds the unit
        // in this display.
        _instances.emplace_back(unit);
        if (RPGGameManager* manager = RPGGameManager::Instance())
            manager->OnCharacterSpawned(unit);
    }
}

CharacterInstance* PartyDisplay::Spawn(engine::Node* parent, const PartySlotCharacter& characterData,
                                       int additionalAttack, int additionalHp,
                                       const PartyObjectCharacterCombatStatsModMultiplier& combatStatsModifier)
{
    // Tested before instantiating, so a missing template ends in a logged error and a null result.
    if (!engine::World::HasTemplate(prefabCharDisplay)) {
        spdlog::error("[PartyDisplay] No unit template \"{}\"", prefabCharDisplay);
        return nullptr;
    }
    // Without a parent the unit goes under the display's own node.
    engine::Node& node = engine::World::Current().Instantiate(prefabCharDisplay, parent ? parent : &Node());
    auto* unit = node.Get<CharacterInstance>();
    if (!unit) {
        spdlog::error("No Character Instance component found");
        return nullptr;
    }
    // The unit receives the address of the slot record, so the record has to stay alive for as
    // long as the unit reads it.
    unit->Initialize(&characterData, additionalAttack, additionalHp, combatStatsModifier);
    return unit;
}

CharacterInstance*
PartyDisplay::NewDisplayInstance(const PartySlotCharacter* characterData, int additionalAttack, int additionalHp,
                                 const PartyObjectCharacterCombatStatsModMultiplier& combatStatsModifier)
{
    if (!characterData)
        return nullptr;
    return Spawn(_instanceParent.Get(), *characterData, additionalAttack, additionalHp, combatStatsModifier);
}

void PartyDisplay::OnPartyManaUpdate(int currentVal)
{
    ForEachUnit([currentVal](CharacterInstance& unit) { unit.OnPartyManaUpdate(currentVal); });
}

void PartyDisplay::OnTurnEnd()
{
    ForEachUnit([](CharacterInstance& unit) { unit.OnTurnElapsed(); });
}

void PartyDisplay::OnTurnStarted()
{
    ForEachUnit([](CharacterInstance& unit) { unit.OnTurnStarted(); });
}

void PartyDisplay::OnManaUpdate(int currentVal)
{
    ForEachUnit([currentVal](CharacterInstance& unit) { unit.OnManaUpdate(currentVal); });
}

// Works in two passes: every unit of the element handles `OnCharacterMatched` before any unit gets
// `OnMatch`, which goes to all units whatever their element.
void PartyDisplay::OnMatchOfType(ElementType type, int matchCount)
{
    // The units of the element decide themselves whether a match counts (a fallen one does not).
    ForEachUnit([type, matchCount](CharacterInstance& unit) {
        if (unit.element() == type)
            unit.OnCharacterMatched(matchCount);
    });
    ForEachUnit([](CharacterInstance& unit) { unit.OnMatch(); });
}

void PartyDisplay::ResolveValidTargetSkill()
{
    ForEachUnit([](CharacterInstance& unit) { unit.OnTargetedSkillResolve(); });
}

// Destroys the nodes while the list can still reach them, then empties it. Calling it on an empty
// display does nothing.
void PartyDisplay::Clear()
{
    ForEachUnit([](CharacterInstance& unit) { unit.Node().Destroy(); });
    _instances.clear();
}

void PartyDisplay_World::Initialize(const SlotArray<const PartySlotCharacter*>& characterData,
                                    const SlotArray<int>& additionalAttackArray,
                                    const SlotArray<int>& additionalHpArray,
                                    const SlotArray<PartyObjectCharacterCombatStatsModMultiplier>& combatStatsModifiers)
{
    // The points must be in place before the base `Initialize` runs, because that is when units
    // are spawned on them. Without a battle, an enemy manager or points from its views, the
    // locations set earlier stay in use.
    if (const RPGGameManager* battle = RPGGameManager::Instance(); battle && battle->_enemyEntityManager)
        if (auto points = battle->enemyEntityManager().views().SpawnPoints())
            _spawnLocations = std::move(*points);
    PartyDisplay::Initialize(characterData, additionalAttackArray, additionalHpArray, combatStatsModifiers);
    // Rewinds the index, so a unit made singly afterwards starts again from the first point.
    _spawnIndex = 0;
}

CharacterInstance*
PartyDisplay_World::NewDisplayInstance(const PartySlotCharacter* characterData, int additionalAttack, int additionalHp,
                                       const PartyObjectCharacterCombatStatsModMultiplier& combatStatsModifier)
{
    // Advances before the null test, so a call without a character still uses up its point.
    const auto slot = static_cast<std::size_t>(_spawnIndex++);
    // Past the last location `_instanceParent` keeps its value: with two locations and three
    // filled slots, the third unit shares the second one's point.
    if (slot < _spawnLocations.size())
        _instanceParent = _spawnLocations[slot];
    if (!characterData)
        return nullptr;
    CharacterInstance* unit =
        Spawn(_instanceParent.Get(), *characterData, additionalAttack, additionalHp, combatStatsModifier);
    // Puts the unit exactly on its parent point, overriding any offset it was spawned with.
    if (unit)
        unit->Node().SetLocalPosition({0, 0, 0});
    return unit;
}

void PlayerPartyDisplay::Initialize(const SlotArray<const PartySlotCharacter*>& characterData,
                                    const SlotArray<int>& additionalAttackArray,
                                    const SlotArray<int>& additionalHpArray,
                                    const SlotArray<PartyObjectCharacterCombatStatsModMultiplier>& combatStatsModifiers)
{
    PartyDisplay::Initialize(characterData, additionalAttackArray, additionalHpArray, combatStatsModifiers);
    // The slider works in shares of life, so 1 is a full bar; a display without a slider simply
    // skips this.
    if (partyHPSlider)
        partyHPSlider->SetValue(1);
}

// Expects the share of life left, on the scale where `Initialize` sets 1, and passes it on
// unclamped.
void PlayerPartyDisplay::OnDamageResolved(float hpRemaining)
{
    if (partyHPSlider)
        partyHPSlider->SetValue(hpRemaining);
}

void EnemyPartyDisplay::OnTurnEval()
{
    RPGGameManager* manager = RPGGameManager::Instance();
    if (!manager)
        return;
    // `livingInstances` returns a separate list, so the walk is unaffected if units fall or the
    // display changes while the manager takes them. Fallen units are not queued.
    for (CharacterInstance* unit : livingInstances())
        manager->AddEnemyToEval(unit);
}
