/*
 * Receives the events keyed in an attack clip and turns them into calls on the battle, the camera
 * and the figure's dash. BeginAttack opens an attack, and attackPending and connected then decide
 * which events still count. The connect and finish handlers share those flags with Update and
 * ForceResolveAttack, so a clip event, a timeout and an early end all pass through the same two
 * handlers. The dash component sits on the renderer's node and is looked up whenever it is needed.
 */
#include "game/battle_view/units/chaaracter_instance_event_linkage.h"

#include "engine/assets/definition_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/stage/camera_event.h"
#include "game/battle_view/stage/rpg_camera.h"
#include "game/battle_view/stage/rpg_camera_handler.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/melee_movement.h"
#include "game/battle_view/units/melee_travel_manager.h"
#include "game/data/definitions/game_definitions.h"

#include <spdlog/spdlog.h>

void ChaaracterInstanceEventLinkage::Awake()
{
    // Handlers are bound by the name a clip keys, so renaming a string here cuts off the clips
    // that use it.
    Handle("Event_AnimateNewActors", &ChaaracterInstanceEventLinkage::Event_AnimateNewActors);
    Handle("Event_AnimateTowardTarget", &ChaaracterInstanceEventLinkage::Event_AnimateTowardTarget);
    Handle("Event_AnimateTowardOrigin", &ChaaracterInstanceEventLinkage::Event_AnimateTowardOrigin);
    // Clips can carry only an id, so these two names go to the lookups by id, not to the methods
    // of the same name that take a pointer.
    Handle("Set_CameraEvent", &ChaaracterInstanceEventLinkage::CameraEventById);
    Handle("Set_CameraEventCollection", &ChaaracterInstanceEventLinkage::CameraCollectionById);
    Handle("Event_PlayChildAnimator", &ChaaracterInstanceEventLinkage::Event_PlayChildAnimator);
    Handle("Event_OnAttackConnect", &ChaaracterInstanceEventLinkage::Event_OnAttackConnect);
    Handle("Event_OnAttackConnect_VisualOnly", &ChaaracterInstanceEventLinkage::Event_OnAttackConnect_VisualOnly);
    Handle("Event_OnAttackFinished", &ChaaracterInstanceEventLinkage::Event_OnAttackFinished);
    Handle("Event_OnSkillConnect", &ChaaracterInstanceEventLinkage::Event_OnSkillConnect);
}

void ChaaracterInstanceEventLinkage::Set_Renderer(CharacterInstanceWorld* value)
{
    ci_w = value;
}

CharacterInstanceWorld* ChaaracterInstanceEventLinkage::renderer() const
{
    return ci_w.Get();
}

void ChaaracterInstanceEventLinkage::Set_CharacterInstance(CharacterInstance* value)
{
    ci = value;
}

void ChaaracterInstanceEventLinkage::BeginAttack()
{
    // All three are reset together: a leftover connected would swallow the new attack's damage,
    // and a leftover elapsed would end it early.
    attackPending = true;
    connected = false;
    elapsed = 0;
}

void ChaaracterInstanceEventLinkage::Update()
{
    if (!attackPending)
        return;
    // Time counts only while an attack is pending. With attackTimeout 5 and frames of 0.1 seconds,
    // the attack is ended after about fifty updates.
    elapsed += engine::Time().DeltaTime();
    if (elapsed >= attackTimeout) {
        spdlog::warn("[ChaaracterInstanceEventLinkage] the attack clip of {} never finished; ending it", Node().Path());
        ForceResolveAttack();
    }
}

void ChaaracterInstanceEventLinkage::ForceResolveAttack()
{
    if (!attackPending)
        return;
    // The connect must come before the finish, which clears attackPending and would make the
    // connect return without dealing damage.
    if (!connected)
        Event_OnAttackConnect();
    Event_OnAttackFinished();
}

void ChaaracterInstanceEventLinkage::FinishAttack()
{
    Event_OnAttackFinished();
}

namespace {

/// The dash lives on the renderer's root; the first dash adds it, so its origin is the model's
/// place on the stage.
MeleeMovement* MoverOf(const ChaaracterInstanceEventLinkage& linkage, bool create)
{
    CharacterInstanceWorld* world = linkage.renderer();
    if (!world)
        return nullptr;
    if (auto* mover = world->Node().Get<MeleeMovement>())
        return mover;
    return create ? &world->Node().Add<MeleeMovement>() : nullptr;
}

} // namespace

void ChaaracterInstanceEventLinkage::Event_AnimateNewActors()
{
    if (MeleeTravelManager* travel = MeleeTravelManager::Instance()) {
        travel->UpdateActors();
        travel->UpdateLerpPositions();
    }
}

void ChaaracterInstanceEventLinkage::Event_AnimateTowardTarget(float duration)
{
    // A dash keyed after the attack has ended is ignored; otherwise the figure would leave with no
    // finish to bring it back.
    if (!attackPending)
        return;
    if (MeleeMovement* mover = MoverOf(*this, true))
        mover->MoveToTarget(duration);
}

void ChaaracterInstanceEventLinkage::Event_AnimateTowardOrigin(float duration)
{
    // Not tied to attackPending, so a clip may still key its way home after the attack has ended.
    if (MeleeMovement* mover = MoverOf(*this, false))
        mover->MoveToOrigin(duration);
}

void ChaaracterInstanceEventLinkage::Set_CameraEvent(const CameraEventObject* ceo)
{
    RPGCameraHandler* camera = RPGCameraHandler::Instance();
    // The camera handler can refuse events from characters, and then the current camera event
    // stays.
    if (camera && ceo && camera->allowCharacterCameraEvents())
        camera->SetCameraEvent(*ceo);
}

void ChaaracterInstanceEventLinkage::Set_CameraEventCollection(const CameraEventObjectCollection* ceoc)
{
    if (ceoc)
        Set_CameraEvent(ceoc->randomCameraEventObject());
}

void ChaaracterInstanceEventLinkage::CameraEventById(std::string id)
{
    // The result goes on unchecked because Set_CameraEvent tests it for null.
    Set_CameraEvent(GameDefinitions::Set().Find<CameraEventObject>(id));
}

void ChaaracterInstanceEventLinkage::CameraCollectionById(std::string id)
{
    Set_CameraEventCollection(GameDefinitions::Set().Find<CameraEventObjectCollection>(id));
}

void ChaaracterInstanceEventLinkage::Event_PlayChildAnimator()
{
    if (CharacterInstanceWorld* world = ci_w.Get())
        world->Play_DamagingChildAnimator();
}

void ChaaracterInstanceEventLinkage::Event_OnAttackConnect()
{
    // One hit an attack, however often the clip keys it.
    if (!attackPending || connected)
        return;
    // Set before the battle is called, so a connect raised again from inside those calls deals no
    // second hit.
    connected = true;
    if (RPGGameManager* battle = RPGGameManager::Instance()) {
        // The blow's visuals (and its impact sound) first, then its damage.
        battle->CharacterAttack_Connected(ci.Get());
        battle->CharacterAttack_DealDamage(ci.Get());
    }
    if (RPGCamera* camera = RPGCamera::Instance())
        camera->ShakeCamera_Strong(0);
}

void ChaaracterInstanceEventLinkage::Event_OnAttackConnect_VisualOnly()
{
    // Leaves connected alone: a clip may show several light hits and still deal its damage at the
    // real connect.
    if (!attackPending)
        return;
    if (RPGGameManager* battle = RPGGameManager::Instance())
        battle->CharacterAttack_Connected(ci.Get());
    if (RPGCamera* camera = RPGCamera::Instance())
        camera->ShakeCamera(0);
}

void ChaaracterInstanceEventLinkage::Event_OnAttackFinished()
{
    if (!attackPending)
        return;
    // Cleared before the battle hears of the finish, so a second finish returns early, and an
    // attack begun from inside that call keeps its own pending flag.
    attackPending = false;
    // A clip cut short (a flinch, a death) never keys its way home.
    if (MeleeMovement* mover = MoverOf(*this, false); mover && mover->isAway())
        mover->MoveToOrigin(0.2f);
    if (RPGGameManager* battle = RPGGameManager::Instance())
        battle->CharacterAttack_Finished(ci.Get());
}

void ChaaracterInstanceEventLinkage::Event_OnSkillConnect()
{
    // Needs no pending attack and keeps no count: each keyed event triggers the skill's effect
    // again.
    if (RPGGameManager* battle = RPGGameManager::Instance())
        battle->CharacterSkill_ProcEffect(ci.Get());
}
