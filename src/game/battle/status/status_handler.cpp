/*
 * Turns applied instructions into live effects and relays battle events to them. A template is
 * built from the instruction, copied into a live effect for one target, listed by kind and given
 * its instant activation. Turn and attack-damage events then walk a Snapshot of the lists, which
 * first discards effects whose host is gone. Expiry comes back through the onExpire callback,
 * which takes the effect out of the lists, so a walk must hold its own shared pointers.
 * RemoveEffectsOn and Initialize empty lists without going through that callback.
 */
#include "game/battle/status/status_handler.h"

#include "engine/scene/statics.h"
#include "game/battle/manager/battle_presentation.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/status_conditional_object.h"
#include "game/battle/status_effect_instance.h"
#include "game/battle/status_effect_object.h"
#include "game/battle/units/character_instance.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <spdlog/spdlog.h>

namespace {

// One event for all handlers, as it is no member; Initialize leaves it untouched.
engine::Static<engine::Event<CharacterInstance*>> onCharacterDeath;

// One shared tag is enough, and the match is exact: an effect tagged {"burn", "slow"} passes for
// {"slow"} but not for {"Slow"} or an empty list.
bool HasAnyTag(const LiveStatusEffect& effect, const std::vector<std::string>& tags)
{
    return std::ranges::any_of(effect.data().effectTags,
                               [&tags](const std::string& tag) { return std::ranges::find(tags, tag) != tags.end(); });
}
} // namespace

engine::Event<CharacterInstance*>& StatusHandler::OnCharacterDeath()
{
    return *onCharacterDeath;
}

void StatusHandler::Initialize()
{
    for (auto& list : _lists)
        list.clear();
    _totalEffectsApplied = 0;
}

void StatusHandler::AddNewStatusEffect(const StatusEffectInstance& instance, CharacterInstance* caster,
                                       CharacterInstance* target)
{
    const std::unique_ptr<StatusEffect> built = LiveStatusEffect::BuildTemplate(instance);
    // A failed build or a refused template ends here, so no message, refresh or portrait visual
    // appears for an effect that was not added.
    if (!built || !AddNewStatusEffect(*built, caster, target))
        return;
    RPGGameManager* manager = RPGGameManager::Instance();
    if (!manager)
        return;
    EntityGroup_RPG* group = target ? target->entityGroup() : nullptr;
    if (group)
        group->Add_EffectInstance_ToShow(*built);
    // Both sides refresh, since a targeted effect can act on units other than its host. This comes
    // after the effect is listed.
    manager->enemyEntityManager().CheckActiveEffects();
    manager->playerEntityManager().CheckActiveEffects();
    // An instruction has no portrait visual of its own, so it is read from the authored effect.
    // The cast below leaves out a null group and any group that is not a hero's.
    const StatusEffect* authored = instance.effectToApply ? instance.effectToApply->statusEffectData() : nullptr;
    if (auto* hero = dynamic_cast<EntityGroup_Player*>(group); hero && authored)
        hero->ShowParticleVfx(authored->portraitVfx);
}

StatusHandler::Effect StatusHandler::AddNewStatusEffect(const StatusEffect& statusEffect, CharacterInstance* caster,
                                                        CharacterInstance* target)
{
    const std::optional<Kind> kind = LiveStatusEffect::KindOf(statusEffect);
    if (!kind || !target)
        return nullptr;
    spdlog::info("TryAdd StatusEffect {} to {}", statusEffect.displayString, target->displayName());
    // One-shot effects use up a number too: after three additions with a one-shot second, the
    // lists hold 0 and 2 and the total is 3.
    auto effect = std::make_shared<LiveStatusEffect>(statusEffect, *kind, caster, target, statusEffect._procEvent);
    // The number goes to the live copy; the numbers of a battle are 0, 1, 2, ... in order of addition.
    effect->SetGlobalEffectOrder(_totalEffectsApplied++);
    // Callers can keep the returned effect longer than the lists do, so the callback checks that
    // the handler still exists.
    effect->onExpire = [self = engine::Ref<StatusHandler>(this)](LiveStatusEffect& expired) {
        if (self)
            self->OnStatusEffectExpired(expired);
    };
    if (*kind == Kind::Attribute) {
        const StatusConditionalObject* conditions = statusEffect.statusConditionalObject.Get();
        spdlog::info("[AttributeEffect] Activates targeting {} With conditions {}",
                     boost::describe::enum_to_string(
                         static_cast<const StatusEffect_Targeted&>(statusEffect).activationTarget, "?"),
                     conditions ? conditions->MasterId() : std::string());
    }
    // Listing comes before OnInstant: if that call expires the effect, the callback must find it
    // in the list, or a spent effect would be added afterwards. A duration starting at 0 is not
    // listed unless both counters never expire.
    if (!effect->isOneShotEffectOnly())
        List(*kind).push_back(effect);
    effect->OnInstant();
    return effect;
}

std::vector<StatusHandler::Effect> StatusHandler::GetAllEffectsOn(const CharacterInstance* target) const
{
    std::vector<Effect> found;
    if (!target)
        return found;
    // Kind by kind (attribute, binary, tile generation, tile status), each in order of addition.
    for (const auto& list : _lists)
        for (const Effect& effect : list)
            if (effect->target() == target)
                found.push_back(effect);
    return found;
}

bool StatusHandler::HasEffect_OnEntity_WithTags(const CharacterInstance* effectHost,
                                                const std::vector<std::string>& tags) const
{
    bool found = false;
    if (effectHost)
        for (const auto& list : _lists)
            found = found || std::ranges::any_of(list, [&](const Effect& effect) {
                        return effect->target() == effectHost && HasAnyTag(*effect, tags);
                    });
    spdlog::debug("[HasEffect_OnEntity_WithTags] {}", found ? "True" : "False");
    return found;
}

void StatusHandler::Try_RemoveEffect_FromEntity_WithTags(const CharacterInstance* effectHost,
                                                         const std::vector<std::string>& tags)
{
    if (!effectHost)
        return;
    // ForceExpire can erase from the lists through onExpire, so the loop runs over a copy.
    for (const Effect& effect : Snapshot({Kind::Attribute, Kind::Binary, Kind::TileGeneration, Kind::TileStatus}))
        if (effect->target() == effectHost && HasAnyTag(*effect, tags))
            effect->ForceExpire();
}

void StatusHandler::RemoveEffectsOn(const CharacterInstance* unit)
{
    for (auto& list : _lists)
        std::erase_if(list, [unit](const Effect& effect) {
            if (effect->target() != unit)
                return false;
            // A walk in progress may still hold this effect; without the callback, a later expiry
            // no longer reaches the handler.
            effect->onExpire = nullptr;
            return true;
        });
}

void StatusHandler::DropClearedHosts()
{
    for (auto& list : _lists)
        std::erase_if(list, [](const Effect& effect) { return effect->target() == nullptr; });
}

// The order of `kinds` is the order of the walk. Effects added during a walk are not in the copy
// and first hear the next event.
std::vector<StatusHandler::Effect> StatusHandler::Snapshot(std::initializer_list<Kind> kinds)
{
    DropClearedHosts();
    std::vector<Effect> copy;
    for (Kind kind : kinds)
        copy.insert(copy.end(), List(kind).begin(), List(kind).end());
    return copy;
}

// The copy can hold effects that an earlier one in the same walk has expired or left without a
// host, hence the check before each call.
void StatusHandler::OnTurnStart(TurnState state)
{
    // Tile effects hear no turn events: the board counts them down itself.
    for (const Effect& effect : Snapshot({Kind::Attribute, Kind::Binary}))
        if (!effect->hasExpired() && effect->target())
            effect->OnTurnStart(state);
    spdlog::info("[StatusHandler] OnTurnStart {}", TurnManager::StateName(state));
}

void StatusHandler::OnTurnEnd(TurnState state)
{
    for (const Effect& effect : Snapshot({Kind::Attribute, Kind::Binary}))
        if (!effect->hasExpired() && effect->target())
            effect->OnTurnEnd(state);
}

// Effects get only the stage, not the unit or amount, so every listed effect hears every attack,
// whoever hosts it. Binary effects come last here, unlike in the list order.
void StatusHandler::OnAttackDamage(CharacterInstance* /*unit*/, int /*val*/, StatusEnums::ProcStage procStage)
{
    for (const Effect& effect : Snapshot({Kind::Attribute, Kind::TileGeneration, Kind::TileStatus, Kind::Binary}))
        if (!effect->hasExpired() && effect->target())
            effect->OnAttackDamage(procStage);
}

// No effect reacts to these events; they are the points where such reactions would join.
void StatusHandler::OnTurnCycle(int /*totalTurnCycles*/) {}
void StatusHandler::OnCharacterDamaged(CharacterInstance* /*victim*/, int /*val*/) {}
void StatusHandler::OnCharacterHealed(CharacterInstance* /*healed*/, int /*val*/) {}
void StatusHandler::OnSpawn(CharacterInstance* /*unit*/) {}
void StatusHandler::OnRevive(CharacterInstance* /*unit*/) {}

// The lists stay as they are; dropping the unit's effects is left to RemoveEffectsOn.
void StatusHandler::OnDeath(CharacterInstance* unit)
{
    OnCharacterDeath().Raise(unit);
}

// Matches by address, so a one-shot effect, never listed, removes nothing. Erasing releases the
// list's ownership, so whoever triggers the expiry must still hold the effect.
void StatusHandler::OnStatusEffectExpired(LiveStatusEffect& effect)
{
    // Every kind leaves its list on expiry: an expired tile effect left listed would keep hearing
    // the attack-damage stages and fire for ever.
    for (auto& list : _lists)
        std::erase_if(list, [&effect](const Effect& e) { return e.get() == &effect; });
}
