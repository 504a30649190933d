/*
 * Shows a unit as an animated model in the battle world and turns its events into clips, effects
 * and widget changes. Initialize loads the figure, starts its idle and connects the linkage that
 * tracks an attack from start to finish. An attack begun here has to be ended on that linkage:
 * hurt or death ends it when the clip is cut short, and a missing strike ends it at once. Event
 * handlers set the flash and fade values to 1, and Update counts them down each frame.
 */
#include "game/battle_view/units/character_instance_world.h"

#include "engine/animation/figure.h"
#include "engine/render/particle_system.h"
#include "engine/render/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/render/world_text.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/units/attack_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/fx/character_fx_data.h"
#include "game/battle_view/fx/character_fx_event.h"
#include "game/battle_view/fx/character_multiple_animation.h"
#include "game/battle_view/fx/death_fx_spawner.h"
#include "game/battle_view/stage/environment_manager.h"
#include "game/battle_view/stage/rpg_camera.h"
#include "game/battle_view/units/chaaracter_instance_event_linkage.h"
#include "game/battle_view/units/character_child_event_linkage.h"
#include "game/battle_view/units/character_fx.h"
#include "game/battle_view/units/character_instance_renderer_3d.h"
#include "game/battle_view/units/entity_group_views.h"

#include <algorithm>
#include <spdlog/spdlog.h>

void CharacterInstanceWorld::Awake()
{
    if (!_damagingChildAnimator)
        _damagingChildAnimator = Node().Get<CharacterChildEventLinkage>();
    // A model without authored death effects bursts with the generic one.
    if (!Node().GetInChildren<CharacterFXEventV2>(true) && !Node().Get<DeathFXSpawner>())
        Node().Add<DeathFXSpawner>();
    if (!_targetTransformPosition && !tempTarget) {
        myCollider = Node().Get<engine::render::BoxCollider>();
        engine::Node& target = Node().AddChild("tempTarget");
        if (const auto* collider = myCollider.Get())
            target.SetLocalPosition(collider->center);
        tempTarget = &target;
    }
}

void CharacterInstanceWorld::OnDestroy()
{
    // A launched strike has left the model's tree; it goes with the model all the same.
    if (auto* child = _damagingChildAnimator.Get(); child && child->isDetached())
        child->Node().Destroy();
}

void CharacterInstanceWorld::Initialize(CharacterInstance& ci)
{
    CharacterInstanceRenderer::Initialize(ci);
    ForEachEffectHook(Node(), [&ci](CharacterFX& fx) { fx.Initialize(ci); });
    if (auto* icon = elementIcon.Get())
        icon->sprite = engine::render::Textures::Sprite(ElementIcon(ci.element()));
    auto* fig = figure.Get();
    const CharacterObject* definition = ci.characterObject();
    if (fig && definition) {
        // When no figure can be loaded, the current one stays as it is and no idle is started.
        if (auto loaded = LoadFigure(definition->character.displayStats.worldAsset)) {
            fig->SetDefinition(std::move(loaded));
            fig->SetAnimation(0, _animationData.animIdle().animName, true);
        }
    }
    ShowElementEffects(ci.element());
    if (auto* link = linkage.Get()) {
        link->Set_Renderer(this);
        link->Set_CharacterInstance(&ci);
    }
    // This reads `unit`, not `ci`, so it has to come after the unit is bound. It puts the right
    // number up before the first Update.
    ShowCountdown();
}

void CharacterInstanceWorld::ShowElementEffects(CharacterElement::ElementType element)
{
    auto* effects = Node().GetInChildren<CharacterFXEventV2>(true);
    const CharacterFXData* table = CharacterFXData::Default();
    // Without a table for the elements, the effects keep the templates they already have.
    if (!effects || !table)
        return;
    effects->SetPhaseTemplates(table->GetFXPrefab(element, CharacterFXType::Charge),
                               table->GetFXPrefab(element, CharacterFXType::LightAttack),
                               table->GetFXPrefab(element, CharacterFXType::LightHit));
}

// Searches the views in the world on each call instead of keeping a map, so the cost grows with
// the number of models. The first view bound to the unit is returned, and a null unit gives null
// at once rather than matching a view that has no unit yet.
CharacterInstanceWorld* CharacterInstanceWorld::Of(const CharacterInstance* ci)
{
    if (!ci)
        return nullptr;
    for (auto* view : engine::World::Current().FindObjectsOfType<CharacterInstanceWorld>(true))
        if (view->unit.Get() == ci)
            return view;
    return nullptr;
}

EntityGroup_RPG* CharacterInstanceWorld::entityGroup() const
{
    const RPGGameManager* battle = RPGGameManager::Instance();
    return battle ? battle->GetEntityGroup_OfCharacterInstance(unit.Get()) : nullptr;
}

namespace {

// Picks an optional point of the model, or the fallback when it is unset. The result is a
// reference, so the fallback has to outlive the use; the callers pass their own node. Positions
// are read anew on each call and so follow a moving joint.
const engine::Node& Or(const engine::Ref<engine::Node>& point, const engine::Node& fallback)
{
    const engine::Node* node = point.Get();
    return node ? *node : fallback;
}

} // namespace

glm::vec3 CharacterInstanceWorld::offsetPosition() const
{
    return Or(_offsetTransform, Node()).Position();
}

glm::quat CharacterInstanceWorld::offsetRotation() const
{
    return Or(_offsetTransform, Node()).Rotation();
}

glm::vec3 CharacterInstanceWorld::attackFXPosition() const
{
    return Or(_attackOriginTransform, Node()).Position();
}

glm::quat CharacterInstanceWorld::attackFXOrientation() const
{
    return Or(_attackOriginTransform, Node()).Rotation();
}

glm::vec3 CharacterInstanceWorld::hitFXPosition() const
{
    return Or(_hitOriginTransform, Node()).Position();
}

engine::Node& CharacterInstanceWorld::worldUIOffset()
{
    engine::Node* node = _worldUIOffset.Get();
    return node ? *node : Node();
}

engine::Node& CharacterInstanceWorld::targetTransformPosition()
{
    if (engine::Node* node = _targetTransformPosition.Get())
        return *node;
    engine::Node* node = tempTarget.Get();
    return node ? *node : Node();
}

int CharacterInstanceWorld::CurrentMultipleAnimationIndex() const
{
    const auto* variants = _multipleAnimation.Get();
    // -1 tells callers that the model has no set of attack variants.
    return variants ? variants->CurrentPlayingIndex() : -1;
}

// Replaces all three points at once. A null argument clears its point, and the matching getters
// then fall back to the model's own node.
void CharacterInstanceWorld::Add_SupplementaryTransforms(engine::Node* newOffset, engine::Node* newAttackOrigin,
                                                         engine::Node* newHitOrigin)
{
    _offsetTransform = newOffset;
    _attackOriginTransform = newAttackOrigin;
    _hitOriginTransform = newHitOrigin;
}

void CharacterInstanceWorld::SetAnimator(engine::anim::Figure* animator)
{
    figure = animator;
}

void CharacterInstanceWorld::AddSubAnimator(engine::anim::Figure* animator)
{
    _subAnimators.emplace_back(animator);
}

void CharacterInstanceWorld::Set_DamagingChildAnimator(CharacterChildEventLinkage* child)
{
    _damagingChildAnimator = child;
}

void CharacterInstanceWorld::PlaySubAnimators(std::string_view stateName, bool loop)
{
    // A part that lacks the state keeps playing what it had, so the parts need not share all of
    // the main figure's clips.
    for (const auto& part : _subAnimators)
        if (auto* sub = part.Get(); sub && sub->HasAnimation(stateName))
            sub->SetAnimation(0, stateName, loop);
}

void CharacterInstanceWorld::OrientCharacter()
{
    if (const RPGCamera* camera = RPGCamera::Instance())
        OrientCharacterTowards(camera->Node().Position());
}

void CharacterInstanceWorld::OrientCharacterTowards(glm::vec3 position)
{
    OrientTowards(Node(), position);
}

void CharacterInstanceWorld::Play_DamagingChildAnimator()
{
    if (auto* child = _damagingChildAnimator.Get()) {
        child->Play();
        return;
    }
    // A clip that launches a strike its model lacks (another weapon in the hand) still lands the
    // blow and ends the attack, so the battle never waits on it.
    if (auto* clips = linkage.Get()) {
        spdlog::warn("[CharacterInstanceWorld] {} launches a strike it does not have; the blow lands at once",
                     Node().Name());
        clips->Event_OnAttackConnect();
        clips->Event_OnAttackFinished();
    }
}

// Plays the state once on track 0 and, with `thenIdle`, queues the looping idle behind it. When
// the main figure lacks the state, it keeps its current clip and no idle is queued, but the
// sub-animators are still tried. Death passes false for `thenIdle`, so the unit does not go back
// to idle after falling.
void CharacterInstanceWorld::PlayState(const CharacterAnimationData::CharacterAnimation& state, bool thenIdle,
                                       bool withSubs)
{
    auto* fig = figure.Get();
    if (fig && fig->HasAnimation(state.animName)) {
        fig->SetAnimation(0, state.animName, false);
        if (thenIdle)
            fig->AddAnimation(0, _animationData.animIdle().animName, true, 0);
    }
    if (withSubs)
        PlaySubAnimators(state.animName);
}

// The linkage holds the attack's state, so a model without one never counts as attacking.
bool CharacterInstanceWorld::isAttacking() const
{
    const auto* link = linkage.Get();
    return link && link->isAttackPending();
}

// Replaces the current clip at once instead of queuing behind it, which is what gets a revived
// unit out of its death clip. The sub-animators are not touched.
void CharacterInstanceWorld::ForceIdleState()
{
    if (auto* fig = figure.Get(); fig && fig->HasAnimation(_animationData.animIdle().animName))
        fig->SetAnimation(0, _animationData.animIdle().animName, true);
}

void CharacterInstanceWorld::OnCharacterUseSkill()
{
    PlayState(_animationData.animSkill(), true, true);
}

void CharacterInstanceWorld::OnTargeted()
{
    ForEachEffectHook(Node(), [](CharacterFX& fx) { fx.OnTargeted(); });
}

void CharacterInstanceWorld::OnUntargeted()
{
    ForEachEffectHook(Node(), [](CharacterFX& fx) { fx.OnUntargeted(); });
}

void CharacterInstanceWorld::OnCharacterAttack()
{
    ForEachEffectHook(Node(), [](CharacterFX& fx) { fx.OnCharacterAttack(); });
    // The attack is opened before any clip starts, so whatever ends it, be it the clip, a hurt or
    // a death, finds it pending.
    if (auto* link = linkage.Get())
        link->BeginAttack();
    // A model with several attack clips picks one at random, and the normal attack state is then
    // skipped, together with its sub-animators.
    if (auto* variants = _multipleAnimation.Get()) {
        variants->PlayRandomAnimation();
        return;
    }
    PlayState(_animationData.animAttack(), true, true);
}

void CharacterInstanceWorld::OnCharacterSpawned()
{
    PlayState(_animationData.animSpawn(), true, true);
}

void CharacterInstanceWorld::ShowHit()
{
    if (auto* spark = hitSpark.Get()) {
        // Stopping first lets a second hit restart a spark that is still running from the one
        // before.
        spark->Stop(true);
        spark->Play();
    }
    flash = 1;
}

void CharacterInstanceWorld::OnCharacterDamaged()
{
    ForEachEffectHook(Node(), [](CharacterFX& fx) { fx.OnCharacterDamaged(); });
    ShowHit();
    if (!figure)
        return;
    PlayState(_animationData.animHurt(), true, true);
    // Hurt during its own attack (a counter), the unit flinches instead of finishing its clip, so
    // the clip's finish never comes: the hurt ends the attack.
    const RPGGameManager* battle = RPGGameManager::Instance();
    auto* link = linkage.Get();
    // Both tests matter: the attack must still be open on this model, and this unit must be the
    // one the battle names as attacker.
    if (battle && link && link->isAttackPending() && battle->AttackManager().attacker() == unit.Get())
        link->FinishAttack();
}

void CharacterInstanceWorld::OnCharacterDeath()
{
    ForEachEffectHook(Node(), [](CharacterFX& fx) { fx.OnCharacterDeath(); });
    ShowHit();
    // Killed during its own attack (a counter), the death clip replaces the attack's, whose
    // finish then never comes: end it here, once. A dead attacker lands no blow.
    if (auto* link = linkage.Get(); link && link->isAttackPending())
        link->FinishAttack();
    PlayState(_animationData.animDeath(), false, true);
    // The body stays where it fell while the stage scrolls on to the next wave.
    if (const EnvironmentManager* stage = EnvironmentManager::Instance())
        if (engine::Node* environment = stage->environmentTransform())
            Node().SetParent(environment, true);
    if (auto* burst = Node().Get<DeathFXSpawner>())
        burst->SpawnDeathFX();
    // Arms the fade in Update, which holds it at 1 until the death clip has finished.
    fade = 1;
}

void CharacterInstanceWorld::OnCharacterRespawned()
{
    ForceIdleState();
    // The fade after death switched the bar off, so a revived unit needs it switched on again.
    if (auto* bar = lifeBar.Get())
        bar->SetActive(true);
}

void CharacterInstanceWorld::OnClicked()
{
    // Clicks and holds are passed on to the unit's group and do nothing here themselves. A model
    // with no unit, or one outside a battle, ignores them.
    if (RPGGameManager* battle = RPGGameManager::Instance(); battle && unit)
        if (EntityGroup_RPG* group = GetEntityGroup_OfWorldInstance(this))
            group->OnWorldInstance_Clicked();
}

void CharacterInstanceWorld::OnHeld()
{
    if (RPGGameManager* battle = RPGGameManager::Instance(); battle && unit)
        if (EntityGroup_RPG* group = GetEntityGroup_OfWorldInstance(this))
            group->OnWorldInstance_Held();
}

// Scaling shrinks the fill around its centre, so it is also moved left by half of the width lost,
// which keeps its left end in place. With a bar width of 2 and a fraction of 0.25, the scale is
// 0.25 and x is -1 * 0.75 = -0.75. Fractions outside 0 to 1 are clamped, so the fill never turns
// inside out or grows past the bar.
void CharacterInstanceWorld::ShowLife(float fraction)
{
    auto* fill = lifeFill.Get();
    if (!fill)
        return;
    const float f = std::clamp(fraction, 0.0f, 1.0f);
    fill->SetLocalScale({f, 1, 1});
    fill->SetLocalPosition({-lifeBarWidth * 0.5f * (1 - f), 0, -0.01f});
}

// Applies to enemies only and leaves the text alone while the number is unchanged, so it is cheap
// to call every frame. A count below zero is shown as 0.
void CharacterInstanceWorld::ShowCountdown()
{
    const auto* enemy = dynamic_cast<const EnemyCharacterInstance*>(unit.Get());
    auto* node = countdown.Get();
    if (!enemy || !node)
        return;
    const int turns = std::max(enemy->turnsUntilAction_Current(), 0);
    if (turns == shownCountdown)
        return;
    shownCountdown = turns;
    if (auto* text = node->Get<engine::render::WorldText>())
        text->SetText(std::to_string(turns));
}

void CharacterInstanceWorld::Update()
{
    CharacterInstanceRenderer_Holdable::Update();
    ShowCountdown();
    const float dt = engine::Time().DeltaTime();
    if (flash > 0) {
        // Falls by 4 per second, so a flash lasts a quarter of a second: at 60 frames per second
        // it loses about 0.067 a frame and is gone after about 15. A new hit sets it back to 1.
        flash = std::max(flash - dt * 4, 0.0f);
        if (auto* fill = lifeFill.Get())
            if (auto* quad = fill->Get<engine::render::SpriteRenderer>()) {
                const engine::Color base = engine::Color::Hex(0xE8413A);
                // Blends each channel from the bar's own colour towards white. At a flash of 0.5,
                // a channel of 0.2 becomes 0.2 + 0.8 * 0.5 = 0.6. The last step is clamped to
                // exactly 0 and still writes the colour, so no tint is left behind.
                quad->color = {base.r + (1 - base.r) * flash, base.g + (1 - base.g) * flash,
                               base.b + (1 - base.b) * flash, 1};
            }
    }
    // A dead enemy's widgets fade once its death clip has played.
    if (isShownDead() && fade > 0) {
        const auto* fig = figure.Get();
        // A model without a figure has no death clip to wait for, so its countdown starts right
        // away.
        if (!fig || fig->IsComplete(0)) {
            // The value serves as a timer here: it runs from 1 to 0 in half a second, and the bar
            // stays fully shown until it reaches 0 and is switched off.
            fade = std::max(fade - dt * 2, 0.0f);
            if (auto* bar = lifeBar.Get())
                bar->SetActive(fade > 0);
        }
    }
}
