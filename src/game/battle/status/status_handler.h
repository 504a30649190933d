#pragma once

#include "engine/events/multicast.h"
#include "game/battle/manager/manager_subcomponent.h"
#include "game/battle/manager/turn_manager.h"
#include "game/battle/status/live_status_effect.h"
#include "game/battle/status_enums.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CharacterInstance;
class StatusEffectObject;
struct StatusEffectInstance;

/// The battle's register of live status effects. It turns an applied instruction into a live
/// effect for one host, keeps the effects in one list per kind (attribute, binary, tile
/// generation, tile status), passes turn and attack-damage events to them and drops them when
/// they expire or their host leaves the battle. Event passing walks copies of the lists, so an
/// effect may expire (and leave its list) during the walk.
class StatusHandler : public ManagerSubcomponent {
public:
    using Effect = std::shared_ptr<LiveStatusEffect>;
    using TurnState = TurnManager::TurnManagerState;

    /// Raised once for each unit that dies, after the effects have heard of the death.
    static engine::Event<CharacterInstance*>& OnCharacterDeath();

    /// Empties the lists and restarts the order numbers at 0.
    void Initialize() override;

    /// Builds the effect of `instance` for `target` and adds it; then the target's group queues
    /// its message and icon, every unit refreshes its effects and a hero's portrait shows the
    /// effect's visual. An instance that builds nothing adds nothing.
    void AddNewStatusEffect(const StatusEffectInstance& instance, CharacterInstance* caster, CharacterInstance* target);
    /// Numbers the template and makes the live copy for `target` in the list of its kind; the copy
    /// is kept unless it is one-shot, and an Instant effect activates at once; a tag removal
    /// acts at once and is never kept. Returns the live copy, or nullptr for a kind the battle
    /// does not run.
    Effect AddNewStatusEffect(const StatusEffect& statusEffect, CharacterInstance* caster, CharacterInstance* target);

    int totalEffectsApplied() const { return _totalEffectsApplied; }
    /// The kept effects hosted by `target`: attribute, binary, tile generation and tile status
    /// effects, each kind in order of addition.
    std::vector<Effect> GetAllEffectsOn(const CharacterInstance* target) const;
    /// Whether `effectHost` carries a kept effect with any of `tags`; false for no tags.
    bool HasEffect_OnEntity_WithTags(const CharacterInstance* effectHost, const std::vector<std::string>& tags) const;
    /// Ends every effect on `effectHost` carrying any of `tags`, permanent ones too.
    void Try_RemoveEffect_FromEntity_WithTags(const CharacterInstance* effectHost,
                                              const std::vector<std::string>& tags);
    /// Drops every effect hosted by `unit` without running it; for units leaving the battle.
    void RemoveEffectsOn(const CharacterInstance* unit);

    void OnTurnStart(TurnState state);
    void OnTurnEnd(TurnState state);
    void OnTurnCycle(int totalTurnCycles);
    void OnCharacterDamaged(CharacterInstance* victim, int val);
    void OnCharacterHealed(CharacterInstance* healed, int val);
    void OnSpawn(CharacterInstance* unit);
    void OnRevive(CharacterInstance* unit);
    void OnDeath(CharacterInstance* unit);
    /// Before and after each attack's damage, with the attack's total damage.
    void OnAttackDamage(CharacterInstance* unit, int val, StatusEnums::ProcStage procStage);

private:
    using Kind = LiveStatusEffect::Kind;
    std::vector<Effect>& List(Kind kind) { return _lists[static_cast<std::size_t>(kind)]; }
    /// A copy of every list's entries whose host is still in the battle, in list order.
    std::vector<Effect> Snapshot(std::initializer_list<Kind> kinds);
    void OnStatusEffectExpired(LiveStatusEffect& effect);
    void DropClearedHosts();

    std::array<std::vector<Effect>, 4> _lists;
    int _totalEffectsApplied = 0;
};
