/*
 * Casts a ray through the pointer on press, hold and release and runs a hold timer on the frames
 * that hit. A press registers the node and restarts the timer, held frames advance it, and a
 * release before it finishes is a click. The timer's finish callback reports the hold.
 */
#include "game/core/input/raycaster.h"

#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "game/core/popups/input_blocking.h"

void Raycaster::Start()
{
    RestartTimer();
}

void Raycaster::RestartTimer()
{
    _TouchTimer = Timer(HOLD_TRIGGER_DURATION);
    // The callback holds a ref instead of a bare this, so it does nothing once the component is
    // gone.
    const engine::Ref<Raycaster> self(this);
    _TouchTimer.onTimerFinish = [self] {
        if (self)
            self->Trigger_OnHeld();
    };
}

void Raycaster::Update()
{
    const engine::InputState& input = engine::Input();
    const bool down = input.GetMouseButtonDown(0);
    const bool held = input.GetMouseButton(0);
    const bool up = input.GetMouseButtonUp(0);
    // The early returns leave the timer and the active object untouched, so blocked frames do not
    // count towards the hold.
    if (InputBlocking::IsBlocked())
        return;
    if ((down || held || up) && engine::ui::EventSystem::Of(engine::World::Current()).IsPointerOverUI())
        return;
    if (!m_IsInteractable)
        return;
    // Press comes before hold, so when both are set in one frame the timer restarts before that
    // frame is counted.
    if (down)
        PressCheck();
    if (held)
        HoldCheck();
    if (up)
        ReleaseCheck();
}

bool Raycaster::RaycastCheck_End()
{
    _hit.reset();
    if (!_raycastCamera)
        return false;
    _ray = _raycastCamera->ScreenPointToRay(engine::Input().MousePosition());
    _hit = engine::render::Physics::Raycast(_ray);
    return _hit.has_value();
}

void Raycaster::PressCheck()
{
    if (RaycastCheck_End() && _hit->node)
        RegisterNewObject(*_hit->node);
}

void Raycaster::HoldCheck()
{
    if (!RaycastCheck_End()) {
        CancelEvalObject();
        return;
    }
    // Any collider keeps the hold going, not only the one pressed.
    if (_activeObject)
        TryEvalCurrentObject();
}

void Raycaster::ReleaseCheck()
{
    // Released over empty space, the object stays under evaluation until a later release or a
    // hold that misses.
    if (!_activeObject || !RaycastCheck_End())
        return;
    // A finished timer has already reported a hold, so no click follows it.
    if (!_TouchTimer.isTimerFinished())
        Trigger_OnClick();
    _activeObject = {};
}

void Raycaster::RegisterNewObject(engine::Node& object)
{
    RestartTimer();
    _activeObject = engine::Ref<engine::Node>(&object);
}

void Raycaster::CancelEvalObject()
{
    _activeObject = {};
    // Drops the finish callback along with the old timer; RestartTimer sets it again.
    _TouchTimer = Timer();
}

void Raycaster::Eval_RaycastedObject(engine::Node& object)
{
    if (_activeObject == &object)
        TryEvalCurrentObject();
    else
        CancelEvalObject();
}

void Raycaster::TryEvalCurrentObject()
{
    _TouchTimer.Update();
}
