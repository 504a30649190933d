/*
 * Flies a projectile from an attacker to a target and reports its landing. PlayAttack stores the
 * end points, with the units if given, and starts the Travel routine, which moves the shot along
 * the curve frame by frame and finishes in Arrive. ForceResolveAttack stops that routine and goes
 * to Arrive itself, so both ways show the hit effect and call onAttackFinished. The end points are
 * read once at launch, so a target that moves during the flight is not followed.
 */
#include "game/battle_view/fx/attack_fx_instance.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/fx/character_fx_data.h"
#include "game/battle_view/fx/damage_fx_instance.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/entity_group_views.h"
#include "game/data/definitions/character_object.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

void AttackFXInstance::PlayAttack(glm::vec3 attackStart, glm::vec3 attackEnd)
{
    _attackStart = attackStart;
    _attackEnd = attackEnd;
    // The base version of this hook is empty, so a travel starts only in a subclass that overrides
    // it.
    NewAttackCoroutine();
}

void AttackFXInstance::PlayAttack(CharacterInstance& attacker, CharacterInstance& target)
{
    _attacker = &attacker;
    _target = &target;
    PlayAttack(GetCharacterInstance_AttackOrigin_Position(&attacker), GetCharacterInstance_HitOrigin_Position(&target));
}

namespace {

/// The unit's world renderer: its entity group's in the live battle (a hero's hidden model knows no
/// unit of its own), else the one that shows it.
const CharacterInstanceWorld* WorldRendererOf(const CharacterInstance* ci)
{
    const RPGGameManager* battle = RPGGameManager::Instance();
    // The group can be null here, without a battle, a unit or a match, and is passed on as it is,
    // so WorldInstanceOf has to accept null.
    EntityGroup_RPG* group = battle && ci ? battle->GetEntityGroup_OfCharacterInstance(ci) : nullptr;
    if (const CharacterInstanceWorld* view = WorldInstanceOf(group))
        return view;
    return CharacterInstanceWorld::Of(ci);
}

} // namespace

glm::vec3 AttackFXInstance::GetCharacterInstance_AttackOrigin_Position(const CharacterInstance* ci)
{
    const CharacterInstanceWorld* view = WorldRendererOf(ci);
    return view ? view->attackFXPosition() : glm::vec3{0};
}

glm::vec3 AttackFXInstance::GetCharacterInstance_HitOrigin_Position(const CharacterInstance* ci)
{
    const CharacterInstanceWorld* view = WorldRendererOf(ci);
    return view ? view->hitFXPosition() : glm::vec3{0};
}

glm::vec3 AttackFXInstance::lerpedPos(float lerpStep) const
{
    // The clamp is what holds a beam's head at the target: at step 0.75 lerpedEndPos asks for 1.5
    // and gets the end point.
    return glm::mix(_attackStart, _attackEnd, std::clamp(lerpStep, 0.0f, 1.0f));
}

void AttackFXInstance::Try_Show_HitFX()
{
    if (!hitFX)
        return;
    hitFX->Node().SetPosition(_attackEnd);
    hitFX->PlayInstance();
}

// Declaring the two-unit overload in this class hides the base's overloads by name; this forward
// keeps the point version callable on the derived type.
void AttackFXInstance_Projectile::PlayAttack(glm::vec3 attackStart, glm::vec3 attackEnd)
{
    AttackFXInstance::PlayAttack(attackStart, attackEnd);
}

void AttackFXInstance_Projectile::PlayAttack(CharacterInstance& attacker, CharacterInstance& target)
{
    _attacker = &attacker;
    _target = &target;
    _attackStart = GetCharacterInstance_AttackOrigin_Position(&attacker);
    _attackEnd = GetCharacterInstance_HitOrigin_Position(&target);
    // This effect appears at launch; hitFX is the one that waits for Arrive.
    ShowAttackerHit(attacker, target);
    NewAttackCoroutine();
}

void AttackFXInstance_Projectile::ShowAttackerHit(const CharacterInstance& attacker, const CharacterInstance& target)
{
    const CharacterFXData* table = CharacterFXData::Default();
    const std::string hit = table ? table->GetFXPrefab(attacker.element(), CharacterFXType::LightHit) : "";
    // Without a table, an entry or a template the effect is left out, and the travel still starts.
    if (hit.empty() || !engine::FindTemplate(hit))
        return;
    // On a canvas the hit stands on its own at the target's attack origin; on the stage it goes
    // with the target's model.
    CharacterInstanceWorld* view = CharacterInstanceWorld::Of(&target);
    engine::Node* parent = view && !view->Node().Get<engine::ui::RectTransform>() ? &view->Node() : nullptr;
    engine::Node& copy = engine::World::Current().Instantiate(hit, parent);
    copy.SetPosition(GetCharacterInstance_AttackOrigin_Position(&target));
    const CharacterObject* definition = attacker.characterObject();
    copy.SetName((definition ? definition->character.displayStats.displayName : std::string()) + " Attack Hit FX");
    if (auto* effect = copy.Get<DamageFXInstance>())
        effect->PlayInstance();
}

void AttackFXInstance_Projectile::NewAttackCoroutine()
{
    // Nothing resets this flag, which lets ForceResolveAttack tell an attack that never started,
    // which it logs, from one that has landed, which it ignores.
    started = true;
    attackCoroutine.Restart(this, Travel());
}

engine::Routine AttackFXInstance_Projectile::Travel()
{
    if (_projectileInstance) {
        _projectileInstance->SetActive(true);
        _projectileInstance->SetPosition(_attackStart);
        FaceTarget();
    }
    _attackAnimData.Reinit();
    while (_attackAnimData.lerpStep < 1) {
        // The wait comes first, so even a zero duration takes a frame before Arrive.
        co_await engine::NextFrame{};
        if (_attackAnimData.duration <= 0)
            _attackAnimData.Finish();
        else
            _attackAnimData.UpdateValues();
        // The heading is taken before the move, because the last step can put the shot on the
        // target, where no direction is left.
        FaceTarget();
        if (_projectileInstance)
            _projectileInstance->SetPosition(
                lerpedPos(_travelCurve.Evaluate(std::min(_attackAnimData.lerpStep, 1.0f))));
    }
    Arrive();
}

void AttackFXInstance_Projectile::ForceResolveAttack()
{
    if (!started) {
        spdlog::error("[ForceResolveAttack] Could not ForceResolve, Attack did not start to begin with");
        return;
    }
    if (!attackCoroutine.Running())
        return;
    // Stopped before Arrive is called below, so the routine cannot land the same shot a second
    // time.
    attackCoroutine.Stop();
    _attackAnimData.Finish();
    FaceTarget();
    if (_projectileInstance)
        _projectileInstance->SetPosition(lerpedPos(_travelCurve.Evaluate(1)));
    Arrive();
}

void AttackFXInstance_Projectile::FaceTarget()
{
    if (!_projectileInstance)
        return;
    const glm::vec3 to = _attackEnd - _projectileInstance->Position();
    // At the target itself there is no way to face; the shot keeps its last heading.
    if (std::abs(to.x) + std::abs(to.y) < 1e-6f)
        return;
    // A target 3 right and 3 up gives 45 degrees, one straight to the left 180. Depth plays no
    // part.
    _projectileInstance->SetRotation(glm::angleAxis(std::atan2(to.y, to.x), glm::vec3(0, 0, 1)));
}

void AttackFXInstance_Projectile::Arrive()
{
    if (_projectileInstance)
        _projectileInstance->SetActive(false);
    Try_Show_HitFX();
    // A missing attacker is only logged: the callback still runs, so listeners must accept null.
    // It comes last, when the shot is already hidden and the hit effect started.
    if (!_attacker)
        spdlog::error(
            "[ForceResolveAttack] Cannot Force Resolve cleanly, this attack instance was never assigned an attacker.");
    if (onAttackFinished)
        onAttackFinished(_attacker.Get());
}
