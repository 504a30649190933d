/*
 * Fills each battle unit's set of on-screen objects from the spawners that the two entity managers
 * hold. GiveViews puts one side object on each manager; SpawnViews then builds a HeroViews or
 * EnemyViews for a group, registers the spawned components on it and returns it to the caller, who
 * owns it. A side object keeps a reference to its manager and must not be used after it. The enemy
 * side also tells the models which unit is locked and ties a loot drop to the dead unit's marker.
 * Panels, stage and loot manager are looked up at each use, and a missing one is skipped.
 */
#include "game/battle_view/units/entity_side_views.h"

#include "engine/animation/figure.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/sides/entity_spawner.h"
#include "game/battle/units/character_instance.h"
#include "game/battle/units/targeting_handler.h"
#include "game/battle_view/fx/attack_fx_instance.h"
#include "game/battle_view/fx/character_instance_skill_state.h"
#include "game/battle_view/fx/damage_fx_instance.h"
#include "game/battle_view/fx/particle_fx_components.h"
#include "game/battle_view/hud/boss_hp_countdown_manager.h"
#include "game/battle_view/hud/character_countdown_bar.h"
#include "game/battle_view/hud/character_info_ui.h"
#include "game/battle_view/hud/character_slider.h"
#include "game/battle_view/hud/damage_ui_calc.h"
#include "game/battle_view/hud/effect_display_group.h"
#include "game/battle_view/hud/lock_marker_control.h"
#include "game/battle_view/hud/skill_name_ui.h"
#include "game/battle_view/hud/status_event_ui_instance.h"
#include "game/battle_view/hud/targeted_skill_prompt.h"
#include "game/battle_view/hud/world_ui_number.h"
#include "game/battle_view/loot/game_loot_manager.h"
#include "game/battle_view/loot/loot_death_event.h"
#include "game/battle_view/loot/loot_item.h"
#include "game/battle_view/stage/entity_container.h"
#include "game/battle_view/stage/environment_manager.h"
#include "game/battle_view/units/character_instance_portrait.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/entity_group_views.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_object.h"

#include <spdlog/spdlog.h>

namespace {

constexpr float infoHideDelay = 0.5f;

/// Spawns from the spawner when it can, else nothing.
template <class Spawner> engine::Node* TrySpawn(const engine::Ref<Spawner>& spawner)
{
    // An unset spawner and one that cannot spawn both give nullptr, so callers have one case to
    // test.
    EntitySpawner* live = spawner.Get();
    return live && live->canSpawn() ? live->NewSpawnedPrefab() : nullptr;
}

/// The component of that kind on what `spawner` spawns, or nullptr when it cannot spawn.
template <class T> T* SpawnFrom(EntitySpawner* spawner)
{
    return spawner && spawner->canSpawn() ? EntitySpawner::Take<T>(spawner->NewSpawnedPrefab()) : nullptr;
}

template <class T, class Spawner> T* SpawnFrom(const engine::Ref<Spawner>& spawner)
{
    return SpawnFrom<T>(static_cast<EntitySpawner*>(spawner.Get()));
}

/// The boss panel's widget when `boss`, else one spawned; either only when the spawner could spawn.
template <class T> T* BossOrSpawned(bool boss, T* bossWidget, EntitySpawner* spawner)
{
    // This test comes before the boss choice, so a boss gets no borrowed widget either when the
    // side's spawner is missing or cannot spawn.
    if (!spawner || !spawner->canSpawn())
        return nullptr;
    // For a boss nothing is spawned, even when the panel lacks the widget: the result is then
    // nullptr, not a spawned substitute.
    return boss ? bossWidget : EntitySpawner::Take<T>(spawner->NewSpawnedPrefab());
}

bool PanelOpen(const CharacterGameInfoUI* panel)
{
    // A missing panel counts as closed, and so does one in a state other than Active.
    return panel && panel->CurrentState() == CharacterGameInfoUI::State::Active;
}

} // namespace

void GiveViews(EntityManager_Player& heroes, EntityManager_Enemy& enemies)
{
    heroes.SetViews(std::make_unique<HeroSideViews>(heroes));
    enemies.SetViews(std::make_unique<EnemySideViews>(enemies));
}

void EntitySideViews::OnClearing()
{
    // Neither side overrides this, so clearing the heroes empties the container's enemies too.
    if (EntityContainerMaster* container = EntityContainerMaster::Instance())
        container->ClearEnemies();
}

void EntitySideViews::SpawnInfoPanel(EntityGroupViews& views) const
{
    // Registered only when a panel was spawned, unlike the effect players, whose setters are also
    // handed nullptr.
    if (auto* panel = SpawnFrom<CharacterGameInfoUI>(side._characterInfoSpawner))
        views.Register_HeroInfoInstance(panel);
}

void EntitySideViews::SpawnEffectPlayers(EntityGroupViews& views) const
{
    views.Register_SkillProcFXInstance(SpawnFrom<DamageFXInstance>(side._skillProcFXSpawner));
    views.Register_SkillCastFXInstance(SpawnFrom<DamageFXInstance>(side._skillCastFXSpawner));
    views.Register_DamageHitFXInstance(SpawnFrom<DamageFXInstance>(side._damageHitFXSpawner));
    // The node is kept apart from its component so that it can be switched off below even when it
    // carries no AttackFXInstance. The error is logged just for that case; a spawner that cannot
    // spawn passes silently.
    engine::Node* attack = TrySpawn(side._attackFXSpawner);
    auto* attackFX = EntitySpawner::Take<AttackFXInstance>(attack);
    if (attack && !attackFX)
        spdlog::error("[EGE] {} Does not have an Attack Instance", views.Group().entityInstanceID());
    views.Register_AttackFXInstance(attackFX);
    if (attack)
        attack->SetActive(false);
    views.Register_PreAttackFXInstance(SpawnFrom<DamageFXInstance>(side._preAttackFXSpawner));
}

// Heroes ---------------------------------------------------------------------------------------------

HeroSideViews::HeroSideViews(EntityManager_Player& heroes) : EntitySideViews(heroes), heroes(heroes) {}

// The unit's node is not used: a hero's model stays where its spawner puts it, at local origin.
// Each spawner is tried on its own, so one that fails leaves a gap in the views and the rest are
// still made.
std::unique_ptr<UnitViews> HeroSideViews::SpawnViews(EntityGroup_RPG& group, engine::Node* /*unitNode*/)
{
    auto views = std::make_unique<HeroViews>(group);
    const CharacterObject* hero = group.characterObject();
    if (auto* portrait = SpawnFrom<CharacterInstancePortrait>(heroes._portraitSpawner)) {
        // The number is the size of the side's group list at this moment: with two groups listed
        // the name is Portrait_2.
        portrait->Node().SetName("Portrait_" + std::to_string(side.entityGroupInstances().size()));
        views->Register_PortraitInstance(portrait);
    }
    views->Register_HPSlider(SpawnFrom<CharacterSlider>(side._hpSliderSpawner));
    views->Register_SkillUIInstance(SpawnFrom<SkillNameUIInstance>(side._skillInstanceSpawner));
    views->Register_HealingUINumberInstance(SpawnFrom<HealingUINumber>(side._healingNumberSpawner));

    // Heroes are shown by their portraits: the model only marks where enemies strike.
    if (engine::Node* model = TrySpawn(side._worldInstanceSpawner)) {
        model->SetName("HeroModel_" + group.rpgInstanceID);
        model->SetLocalPosition({0, 0, 0});
        model->SetActive(false);
        views->Register_WorldInstance(EntitySpawner::Take<CharacterInstanceWorld>(model));
    } else if (hero) {
        // The message takes its name and id from the definition, so a group without one gets no
        // message.
        spdlog::error("Could not spawn world Instance for character{} {}", hero->character.displayStats.displayName,
                      hero->MasterId());
    }

    SpawnEffectPlayers(*views);
    SpawnInfoPanel(*views);
    views->Register_EffectsDisplayGroup(SpawnFrom<EffectDisplayGroup>(side._effectDisplayGroupSpawner));
    if (auto* preview = SpawnFrom<DamageUICalc>(heroes._damageCalcSpawner)) {
        // Without a definition or an element the bubble keeps the colour it was spawned with, and
        // is registered all the same.
        if (const CharacterElement* element = hero ? hero->Element() : nullptr)
            preview->SetBGColor(element->baseColor.ToColor());
        views->Register_DamageCalcInstance(preview);
    }
    views->Register_AffinityIndicator(SpawnFrom<CharacterAffinityIndicator>(side._affinitySpawner));
    views->Register_StatusEventUIInstance(SpawnFrom<StatusEventUIInstance>(side._statusEventSpawner));
    views->Register_SkillReadyWorldFXInstance(SpawnFrom<UIBasedParticleObject>(heroes._skillReadyWorldFX_Spawner));
    views->Register_TargetedSkillPrompInstance(SpawnFrom<TargetedSkillPrompt>(heroes._targetedSkillPromptSpawner));
    auto* readyState = SpawnFrom<CharacterInstanceSkillUIState>(heroes._skillReadyUIFXSpawner);
    if (!readyState)
        spdlog::error("[SkillReadyFXSpawner couldn't spawn. Check the Spawner pls.");
    views->Register_SkillReadyFXInstanceUI(readyState);
    return views;
}

std::optional<std::vector<engine::Ref<engine::Node>>> HeroSideViews::SpawnPoints() const
{
    // Without a stage the answer is nullopt, which a caller can tell apart from a stage whose list
    // of points is empty.
    if (EnvironmentManager* stage = EnvironmentManager::Instance())
        return stage->playerSpawnPoints();
    return std::nullopt;
}

bool HeroSideViews::isPanelOpen() const
{
    // The panel is looked up for the side, not for one hero, so this is true whichever hero it
    // shows.
    return PanelOpen(CharacterAllInfoUI_Player::Instance());
}

void HeroSideViews::HidePanel()
{
    if (CharacterAllInfoUI_Player* panel = CharacterAllInfoUI_Player::Instance())
        panel->Hide(infoHideDelay);
}

// Enemies --------------------------------------------------------------------------------------------

EnemySideViews::EnemySideViews(EntityManager_Enemy& enemies) : EntitySideViews(enemies), enemies(enemies) {}

std::unique_ptr<UnitViews> EnemySideViews::SpawnViews(EntityGroup_RPG& group, engine::Node* unitNode)
{
    auto views = std::make_unique<EnemyViews>(group);
    const CharacterObject* object = group.characterObject();
    // Without a node the enemy gets no model, but its widgets and effects are still made below.
    if (unitNode) {
        // One loot spawner serves the whole side, so it is pointed at this unit before the marker
        // is spawned further down. Spawning the marker first would use the point left from an
        // earlier unit.
        if (EntitySpawner* loot = enemies._lootInstanceSpawner.Get())
            loot->SetSpawnPoint(unitNode);
        // A side with no model spawner is accepted silently; the error is for a spawner that is
        // set but gives no model.
        if (side._worldInstanceSpawner) {
            if (engine::Node* model = TrySpawn(side._worldInstanceSpawner)) {
                model->SetName("Enemy_" + group.rpgInstanceID);
                views->Register_WorldInstance(EntitySpawner::Take<CharacterInstanceWorld>(model));
            } else {
                spdlog::error("Could not spawn world Instance for character{}",
                              object ? object->character.displayStats.displayName : std::string());
            }
        }
    }

    const CharacterInstance* unit = group.characterInstance();
    // Stays null for an ordinary enemy, and for a boss when there is no boss panel; both then get
    // spawned widgets.
    BossHpCountdownManager* panel = unit && unit->isEnemyBoss ? BossHpCountdownManager::Instance() : nullptr;
    const bool bossWidgets = panel != nullptr;
    // The life bar, effect icons, countdown bar and affinity indicator come from the boss panel
    // when there is one. The other widgets and effects are spawned for a boss as for other
    // enemies.
    views->Register_HPSlider(
        BossOrSpawned(bossWidgets, panel ? panel->characterSlider.Get() : nullptr, side._hpSliderSpawner.Get()));
    // A borrowed bar belongs to the boss panel, so its node keeps its name.
    if (CharacterSlider* bar = views->hpSliderinstance(); bar && !bossWidgets)
        bar->Node().SetName("LifeBar_" + group.rpgInstanceID);
    views->Register_SkillUIInstance(SpawnFrom<SkillNameUIInstance>(side._skillInstanceSpawner));
    views->Register_HealingUINumberInstance(SpawnFrom<HealingUINumber>(side._healingNumberSpawner));
    views->Register_EffectsDisplayGroup(BossOrSpawned(bossWidgets, panel ? panel->effectDisplayGroup.Get() : nullptr,
                                                      side._effectDisplayGroupSpawner.Get()));
    views->Register_CountdownBarInstance(BossOrSpawned(
        bossWidgets, panel ? panel->characterCountdownBar.Get() : nullptr, enemies._countdownBarSpawner.Get()));
    views->Register_LootInstance(SpawnFrom<LootItem3D>(enemies._lootInstanceSpawner));
    SpawnInfoPanel(*views);
    SpawnEffectPlayers(*views);
    views->Register_AffinityIndicator(BossOrSpawned(
        bossWidgets, panel ? panel->characterAffinityIndicator.Get() : nullptr, side._affinitySpawner.Get()));
    views->Register_StatusEventUIInstance(SpawnFrom<StatusEventUIInstance>(side._statusEventSpawner));
    if (StatusEventUIInstance* message = views->statusEventUIInstance())
        message->Node().SetName("StatusMessage_" + group.rpgInstanceID);
    return views;
}

std::optional<std::vector<engine::Ref<engine::Node>>> EnemySideViews::SpawnPoints() const
{
    if (EnvironmentManager* stage = EnvironmentManager::Instance())
        return stage->enemySpawnPoints();
    return std::nullopt;
}

bool EnemySideViews::isPanelOpen() const
{
    return PanelOpen(CharacterAllInfoUI_Enemy::Instance());
}

void EnemySideViews::HidePanel()
{
    if (CharacterAllInfoUI_Enemy* panel = CharacterAllInfoUI_Enemy::Instance())
        panel->Hide(infoHideDelay);
}

void EnemySideViews::ShowBossPanel(bool shown)
{
    if (BossHpCountdownManager* boss = BossHpCountdownManager::Instance())
        boss->Show(shown);
}

void EnemySideViews::UpdateLockMarker()
{
    LockMarkerControl::UpdateLockUI();
    // Each enemy's model hears whether it holds the heroes' lock, for the marks it carries.
    const RPGGameManager* battle = RPGGameManager::Instance();
    // Null when there is no battle, no targeting handler or no explicit target; every model found
    // below is then told it is untargeted.
    const CharacterInstance* target =
        battle && battle->_targetingHandler ? battle->_targetingHandler->explicitTarget() : nullptr;
    // Models are told on each call, not just when the lock moves, so the previous target loses its
    // mark without being remembered here.
    for (const auto& group : side.entityGroupInstances()) {
        const EntityGroupViews* views = ViewsOf(group.get());
        CharacterInstanceWorld* model = views ? views->worldInstance() : nullptr;
        if (!model)
            continue;
        const CharacterInstance* unit = group->characterInstance();
        // The null test on the unit matters when nothing is locked: a group without a unit would
        // otherwise match the null target. A locked unit that has died counts as untargeted.
        if (unit && unit == target && unit->isAlive())
            model->OnTargeted();
        else
            model->OnUntargeted();
    }
}

void EnemySideViews::SetDropTable(const DropTable* table)
{
    GameLootManager* loot = GameLootManager::Instance();
    if (!loot)
        return;
    // The table is replaced on every call, while the listener below is added once. With no loot
    // manager the method has already returned with the flag still false, so a later call can add
    // the listener.
    loot->SetDropTable(table);
    if (listeningToLoot)
        return;
    // Set so that a second drop table does not add a second listener, which would call Show_Loot
    // twice for one drop.
    listeningToLoot = true;
    // The dead unit's group shows the loot marker of its drop.
    loot->onLootDeathEvent.Add(&side, [](const LootDeathEvent& event) {
        // The callback captures nothing and finds the battle when the event comes, so it does not
        // depend on this object. A victim that belongs to no group is ignored.
        if (RPGGameManager* battle = RPGGameManager::Instance())
            if (EntityGroup_RPG* group = battle->GetEntityGroup_OfCharacterInstance(event.characterInstance()))
                group->Show_Loot();
    });
}

// SetDropTable must have run first for the marker to appear, as it adds the listener that answers
// this request.
void EnemySideViews::RollLoot(CharacterInstance& victim)
{
    // The marker shows through the loot manager's event, which it raises with the drop.
    if (GameLootManager* loot = GameLootManager::Instance())
        loot->RequestLootDeathEvent(&victim);
}
