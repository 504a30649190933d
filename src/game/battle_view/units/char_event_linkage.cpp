/*
 * Holds three components for models that play plain clips: one plays clips by name, one restarts
 * the particle effects, and one maps keyed attack events to effects, camera and the target's
 * flinch. The event component reaches the effects through its reference, and the target through
 * the stage's active animator. A missing reference or instance skips its own step and leaves the
 * rest to run.
 */
#include "game/battle_view/units/char_event_linkage.h"

#include "engine/animation/clip_player.h"
#include "engine/assets/definition_loader.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "game/battle_view/fx/lerped_shaker.h"
#include "game/battle_view/stage/camera_event.h"
#include "game/battle_view/stage/entity_container.h"
#include "game/battle_view/stage/rpg_camera_handler.h"
#include "game/data/definitions/game_definitions.h"

void CharAnimController::Awake()
{
    // The keyed names match the methods, so a clip can start the next one by keying its event.
    Handle("PlayAnimState_Attack", &CharAnimController::PlayAnimState_Attack);
    Handle("PlayAnimState_Idle", &CharAnimController::PlayAnimState_Idle);
    Handle("PlayAnimState_Move", &CharAnimController::PlayAnimState_Move);
    Handle("PlayAnimState_Hurt", &CharAnimController::PlayAnimState_Hurt);
}

void CharAnimController::Play(const char* clip)
{
    if (auto* player = _animator.Get())
        player->Play(clip);
}

namespace {

void Restart(const engine::Ref<engine::render::ParticleSystem>& ref)
{
    if (auto* system = ref.Get()) {
        // Clearing first makes a quick second blow start its effect afresh instead of playing on
        // over the old particles.
        system->Stop(true);
        system->Play();
    }
}

} // namespace

void CharEffectHandler::PlayHitFX()
{
    Restart(_attackHitFX);
}

void CharEffectHandler::PlayChargeFX()
{
    Restart(_attackChargeFX);
}

void CharEffectHandler::PlaySwingFX()
{
    Restart(_attackSwingFX);
    if (auto* charge = _attackChargeFX.Get())
        charge->Stop(true);
}

void CharEventLinkage::Awake()
{
    Handle("Event_OnAttackStart", &CharEventLinkage::Event_OnAttackStart);
    Handle("Event_OnAttackSwing", &CharEventLinkage::Event_OnAttackSwing);
    Handle("Event_OnAttackConnected", &CharEventLinkage::Event_OnAttackConnected);
    Handle("Event_TriggerCameraShake", &CharEventLinkage::Event_TriggerCameraShake);
    Handle("Event_DealDamage", &CharEventLinkage::Event_DealDamage);
    Handle("Event_CmaeraEventCollection", &CharEventLinkage::CollectionById);
    Handle("Event_CameraEventData", &CharEventLinkage::EventById);
    Handle("TryIncrementIndex", &CharEventLinkage::TryIncrementIndex);
    Handle("SetIndex", &CharEventLinkage::SetIndex);
}

void CharEventLinkage::Event_OnAttackStart()
{
    if (auto* effects = _charEffectHandler.Get())
        effects->PlayChargeFX();
}

void CharEventLinkage::Event_OnAttackSwing()
{
    if (auto* effects = _charEffectHandler.Get())
        effects->PlaySwingFX();
}

void CharEventLinkage::Event_OnAttackConnected()
{
    // Shake, flinch and hit effect all fall on the same event; a clip that wants them apart can
    // key the first two by their own names.
    Event_TriggerCameraShake();
    Event_DealDamage();
    if (auto* effects = _charEffectHandler.Get())
        effects->PlayHitFX();
}

void CharEventLinkage::Event_TriggerCameraShake()
{
    if (LerpedShaker* shaker = LerpedShaker::Instance())
        shaker->PlayShake();
}

void CharEventLinkage::Event_DealDamage()
{
    // Only the look of a blow: the stage's active target plays its hurt clip.
    const EntityContainerActiveEntities* stage = EntityContainerActiveEntities::Instance();
    // The target is optional twice over: there may be no stage, or a stage with no active target.
    if (CharAnimController* target = stage ? stage->activeTargetAnimator.Get() : nullptr)
        target->PlayAnimState_Hurt();
}

void CharEventLinkage::Event_CmaeraEventCollection(const CameraEventObjectCollection* ceoc)
{
    if (ceoc)
        Event_CameraEventData(ceoc->CameraEventObject_ByIndex(randomIndex));
}

void CharEventLinkage::Event_CameraEventData(const CameraEventObject* ceo)
{
    RPGCameraHandler* camera = RPGCameraHandler::Instance();
    // Passes on the event's data, not the definition object itself.
    if (ceo && camera)
        camera->SetCameraEvent(ceo->data());
}

void CharEventLinkage::TryIncrementIndex()
{
    // Runs 0, 1, 2, 3, 4 and back to 0. A larger value given to SetIndex, such as 7, also returns
    // to 0 on the next step.
    randomIndex = randomIndex >= 4 ? 0 : randomIndex + 1;
}

void CharEventLinkage::CollectionById(std::string id)
{
    // A null result is dropped by the method called here, so the lookup needs no test of its own.
    Event_CmaeraEventCollection(GameDefinitions::Set().Find<CameraEventObjectCollection>(id));
}

void CharEventLinkage::EventById(std::string id)
{
    Event_CameraEventData(GameDefinitions::Set().Find<CameraEventObject>(id));
}
