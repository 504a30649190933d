#pragma once

#include "engine/scene/trackable.h"
#include "game/battle/units/damage_type.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CharacterInstance;
class DropTable;
class EntityGroup_RPG;

namespace engine {
class Node;
}

/// What one unit's views do when its group's rules tell them: the views are made by the side's
/// `SideViews` and owned by the group. Every step does nothing by default, so a group without views
/// runs the rules alone. The views may read the rules (the unit, the status handler) and call back
/// into the group; the rules never see the views' types.
class UnitViews {
public:
    virtual ~UnitViews() = default;

    /// The unit has been set up: the views take it up and show it.
    virtual void Initialize() {}
    /// The group is listed by its side.
    virtual void OnListed() {}
    /// Destroys the views that the side's next spawn replaces; the others stay in the scene.
    virtual void Clear() {}

    /// The life bar moves to `share` of the unit's maximum life; `snap` moves it at once.
    virtual void ShowLife(float /*share*/, bool /*snap*/) {}
    /// The unit's widgets show when `shown`; its countdown when `standing`.
    virtual void ShowWidgets(bool /*shown*/, bool /*standing*/) {}
    virtual void HideSkillBanner() {}
    /// The effect icons follow the effects live on the unit.
    virtual void ShowEffectIcons() {}
    virtual void ShowDamage(int /*value*/, DamageType /*damageType*/) {}
    virtual void ShowHealing(int /*amount*/) {}
    /// A hero's predicted damage for the acting turn, counted up to `value`.
    virtual void ShowPredictedDamage(int /*value*/) {}
    virtual void HidePredictedDamage() {}
    virtual void ResetPredictedDamage() {}
    /// The loot marker of the fallen enemy.
    virtual void ShowLoot() {}
    /// A hero's skill readiness as its portrait shows it.
    virtual void ShowSkillReady(bool /*ready*/) {}
    /// A status effect's visual, played on the hero's portrait.
    virtual void ShowParticleVfx(const std::string& /*uiVfx*/) {}
    /// The prompt of a skill that waits for its target, filled for `caster`, and its closing.
    virtual void ShowTargetedSkillPrompt(CharacterInstance& /*caster*/) {}
    virtual void HideTargetedSkillPrompt() {}

    /// The unit's info panel.
    virtual bool isInfoShown() const { return false; }
    virtual void ShowInfo() {}
    virtual void HideInfo() {}
    /// The side's full panel shows the unit without moving the camera.
    virtual void ShowInfoInPlace() {}

    /// Moments of an attack and of the unit's life that the views voice.
    virtual void OnAttackStarted() {}
    virtual void OnAttackLanded() {}
    virtual void OnHurt() {}
    virtual void OnFallen() {}
};

/// What one side of the battle shows beside its units: the views of each unit it spawns, its full
/// info panel, the stage's places for its units and, for the enemies, the boss panel, the lock
/// marker and the loot. The battle scene's builder hands each entity manager its side's views; a
/// side without them shows nothing and spawns only the battle units.
class SideViews {
public:
    virtual ~SideViews() = default;

    /// The views of a unit the side has just spawned from `unitNode` (none when the unit's
    /// spawner made nothing); they are made in the order the scene expects its spawns.
    virtual std::unique_ptr<UnitViews> SpawnViews(EntityGroup_RPG& /*group*/, engine::Node* /*unitNode*/)
    {
        return nullptr;
    }
    /// The side's units are about to be removed.
    virtual void OnClearing() {}
    /// The stage's places for the side's units, when there is a stage.
    virtual std::optional<std::vector<engine::Ref<engine::Node>>> SpawnPoints() const { return std::nullopt; }

    /// Whether the side's full info panel is open.
    virtual bool isPanelOpen() const { return false; }
    virtual void HidePanel() {}
    /// The boss panel gives way to the unit panels (false) or comes back (true).
    virtual void ShowBossPanel(bool /*shown*/) {}
    /// The lock marker follows the explicit target.
    virtual void UpdateLockMarker() {}

    /// The drop table that the side's fallen units roll from; the side's loot starts listening.
    virtual void SetDropTable(const DropTable* /*table*/) {}
    /// The fallen unit rolls the drop table; a drop shows on its group's loot marker.
    virtual void RollLoot(CharacterInstance& /*victim*/) {}
};
