#pragma once

#include "engine/render/camera.h"
#include "engine/render/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/core/utilities/timer.h"

#include <optional>

/// Tap and hold on objects of the 3D world, through a ray from a camera: a release within
/// 0.25 s of held frames over a collider is a click, a press held that long is a hold, and
/// leaving every collider while held cancels both. Presses over the UI, while input is blocked
/// or while not interactable are ignored. Subclasses say what a click and a hold do.
class Raycaster : public engine::Component {
public:
    static constexpr float HOLD_TRIGGER_DURATION = 0.25f;

    engine::Ref<engine::render::Camera> _raycastCamera;

    bool IsInteractable() const { return m_IsInteractable; }
    void SetInteractable(bool isInteractable) { m_IsInteractable = isInteractable; }

    /// Restarts the hold timer and evaluates `object`.
    void RegisterNewObject(engine::Node& object);
    void CancelEvalObject();
    /// Advances the hold of `object` by a frame, or forgets the hold if another is evaluated.
    void Eval_RaycastedObject(engine::Node& object);
    /// Whether a ray through the pointer hits any collider; keeps the ray and the hit.
    bool RaycastCheck_End();
    engine::Node* ActiveObject() const { return _activeObject.Get(); }

protected:
    virtual void Trigger_OnClick() {}
    virtual void Trigger_OnHeld() {}

    void Start() override;
    void Update() override;

    const std::optional<engine::render::RaycastHit>& Hit() const { return _hit; }

private:
    void RestartTimer();
    void PressCheck();
    void HoldCheck();
    void ReleaseCheck();
    void TryEvalCurrentObject();

    engine::Ref<engine::Node> _activeObject;
    engine::render::Ray _ray;
    std::optional<engine::render::RaycastHit> _hit;
    Timer _TouchTimer;
    bool m_IsInteractable = true;
};
