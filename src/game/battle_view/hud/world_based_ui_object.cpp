/*
 * Turns the world position of a followed node into an anchored position on the parent canvas.
 * UpdatePosition runs once when a node is set and then from LateUpdate. It gets its camera from
 * the virtual cameraTouse, which the two subclasses answer with the battle or the base-building
 * camera; the base class returns none and so stays put.
 */
#include "game/battle_view/hud/world_based_ui_object.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/battle_view/stage/rpg_camera.h"
#include "game/core/fitting/camera_fitters.h"

void WorldBasedUIObject::MatchToWorldTransform(engine::Node* worldTransform)
{
    _followingWorldTransform = worldTransform;
    // Placed at once, without waiting for the next LateUpdate.
    UpdatePosition();
}

engine::ui::RectTransform* WorldBasedUIObject::rectTransform() const
{
    return Node().Get<engine::ui::RectTransform>();
}

engine::ui::RectTransform* WorldBasedUIObject::canvasRect() const
{
    auto* canvas = Node().GetInParent<engine::ui::Canvas>(true);
    return canvas ? canvas->Node().Get<engine::ui::RectTransform>() : nullptr;
}

void WorldBasedUIObject::UpdatePosition()
{
    if (!isFollowingWorldTransform || !_followingWorldTransform || _followingWorldTransform->Destroying())
        return;
    engine::render::Camera* camera = cameraTouse();
    engine::ui::RectTransform* canvas = canvasRect();
    engine::ui::RectTransform* own = rectTransform();
    // Any of the three may be missing, for instance while no camera rig exists; a later frame
    // tries again.
    if (!camera || !canvas || !own)
        return;
    const glm::vec3 viewport = camera->WorldToViewportPoint(_followingWorldTransform->Position());
    // The stage camera draws into part of the screen, so its viewport point is taken to the
    // whole screen's before it is placed on the canvas that covers it.
    const engine::Rect& area = camera->viewport;
    // With an area at x 0.25 and width 0.5, a viewport x of 1 becomes 0.25 + 1 * 0.5 = 0.75 of the
    // screen.
    _viewportPos = {area.x + viewport.x * area.width, area.y + viewport.y * area.height};
    _parentRectSize = canvas->Size();
    // On a canvas 1000 wide with the default multiplier, 0.75 gives 750 - 500 = 250.
    own->SetAnchoredPosition(_parentRectSize * _viewportPos - _parentRectSize * ADJUST_MULT);
}

engine::render::Camera* WorldBasedUIObject_RPG::cameraTouse() const
{
    RPGCamera* rig = RPGCamera::Instance();
    return rig ? rig->Node().GetInChildren<engine::render::Camera>() : nullptr;
}

engine::render::Camera* WorldBasedUIObject_BaseBuilder::cameraTouse() const
{
    const BaseBuilderCamera* builder = BaseBuilderCamera::Instance().Get();
    return builder ? builder->camera.Get() : nullptr;
}
